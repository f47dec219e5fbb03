/*
 * Drives a boot through its lists and decides what a failure leads to. Boot turns away overlapping
 * calls and hands over to BootAsync, which keeps the object alive, awaits RunLists and raises the
 * end signal before passing on an error. RunLists chooses the lists from the bool that
 * RunMainSequence returns: a main list turns its first exception into false after
 * HandleMainFailure has sorted it, while RunBackgroundSequence catches per step and carries on.
 * Cancellation bypasses both policies and travels straight up to the caller. The helpers at the
 * top read the clock and look inside a stored exception.
 */
#include "Services/Boot/Bootstrap.h"

#include "Framework/Core/Web/WebRequestException.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Net/NetworkException.h"
#include "Services/API/NoInternetException.h"
#include "Services/Loading/Maintenance.h"
#include "Services/LifeCycle/ApplicationFocusHandler.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/Waits.h"

#include <string>

namespace Drapo::ApplicationLayer::Boot
{
namespace
{

using Framework::Logger::LoggerExtensions;

// Fractions are cut off at each reading, so a difference can be off by almost one: readings of
// 1250.9 and 1252.1 become 1250 and 1252 and give 2 ms for a span of 1.2. Without a current frame
// driver the reading is 0.
int64_t NowMs()
{
    auto* driver = Platform::FrameDriver::Current();
    return driver ? static_cast<int64_t>(driver->RealtimeSinceStartup().TotalMilliseconds()) : 0;
}


const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

// Rethrows the stored exception to test its type, as an exception_ptr cannot be inspected
// directly. Classes derived from T match too, and any other type gives null. The argument must not
// be null, because rethrowing a null exception_ptr is undefined.
template <typename T> const T* As(const std::exception_ptr& exception)
{
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const T& typed)
    {
        return &typed;
    }
    catch (...)
    {
        return nullptr;
    }
}

// Something thrown that does not derive from std::exception carries no text to read, so it gets a
// fixed one. The same non-null precondition holds as for As.
std::string MessageOf(const std::exception_ptr& exception)
{
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& e)
    {
        return Platform::ExceptionMessage(e);
    }
    catch (...)
    {
        return "Unknown error";
    }
}

} // namespace

Bootstrap::Bootstrap(std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Loading::ILoadingService> loader,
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
                     std::shared_ptr<IBootSequences> sequences)
    : _logger(std::move(logger)), _loader(std::move(loader)), _launchTracker(std::move(launchTracker)),
      _events(std::move(events)), _webErrorHandler(std::move(webErrorHandler)), _dialogs(std::move(dialogs)),
      _userProfile(std::move(userProfile)), _tutorial(std::move(tutorial)),
      _loadingErrorFlow(std::move(loadingErrorFlow)), _internetReachability(std::move(internetReachability)),
      _featureFlagService(std::move(featureFlagService)), _applicationFocusHandler(std::move(applicationFocusHandler)),
      _sequences(std::move(sequences))
{
}

// A missing focus handler is accepted here, so disposal works without one.
void Bootstrap::Dispose()
{
    if (_applicationFocusHandler)
        _applicationFocusHandler->UnsubscribeFromFocusChange();
}

const BootSequence& Bootstrap::ProgressLoaderBootSequence()
{
    // The test is whether the optional holds a list, not whether the list has steps: an empty list
    // counts as built and is not requested again. The optional is not reset afterwards, so the
    // returned reference stays good for the life of this object.
    if (!_progressLoaderBootSequence)
        _progressLoaderBootSequence = _sequences->BuildProgressLoaderBootSequence();
    return *_progressLoaderBootSequence;
}

const BootSequence& Bootstrap::TutorialInitializationSequence()
{
    if (!_tutorialInitializationSequence)
        _tutorialInitializationSequence = _sequences->BuildTutorialInitializationSequence();
    return *_tutorialInitializationSequence;
}

const BootSequence& Bootstrap::DefaultInitializationSequence()
{
    if (!_defaultInitializationSequence)
        _defaultInitializationSequence = _sequences->BuildDefaultInitializationSequence();
    return *_defaultInitializationSequence;
}

const BootSequence& Bootstrap::BackgroundBootSequence()
{
    if (!_backgroundBootSequence)
        _backgroundBootSequence = _sequences->BuildBackgroundBootSequence();
    return *_backgroundBootSequence;
}

Platform::Task<> Bootstrap::Boot()
{
    // While a boot is loading, a second call starts nothing and gets a default task back, so its
    // caller learns nothing about the boot in progress. The flag is already cleared during the
    // background list, so a call made then is let through.
    if (_launchTracker->ApplicationIsLoading())
        return {};
    // The shared pointer is copied into the coroutine's frame, so the object survives even if its
    // other owners let go in the middle of a boot. This requires that the object is owned by a
    // shared_ptr.
    return BootAsync(shared_from_this());
}

