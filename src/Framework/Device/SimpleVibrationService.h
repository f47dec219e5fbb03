#pragma once

#include "Framework/Device/IVibrationService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <string_view>

namespace Framework::Device
{

// The haptics plugin's pop, peek and nope patterns behind the setting "Vibration" of the engine's
// stored settings (1 on, 0 off; a missing setting is written as 1 at the first read).
class SimpleVibrationService final : public IVibrationService
{
public:
    static constexpr const char* LogTag = "Vibration";

    using Inject = Platform::DI::Constructor<std::shared_ptr<Platform::ILogger>>;
    explicit SimpleVibrationService(std::shared_ptr<Platform::ILogger> logger);

    bool Active() override;
    void SetActive(bool value) override;
    void LightTouch() override;
    void MediumVibration() override;
    void NopeVibration() override;

    // Kept for the log of played patterns, which this build does not write.
    void LogVibration(std::string_view popType) {}

private:
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Framework::Device
