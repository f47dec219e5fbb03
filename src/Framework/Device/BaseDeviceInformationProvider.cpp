#include "Framework/Device/BaseDeviceInformationProvider.h"

#include "Framework/Core/Extensions/StringExtensions.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Crypto/SecretTag.h"
#include "Platform/Engine/PlayerPrefs.h"

namespace Framework::Device
{

::Framework::Device::DeviceInformation BaseDeviceInformationProvider::DeviceInformation()
{
    return ::Framework::Device::DeviceInformation(AssignedDeviceId(), DeviceType(), DeviceTypes());
}

void BaseDeviceInformationProvider::SaveToken(const std::string& token)
{
    Platform::Engine::PlayerPrefs::SetString(Storage::LocalStorageKeys::Strings::DeviceToken, token);
}

std::optional<std::string> BaseDeviceInformationProvider::GetSavedToken()
{
    return Platform::Engine::PlayerPrefs::TryGetString(Storage::LocalStorageKeys::Strings::DeviceToken);
}

std::string BaseDeviceInformationProvider::AssignedDeviceId()
{
    // The device id is the key of the player's token on the server (for a reinstall): it is
    // sent where it is needed and never written where a person may read it.
    const std::optional<std::string> saved = GetSavedToken();
    if (saved && !Core::Extensions::StringExtensions::IsNullOrWhitespace(*saved))
    {
        Platform::Crypto::KeepOutOfLogs(*saved);
        return *saved;
    }
    std::string token = DeviceToken();
    Platform::Crypto::KeepOutOfLogs(token);
    SaveToken(token);
    return token;
}

} // namespace Framework::Device
