#pragma once

#include "Api/Client/IApplicationReboot.h"
#include "Api/Client/IInternetReachability.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Popups/IPopupService.h"
#include "Api/WebErrorHandler/IWebErrorHandle.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Core/IBackgroundTimeTracker.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::WebErrorHandler
{

// The server-error policy. A failed operation shows nothing ("VerifyAccess", whose caller reads
// its own result, and cancellations, which come from reboots and quits), reboots the application
// at once (a claiming, spending, voting or submitting operation that failed across a period in
// the background while the internet is reachable again: the server may have applied it, so it
// must not simply be repeated), or shows the blocking offline popup. Leaving the popup, by its
// button or by closing it, raises `OnRetry` and runs `TrackBuildUpdatingRetryCommand`, which
// reboots; a popup reboots at most once. Every line carries the tag "📡 Hubrix".
//
// When no popup view listens (the popup service answers no callback), nothing would ever
// reboot: an error line is written and the application reboots directly instead, no sooner than
// `DirectRebootSpacing` of real time after the previous direct reboot, so that a start without
// network does not loop without pause; requests while one waits join it.
//
// Main thread only, where the connection raises its errors. A reboot still waiting ends with the
// policy.
class WebErrorHandle final : public Api::WebErrorHandler::IWebErrorHandle
{
public:
    static constexpr const char* LogTag = "📡 Hubrix";
    static constexpr Platform::TimeSpan DirectRebootSpacing =
        Platform::TimeSpan::FromTicks(10 * 10'000'000LL);
    // The operations that claim, spend, vote or submit, in insertion order; exact, case-sensitive.
    static const std::vector<std::string> NonRetriableMethods;

    using Interfaces = Platform::DI::Interfaces<Api::WebErrorHandler::IWebErrorHandle>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::Popups::IPopupService>,
                                             std::shared_ptr<::Framework::Core::Commands::CommandExecutor>,
                                             std::shared_ptr<Api::Localization::ILocalization>,
                                             std::shared_ptr<Platform::ILogger>,
                                             std::shared_ptr<::Framework::Core::IBackgroundTimeTracker>,
                                             std::shared_ptr<Client::Dependencies::IInternetReachability>,
                                             std::shared_ptr<Client::Dependencies::IApplicationReboot>>;

    WebErrorHandle(std::shared_ptr<Api::Popups::IPopupService> popupService,
                   std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                   std::shared_ptr<Api::Localization::ILocalization> localizationService,
                   std::shared_ptr<Platform::ILogger> logger,
                   std::shared_ptr<::Framework::Core::IBackgroundTimeTracker> backgroundTracker,
                   std::shared_ptr<Client::Dependencies::IInternetReachability> internet,
                   std::shared_ptr<Client::Dependencies::IApplicationReboot> applicationReboot);
    ~WebErrorHandle() override;
    WebErrorHandle(const WebErrorHandle&) = delete;
    WebErrorHandle& operator=(const WebErrorHandle&) = delete;

    Platform::Rx::Observable<Platform::Unit> OnWebError() override;
    Platform::Rx::Observable<Platform::Unit> OnRetry() override;
    void Handle(const Client::ServerConnectionErrorEventArgs& eventArgs) override;
    void ShowReloadPopup() override;

    static bool IsNonRetriable(const std::optional<std::string>& method);

    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace Drapo::ApplicationLayer::WebErrorHandler
