#pragma once

#include "Api/Localization/ILocalization.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/DI/Injection.h"
#include "Services/Localization/ILocalizationConfig.h"
#include "Services/Localization/ILocalizationInitializer.h"

#include <functional>
#include <memory>
#include <string>

namespace Framework::Localization
{

// The boot step "Initializing localization": when the configuration says the sheet on the device
// is out of date, one GET of the configured address (at most `RequestTimeout`), the body handed to
// the localization's import, then the configuration told that the sheet is applied. Any failure
// (no connection, an error status, a time-out, a body that is not a sheet, an address that is not
// a web address) is one error line "Error occured during the localization loading" with the
// exception, tagged `LogTag`; the texts and the stored version stay, and the next start tries
// again. Main thread only.
class GlossoLocalizationInitializer final : public ILocalizationInitializer
{
public:
    static constexpr const char* LogTag = "GlossoLocalizationInitializer";
    static constexpr Platform::TimeSpan RequestTimeout = Platform::TimeSpan(10 * Platform::TimeSpan::TicksPerSecond);

    // A GET of the address within the time-out, giving the reply's body; it fails as the web
    // request does (WebRequestException for a refused address, a failed transfer or an error
    // status, TimeoutException when the time-out passes).
    using SendGet = std::function<Platform::Task<std::string>(std::string address, Platform::TimeSpan timeout)>;

    using Inject = Platform::DI::Constructor<std::shared_ptr<Drapo::Api::Localization::ILocalization>,
                                             std::shared_ptr<ILocalizationConfig>, std::shared_ptr<Platform::ILogger>>;

    // Without `send`: the engine's web request (`DownloadSheet`).
    GlossoLocalizationInitializer(std::shared_ptr<Drapo::Api::Localization::ILocalization> localization,
                                  std::shared_ptr<ILocalizationConfig> config,
                                  std::shared_ptr<Platform::ILogger> logger, SendGet send = {},
                                  Platform::TimeSpan timeout = RequestTimeout);

    Platform::Task<> Initialize() override;

    // The engine's web request for an http or https address, ended after `timeout` of real time.
    static Platform::Task<std::string> DownloadSheet(std::string address, Platform::TimeSpan timeout);

private:
    std::shared_ptr<Drapo::Api::Localization::ILocalization> _localization;
    std::shared_ptr<ILocalizationConfig> _config;
    std::shared_ptr<Platform::ILogger> _logger;
    SendGet _send;
    Platform::TimeSpan _timeout;
};

} // namespace Framework::Localization
