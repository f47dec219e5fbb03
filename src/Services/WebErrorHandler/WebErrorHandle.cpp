/*
 * Sorts failed server calls into those that are just logged, those that reboot at once and those
 * that show the offline popup. Handle decides; the popup's handlers lead to State::Reload, as the
 * immediate reboot does, and a popup that nobody shows leads to State::RebootWithoutPopup. What
 * these share sits in State, owned through a shared pointer, while the popup handlers and the
 * delayed reboot hold weak ones and do nothing once it is gone.
 */
#include "Services/WebErrorHandler/WebErrorHandle.h"

#include "Framework/ApplicationLayer/LocalizationConstants.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/Waits.h"
#include "Services/WebErrorHandler/TrackBuildUpdatingRetryCommand.h"

#include <algorithm>
#include <optional>

namespace Drapo::ApplicationLayer::WebErrorHandler
{

using Framework::Logger::LoggerExtensions;

// Compared with the reported method name. An operation absent here gets the popup, not the
// immediate reboot, when it fails across a background period.
const std::vector<std::string> WebErrorHandle::NonRetriableMethods{
    "ClaimDailyGift",    "ClaimDailyGiftAfterSubscription",
    "ClaimHolidayGift",  "ClaimChallengeRewards",
    "ClaimLevelRewards", "ClaimUserStarPassRewards",
    "ClaimStreakReward", "Vote",
    "SubmitLook",        "SubmitCompressedLook",
    "OwnClothes",        "OwnDressup",
    "OwnMakeup",         "OwnHair",
    "OwnSticker",        "OwnTattoos",
    "RenewClothes",
};

// Has to be owned by a shared pointer: RebootWithoutPopup passes weak_from_this on, and without an
// owner that would be empty and no reboot would follow.
struct WebErrorHandle::State : std::enable_shared_from_this<WebErrorHandle::State>
{
    std::shared_ptr<Api::Popups::IPopupService> popupService;
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor;
    std::shared_ptr<Api::Localization::ILocalization> localizationService;
    std::shared_ptr<Platform::ILogger> logger;
    std::shared_ptr<::Framework::Core::IBackgroundTimeTracker> backgroundTracker;
    std::shared_ptr<Client::Dependencies::IInternetReachability> internet;
    std::shared_ptr<Client::Dependencies::IApplicationReboot> applicationReboot;

    Platform::Rx::Subject<Platform::Unit> onWebError;
    Platform::Rx::Subject<Platform::Unit> onRetry;

    // The subscriptions to the popups still shown (their callbacks own the handlers).
    struct Shown
    {
        // Weak, so that the list does not prolong the callback's life; an expired one marks the
        // entry for removal.
        std::weak_ptr<Api::Popups::PopupCallback> callback;
        Platform::Rx::Disposable action;
        Platform::Rx::Disposable close;
    };
    std::vector<Shown> shown;

    // The direct reboots, when no popup view listens.
    std::optional<Platform::TimeSpan> lastDirectReboot;
    // Set from a request until DirectReboot wakes up; requests in between return early.
    bool directRebootWaiting = false;
    Platform::CancellationTokenSource lifetime;