Platform::Task<> Bootstrap::BootAsync(std::shared_ptr<Bootstrap> self)
{
    std::exception_ptr failure;
    try
    {
        co_await RunLists(self);
    }
    catch (const Platform::OperationCanceledException&)
    {
        throw;
    }
    catch (...)
    {
        // Kept instead of rethrown at once, so that listeners hear of the end before the awaiting
        // caller sees the error. Failures of main-list steps do not arrive here; RunMainSequence
        // has already turned them into false.
        failure = std::current_exception();
    }
    self->_ended.OnNext(Platform::Unit{});
    if (failure)
        std::rethrow_exception(failure);
}

Platform::Task<> Bootstrap::RunLists(std::shared_ptr<Bootstrap> self)
{
    // Set before the first wait, so a second Boot call made while this one waits for the frame
    // already finds the flag.
    self->_launchTracker->StartAppLoading();
    co_await Platform::NextFrame();
    self->_loader->Start();

    bool progressSucceeded = co_await self->RunMainSequence(self->ProgressLoaderBootSequence());
    // Asked only after the progress list has succeeded, so its steps can still influence the
    // answer.
    if (progressSucceeded && self->_tutorial->Available())
    {
        // The result is dropped on purpose of flow: whether the tutorial list succeeds or fails,
        // the boot ends here without the default or background list.
        co_await self->RunMainSequence(self->TutorialInitializationSequence());
        self->_launchTracker->FinishAppLoading();
        co_return;
    }
    if (!progressSucceeded)
    {
        self->_launchTracker->FinishAppLoading();
        co_return;
    }

    bool defaultSucceeded = co_await self->RunMainSequence(self->DefaultInitializationSequence());
    // Cleared on success and failure alike, and before the background list, whose length therefore
    // does not count as loading.
    self->_launchTracker->FinishAppLoading();
    if (defaultSucceeded)
        co_await self->RunBackgroundSequence();
}

void Bootstrap::TrackStep(const BootStep& step, int64_t milliseconds)
{
    if (step.EventName.empty())
        return;
    // Either flag is enough; the event is held back only when both are off.
    if (!_featureFlagService->IsEnabledStepStatusEventLogin() && !_featureFlagService->IsEnabledTrackingLoadingSteps())
        return;
    // Level and tutorial state are read after the step has run, so the event shows any change the
    // step itself made to them.
    _events->TrackLoadingBootSteps(step.EventName, milliseconds, _userProfile->Level(), _tutorial->Available(),
                                   _tutorial->OnboardingStep());
}

