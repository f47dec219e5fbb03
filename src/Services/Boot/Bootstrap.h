#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Boot/IBootstrap.h"
#include "Api/Client/IInternetReachability.h"
#include "Api/FeatureFlag/IFeatureFlagService.h"
#include "Api/Loading/ICriticalErrorDialogs.h"
#include "Api/Loading/ILoadingErrorFlowService.h"
#include "Api/Loading/ILoadingService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/IFirstEnterService.h"
#include "Api/User/IUserProfile.h"
#include "Api/WebErrorHandler/IWebErrorHandle.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/Unit.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"
#include "Services/Boot/BootStep.h"
#include "Services/Boot/IBootSequences.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace Drapo::ApplicationLayer::LifeCycle
{
class ApplicationFocusHandler;
}

namespace Drapo::ApplicationLayer::Boot
{

// The game's start-up as named steps in four lists: the progress list, then either the tutorial
// list (and nothing after it) or the default list followed, when it succeeded, by the background
// list. The lists are built on their first read and reused by every later boot (a reboot runs the
// very same step objects).
//
// Main-list steps run one per frame, each logged under "💽 Boot", timed ("⏱ {0} ms") and, under
// either loading-event flag, reported with its event name. The first exception of a main list
// ends it under a fixed policy (maintenance and hard update stop quietly; a failed web request is
// logged and reported only, since the web layer has shown its popup; a network failure shows the
// reload popup; anything else the critical-error dialog or the reload popup, when the flow allows
// a dialog) and the boot ends: the reload popup reboots the whole game, never a single step.
// Background steps run back to back; a failing one is logged and the next one runs.
//
// The application-loading flag of `IFirstEnterService` guards against overlapping boots: set at
// the start, cleared after the main lists (before the background list). Main thread only; one
// instance for the run. `Ended` is raised when a boot has ended, after its last line, whatever
// its outcome (not when the engine's shutdown cancels it).
class Bootstrap final : public Api::Boot::IBootstrap,
                        public Platform::IDisposable,
                        public std::enable_shared_from_this<Bootstrap>
{
public:
    static constexpr const char* LogTag = "💽 Boot";
    static constexpr const char* MainPlaceholder = "Starting main boot sequence part";
    static constexpr const char* BackgroundPlaceholder = "Starting background sequence";

    using Interfaces = Platform::DI::Interfaces<Api::Boot::IBootstrap, Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Platform::ILogger>, std::shared_ptr<Loading::ILoadingService>,
        std::shared_ptr<UserServices::IFirstEnterService>, std::shared_ptr<Api::Analytics::IGameEventsService>,
        std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle>, std::shared_ptr<Loading::ICriticalErrorDialogs>,
        std::shared_ptr<UserServices::IUserProfile>, std::shared_ptr<Tutorial::ITutorialService>,
        std::shared_ptr<Loading::ILoadingErrorFlowService>, std::shared_ptr<Client::Dependencies::IInternetReachability>,
        std::shared_ptr<Api::FeatureFlag::IFeatureFlagService>, std::shared_ptr<LifeCycle::ApplicationFocusHandler>,
        std::shared_ptr<IBootSequences>>;

    Bootstrap(std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Loading::ILoadingService> loader,
              std::shared_ptr<UserServices::IFirstEnterService> launchTracker,
              std::shared_ptr<Api::Analytics::IGameEventsService> events,
              std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> webErrorHandler,
              std::shared_ptr<Loading::ICriticalErrorDialogs> dialogs,
              std::shared_ptr<UserServices::IUserProfile> userProfile,
              std::shared_ptr<Tutorial::ITutorialService> tutorial,
              std::shared_ptr<Loading::ILoadingErrorFlowService> loadingErrorFlow,
              std::shared_ptr<Client::Dependencies::IInternetReachability> internetReachability,
              std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlagService,
              std::shared_ptr<LifeCycle::ApplicationFocusHandler> applicationFocusHandler,
              std::shared_ptr<IBootSequences> sequences);

    Platform::Task<> Boot() override;
    Platform::Rx::Observable<Platform::Unit> Ended() { return _ended.AsObservable(); }
    // Unsubscribes the focus handler.
    void Dispose() override;

    const BootSequence& ProgressLoaderBootSequence();
    const BootSequence& TutorialInitializationSequence();
    const BootSequence& DefaultInitializationSequence();
    const BootSequence& BackgroundBootSequence();

    // True for the network layer's failures (a failed connection, a lost socket), the start-up's
    // missing internet, a failed hub handshake and a time-out (a server that accepted a call or a
    // socket and never answered is as lost as one that closed it).
    static bool IsNetworkException(const std::exception_ptr& exception);
    // An I/O failure whose message names the handshake.
    static bool IsHubrixHandshakeException(const std::exception_ptr& exception);

private:
    // The boot holds `self` while it runs, so the member coroutines it awaits may use `this`.
    static Platform::Task<> BootAsync(std::shared_ptr<Bootstrap> self);
    static Platform::Task<> RunLists(std::shared_ptr<Bootstrap> self);
    Platform::Task<bool> RunMainSequence(const BootSequence& list);
    Platform::Task<> RunBackgroundSequence();
    void TrackStep(const BootStep& step, int64_t milliseconds);
    // Applies the failure policy to what stopped a main list.
    void HandleMainFailure(const std::exception_ptr& exception, const std::string& step);

    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Loading::ILoadingService> _loader;
    std::shared_ptr<UserServices::IFirstEnterService> _launchTracker;
    std::shared_ptr<Api::Analytics::IGameEventsService> _events;
    std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> _webErrorHandler;
    std::shared_ptr<Loading::ICriticalErrorDialogs> _dialogs;
    std::shared_ptr<UserServices::IUserProfile> _userProfile;
    std::shared_ptr<Tutorial::ITutorialService> _tutorial;
    std::shared_ptr<Loading::ILoadingErrorFlowService> _loadingErrorFlow;
    std::shared_ptr<Client::Dependencies::IInternetReachability> _internetReachability;
    std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> _featureFlagService;
    std::shared_ptr<LifeCycle::ApplicationFocusHandler> _applicationFocusHandler;
    std::shared_ptr<IBootSequences> _sequences;

    std::optional<BootSequence> _progressLoaderBootSequence;
    std::optional<BootSequence> _tutorialInitializationSequence;
    std::optional<BootSequence> _defaultInitializationSequence;
    std::optional<BootSequence> _backgroundBootSequence;
    Platform::Rx::Subject<Platform::Unit> _ended;
};

} // namespace Drapo::ApplicationLayer::Boot