    void Reload();
    void RebootWithoutPopup();
};

namespace
{

Platform::TimeSpan RealNow()
{
    auto* driver = Platform::FrameDriver::Current();
    return driver ? driver->RealtimeSinceStartup() : Platform::TimeSpan();
}

// Takes its arguments by value, as they have to outlast the caller while the coroutine waits.
Platform::Task<> DirectReboot(std::weak_ptr<WebErrorHandle::State> weak, Platform::TimeSpan wait,
                              Platform::CancellationToken lifetime)
{
    if (wait > Platform::TimeSpan())
        co_await Platform::Delay(wait, Platform::DelayType::Realtime, lifetime);
    auto state = weak.lock();
    if (!state)
        co_return;
    // The flag and the time are set before the reboot starts, so a request that comes during it
    // plans a new one, spaced from this moment.
    state->directRebootWaiting = false;
    state->lastDirectReboot = RealNow();
    auto reboot = state->applicationReboot;
    // Released before the wait, so that a running reboot does not keep the state alive; the local
    // pointer keeps the reboot service.
    state.reset();
    co_await reboot->RebootAsync();
}

} // namespace

void WebErrorHandle::State::Reload()
{
    // Raised before the command runs, so that subscribers hear of the retry ahead of the reboot.
    onRetry.OnNext(Platform::Unit{});
    // Nothing waits for the reboot: its failure, should it fail, is the stream's to log.
    (void)commandExecutor->Execute<TrackBuildUpdatingRetryCommand>().Subscribe([](const Platform::Unit&) {});
}

void WebErrorHandle::State::RebootWithoutPopup()
{
    logger->LogError(LogTag, "No popup view shows the offline popup, therefore rebooting without it");
    if (directRebootWaiting)
        return;
    Platform::TimeSpan wait;
    // The first direct reboot has no wait. Later, if the last was 4 s ago, the wait is the spacing
    // less 4 s; past the spacing the difference is negative and max makes it zero.
    if (lastDirectReboot)
        wait = std::max(Platform::TimeSpan(), *lastDirectReboot + DirectRebootSpacing - RealNow());
    // Set before the call: with no wait DirectReboot can clear the flag within it, and setting it
    // afterwards would leave it on and block later reboots.
    directRebootWaiting = true;
    DirectReboot(weak_from_this(), wait, lifetime.Token()).Forget();
}

WebErrorHandle::WebErrorHandle(std::shared_ptr<Api::Popups::IPopupService> popupService,
                               std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                               std::shared_ptr<Api::Localization::ILocalization> localizationService,
                               std::shared_ptr<Platform::ILogger> logger,
                               std::shared_ptr<::Framework::Core::IBackgroundTimeTracker> backgroundTracker,
                               std::shared_ptr<Client::Dependencies::IInternetReachability> internet,
                               std::shared_ptr<Client::Dependencies::IApplicationReboot> applicationReboot)
    : _state(std::make_shared<State>())
{
    _state->popupService = std::move(popupService);
    _state->commandExecutor = std::move(commandExecutor);
    _state->localizationService = std::move(localizationService);
    _state->logger = std::move(logger);
    _state->backgroundTracker = std::move(backgroundTracker);
    _state->internet = std::move(internet);
    _state->applicationReboot = std::move(applicationReboot);
}

WebErrorHandle::~WebErrorHandle()
{
    // Ends the delay of a waiting direct reboot; the loop then detaches from popups that may still
    // be open.
    _state->lifetime.Cancel();
    for (auto& shown : _state->shown)
    {
        shown.action.Dispose();
        shown.close.Dispose();
    }
}

Platform::Rx::Observable<Platform::Unit> WebErrorHandle::OnWebError()
{
    return _state->onWebError.AsObservable();
}

Platform::Rx::Observable<Platform::Unit> WebErrorHandle::OnRetry()
{
    return _state->onRetry.AsObservable();
}

bool WebErrorHandle::IsNonRetriable(const std::optional<std::string>& method)
{
    return method && std::find(NonRetriableMethods.begin(), NonRetriableMethods.end(), *method) !=
                         NonRetriableMethods.end();
}

void WebErrorHandle::Handle(const Client::ServerConnectionErrorEventArgs& eventArgs)
{
    auto& logger = *_state->logger;
    const std::string method = eventArgs.Method().value_or("");
    if (eventArgs.Method() == "VerifyAccess")
    {
        // The access check of the boot reads its own result.
        logger.Log(LogTag, "Failed access verification method, ignoring");
        LoggerExtensions::LogWarningException(&logger, LogTag, eventArgs.Exception(), eventArgs.Message());
        return;
    }
    // Cancellations come from reboots and quits: no error, and nothing to offer the player.
    if (Platform::IsCancellation(eventArgs.Exception()))
    {
        LoggerExtensions::LogFailure(&logger, LogTag, eventArgs.Exception(), eventArgs.Message());
        return;
    }
    LoggerExtensions::LogErrorException(&logger, LogTag, eventArgs.Exception(), eventArgs.Message());
    // All three conditions must hold. A "Vote" that failed across a background period reboots if
    // the internet is back, but gets the popup while offline; a method outside the list gets the
    // popup either way.
    if (IsNonRetriable(eventArgs.Method()) &&
        _state->backgroundTracker->HappenedDuringBackgroundPeriod(eventArgs.OperationStart(),
                                                                  eventArgs.OperationFinish()) &&
        _state->internet->IsInternetReachable())
    {
        logger.Log(
            LogTag,
            "Non-retriable server operation " + method +
                " failed while app was in background and internet is now reachable, therefore rebooting");
        _state->Reload();
        return;
    }
    logger.Log(LogTag,
               "Server operation " + method +
                   " failed while being retriable or app was not in background or internet is not reachable, "
                   "therefore showing offline dialog");
    ShowReloadPopup();
}

void WebErrorHandle::ShowReloadPopup()
{
    // A reference of its own, so that the state survives if a subscriber ends this object during
    // the call.
    auto state = _state;
    state->onWebError.OnNext(Platform::Unit{});
    auto& localization = *state->localizationService;
    Api::Popups::PopupBlockerModel model(
        localization.GetLocalization(LocalizationConstants::UiOfflineStatus),
        localization.GetLocalization(LocalizationConstants::UiCheckInternetConnection),
        localization.GetLocalization(LocalizationConstants::UiRetry),
        Api::Popups::PopupBlockerModel::PopupColor::Yellow);
    auto callback = state->popupService->Show(std::move(model));
    if (!callback)
    {
        state->RebootWithoutPopup();
        return;
    }
    // Drops popups that are gone or already answered before adding one, so the list does not grow
    // with past errors.
    std::erase_if(state->shown,
                  [](const State::Shown& shown)
                  {
                      auto alive = shown.callback.lock();
                      return !alive || alive->Fired();
                  });
    // The callback owns this handler and may outlive the policy, so the handler must not keep the
    // state alive.
    auto reload = [weak = std::weak_ptr<State>(state)]
    {
        if (auto alive = weak.lock())
            alive->Reload();
    };
    // Button and close share one handler, so either way out leads to the reboot. The subscriptions
    // are kept for the destructor to dispose.
    State::Shown shown{callback, callback->OnAction(reload), callback->OnClose(reload)};
    state->shown.push_back(std::move(shown));
}

} // namespace Drapo::ApplicationLayer::WebErrorHandler