// `this` is held by the running boot (BootAsync's `self`).
Platform::Task<bool> Bootstrap::RunMainSequence(const BootSequence& list)
{
    const int64_t runStart = NowMs();
    // Stands in as the current step until the loop begins, so an exception from the opening log
    // lines still has a name to be reported under. The explicit SyncAction type picks between the
    // two constructors.
    const BootStep placeholder(BootStep::SyncAction{}, MainPlaceholder, {});
    const BootStep* current = &placeholder;
    std::exception_ptr failure;
    try
    {
        _logger->Log(LogTag, MainPlaceholder);
        _logger->Log(LogTag, "Application version: " + Platform::Engine::Application::Version());
        for (const BootStep& step : list)
        {
            // Moved forward before anything in the step can throw, so the failure report names the
            // right step. The pointer refers into the caller's list, which must stay unchanged
            // while this runs.
            current = &step;
            int64_t stepStart = NowMs();
            _logger->Log(LogTag, step.Message);
            // Gives the engine a frame between steps, so the screen can refresh. The clock was
            // read before this wait: a step started at 5000 and finished at 5056 logs 56 ms, frame
            // included.
            co_await Platform::NextFrame();
            if (step.Action)
                step.Action();
            if (step.AsyncAction)
                co_await step.AsyncAction();
            const int64_t elapsed = NowMs() - stepStart;
            TrackStep(step, elapsed);
            _logger->Log(LogTag, "⏱ " + std::to_string(elapsed) + " ms");
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        // A cancellation (the engine shutting down under the boot) is no boot failure.
        throw;
    }
    catch (...)
    {
        failure = std::current_exception();
    }

    if (!failure)
    {
        _logger->Log(LogTag, "Main sequence successfully finished");
        co_return true;
    }

    // Must come before the loading flag is cleared below: the policy shows a dialog for an
    // unclassified error only while the application still counts as loading.
    HandleMainFailure(failure, current->Message);
    _logger->Log(LogTag, "⏱ Main sequence duration - Total " + std::to_string(NowMs() - runStart) + " ms");
    _launchTracker->FinishAppLoading();
    co_return false;
}

void Bootstrap::HandleMainFailure(const std::exception_ptr& exception, const std::string& step)
{
    using ApplicationLayer::Analytics::BootErrorType;
    const auto reachability = Platform::Engine::Device::InternetReachability();
    const char* reachabilityName = Platform::Engine::NetworkReachabilityName(reachability);

    // These two cases come first and return early, so neither a popup nor an error event follows
    // from here.
    if (As<Loading::MaintenanceException>(exception))
    {
        _logger->LogWarning(LogTag, "Main sequence interrupted because of maintenance");
        return;
    }
    if (As<Loading::HardUpdateException>(exception))
    {
        _logger->Log(LogTag, "Main sequence interrupted because application requires hard update");
        return;
    }
    const bool reachable = _internetReachability->IsInternetReachable();
    // Tested ahead of the general network check, whose branch opens the reload popup.
    if (const auto* webRequest = As<Framework::Core::Web::WebRequestException>(exception))
    {
        // The web layer has shown the offline popup already: the boot only reports.
        const std::string error = webRequest->Error();
        LoggerExtensions::LogErrorException(_logger.get(), LogTag, exception,
                                            std::string("NetworkIssue: Network ") + reachabilityName +
                                                " IsInternetReachable = " + BoolText(reachable) +
                                                ", Main sequence failed on step: " + step);
        _events->TrackBootError(BootErrorType::NetworkError, reachability, reachable, step, error);
        return;
    }
    const std::string message = MessageOf(exception);
    if (IsNetworkException(exception))
    {
        LoggerExtensions::LogErrorException(_logger.get(), LogTag, exception,
                                            "No internet connection. Boot failed on step: " + step);
        _webErrorHandler->ShowReloadPopup();
        _events->TrackBootError(BootErrorType::NetworkError, reachability, reachable, step, message);
        return;
    }

    LoggerExtensions::LogErrorException(_logger.get(), LogTag, exception, "Main sequence failed on step: " + step);
    // The two conditions govern the dialog alone; the error is logged and the event sent either
    // way. Without a reachable internet the reload popup takes the place of the critical-error
    // dialog.
    if (_loadingErrorFlow->CanShowDialog() && _launchTracker->ApplicationIsLoading())
    {
        if (reachable)
            _dialogs->ShowCriticalErrorDialog(false);
        else
            _webErrorHandler->ShowReloadPopup();
    }
    _events->TrackBootError(BootErrorType::AppError, reachability, reachable, step, message);
}

// `this` is held by the running boot (BootAsync's `self`).
Platform::Task<> Bootstrap::RunBackgroundSequence()
{
    const int64_t runStart = NowMs();
    _logger->Log(LogTag, BackgroundPlaceholder);
    const BootSequence& list = BackgroundBootSequence();
    for (const BootStep& step : list)
    {
        // Declared inside the loop, so each step starts with no failure and an earlier one is not
        // logged again.
        std::exception_ptr failure;
        try
        {
            // No frame is awaited here, so unlike in a main list the time covers just the step's
            // own work.
            int64_t stepStart = NowMs();
            _logger->Log(LogTag, step.Message);
            if (step.Action)
                step.Action();
            if (step.AsyncAction)
                co_await step.AsyncAction();
            const int64_t elapsed = NowMs() - stepStart;
            TrackStep(step, elapsed);
            _logger->Log(LogTag, "⏱ " + std::to_string(elapsed) + " ms");
        }
        catch (const Platform::OperationCanceledException&)
        {
            // Leaves the whole loop: after a cancellation the remaining steps do not run and the
            // closing lines are not logged.
            throw;
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        if (failure)
            LoggerExtensions::LogErrorException(_logger.get(), LogTag, failure,
                                                "Background step failed: " + step.Message);
    }
    _logger->Log(LogTag, "Background sequence Finished");
    _logger->Log(LogTag, "⏱ Background sequence duration - Total " + std::to_string(NowMs() - runStart) + " ms");
}

bool Bootstrap::IsHubrixHandshakeException(const std::exception_ptr& exception)
{
    if (!exception)
        return false;
    const auto* io = As<Platform::IOException>(exception);
    // The search is case-sensitive and looks anywhere in the text: "TLS handshake failed" matches,
    // "Handshake failed" does not.
    return io && io->Message().find("handshake") != std::string::npos;
}

bool Bootstrap::IsNetworkException(const std::exception_ptr& exception)
{
    // Null means no failure and has to be answered before As, which would rethrow it.
    if (!exception)
        return false;
    return As<Platform::Net::NetworkException>(exception) != nullptr ||
           As<API::NoInternetException>(exception) != nullptr || As<Platform::TimeoutException>(exception) != nullptr ||
           IsHubrixHandshakeException(exception);
}

} // namespace Drapo::ApplicationLayer::Boot
