/*
 * Plays haptic patterns behind a switch kept in the engine's player prefs. Each play method asks
 * `Active` first, and nothing is cached here, so a value stored by `SetActive` counts from the
 * next call.
 */
#include "Framework/Device/SimpleVibrationService.h"

#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Sdk/Haptics/Vibration.h"

namespace Framework::Device
{

namespace
{
constexpr const char* ActiveKey = Storage::LocalStorageKeys::Ints::IsVibrationActive;
}

SimpleVibrationService::SimpleVibrationService(std::shared_ptr<Platform::ILogger> logger)
    : _logger(std::move(logger))
{
}

bool SimpleVibrationService::Active()
{
    using Platform::Engine::PlayerPrefs;
    // This getter can change stored state: a play call made before the setting exists also creates
    // the entry.
    if (!PlayerPrefs::HasKey(ActiveKey))
        PlayerPrefs::SetInt(ActiveKey, 1);
    // Only exactly 1 counts as on; any other stored number reads as off.
    return PlayerPrefs::GetInt(ActiveKey) == 1;
}

void SimpleVibrationService::SetActive(bool value)
{
    Platform::Engine::PlayerPrefs::SetInt(ActiveKey, value ? 1 : 0);
}

void SimpleVibrationService::LightTouch()
{
    if (Active())
        Platform::Sdk::Haptics::Vibration::VibratePop();
}

void SimpleVibrationService::MediumVibration()
{
    if (Active())
        Platform::Sdk::Haptics::Vibration::VibratePeek();
}

void SimpleVibrationService::NopeVibration()
{
    if (Active())
        Platform::Sdk::Haptics::Vibration::VibrateNope();
}

} // namespace Framework::Device
