/*
 * Reacts to the engine's focus changes with a coroutine that passes each change on to the game's
 * services, restoring the server connection first when focus returns. The subscription calls
 * OnFocusChanged, which starts Flow, and Flow awaits Reconnect; a false result ends the flow
 * before the services after the background tracker are told. Flows of different focus changes can
 * overlap at their awaits, and they share _isReconnectActive. The handler must be owned by a
 * shared_ptr, because both the subscription and the flow obtain pointers from it.
 */
#include "Services/LifeCycle/ApplicationFocusHandler.h"

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/WallClock.h"

#include <exception>

namespace Drapo::ApplicationLayer::LifeCycle
{

namespace
{

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

Platform::DateTimeOffset DeviceUtcNow()
{
    return Platform::DateTimeOffset(Platform::Engine::WallClock::UtcNow());
}

} // namespace

ApplicationFocusHandler::ApplicationFocusHandler(
    std::shared_ptr<::Framework::Core::IBackgroundTimeTracker> backgroundTracker,
    std::shared_ptr<Api::LifeCycle::IGameReloadService> gameReloadService,
    std::shared_ptr<StarPass::IStarPassService> starPassService,
    std::shared_ptr<Api::Rewards::IExtraRewardsFlowService> extraRewardsFlow,
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
    std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> dailyBonusScheduler,
    std::shared_ptr<Client::IServerConnection> serverConnection,
    std::shared_ptr<Client::Dependencies::IInternetReachability> internetReachability,
    std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> webErrorHandler, std::shared_ptr<Platform::ILogger> logger,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService)
    : _backgroundTracker(std::move(backgroundTracker)), _gameReloadService(std::move(gameReloadService)),
      _starPassService(std::move(starPassService)), _extraRewardsFlow(std::move(extraRewardsFlow)),
      _timeSync(std::move(timeSync)), _dailyBonusScheduler(std::move(dailyBonusScheduler)),
      _serverConnection(std::move(serverConnection)), _internetReachability(std::move(internetReachability)),
      _webErrorHandler(std::move(webErrorHandler)), _logger(std::move(logger)),
      _gameEventsService(std::move(gameEventsService))
{
}

void ApplicationFocusHandler::SubscribeToFocusChange()
{
    if (_focusSubscription)
        return;
    // A weak pointer, so the subscription does not keep the handler alive and a change arriving
    // after its destruction is dropped.
    std::weak_ptr<ApplicationFocusHandler> weak = weak_from_this();
    _focusSubscription = Platform::Engine::Application::FocusChanged().Subscribe(
        [weak](bool hasFocus)
        {
            if (auto self = weak.lock())
                self->OnFocusChanged(hasFocus).Forget();
        });
}

void ApplicationFocusHandler::UnsubscribeFromFocusChange()
{
    if (!_focusSubscription)
        return;
    _focusSubscription->Dispose();
    // The reset lets a later SubscribeToFocusChange subscribe again, since its guard tests whether
    // a subscription is held.
    _focusSubscription.reset();
}

Platform::Task<> ApplicationFocusHandler::OnFocusChanged(bool hasFocus)
{
    // Flow is static and takes the pointer by value, so the coroutine itself keeps the handler
    // alive across its suspensions.
    return Flow(shared_from_this(), hasFocus);
}

void ApplicationFocusHandler::SetIsReconnectActive(bool value)
{
    _isReconnectActive = value;
    // Reported on every set, so one reconnect sends true and then false.
    _gameEventsService->TrackReconnect(value);
}

Platform::Task<> ApplicationFocusHandler::Flow(std::shared_ptr<ApplicationFocusHandler> self, bool hasFocus)
{
    self->_logger->Log(LogTag, std::string("Handling focus change ") + BoolText(hasFocus));
    self->_logger->Log(LogTag, std::string("Started reconnection ") + BoolText(self->_isReconnectActive));
    try
    {
        // Comes before the reconnect, because a failed reconnect asks this tracker about
        // background time.
        self->_backgroundTracker->RegisterFocusChange(hasFocus);
        // A loss of focus skips the reconnect and goes straight on to the services. So does a gain
        // while another flow is reconnecting, without waiting for that flow's outcome.
        if (hasFocus && !self->_isReconnectActive)
        {
            const bool restored = co_await Reconnect(self);
            if (!restored)
                co_return;
        }
        // The steps run in sequence inside one try block, so an exception from one of them skips
        // the rest.
        co_await self->_timeSync->FocusHasChanged(hasFocus);
        self->_extraRewardsFlow->OnFocusChanged(hasFocus);
        self->_dailyBonusScheduler->FocusHasChanged(hasFocus);
        self->_gameReloadService->OnFocusChanged(hasFocus);
        co_await self->_starPassService->FocusChanged(hasFocus);
        self->_logger->Log(LogTag, "Successfully finished focus change flow");
    }
    catch (const Platform::OperationCanceledException&)
    {
        self->_logger->Log(LogTag, "Focus background process canceled");
    }
    catch (const std::exception& e)
    {
        self->_logger->LogError(LogTag, "Focus changed handler failed: " + Platform::ExceptionMessage(e));
    }
}

Platform::Task<bool> ApplicationFocusHandler::Reconnect(std::shared_ptr<ApplicationFocusHandler> self)
{
    // Set before the first await, so a focus gain that arrives while this one is suspended finds
    // the flag and starts no second reconnect.
    self->SetIsReconnectActive(true);
    // The start and end of the attempt are kept for the background tracker, which is asked about
    // that span if the reconnect fails.
    const Platform::DateTimeOffset start = DeviceUtcNow();
    bool restored = false;
    std::exception_ptr failure;
    try
    {
        restored = co_await self->_serverConnection->Reconnect();
    }
    catch (...)
    {
        // A connection never opened throws: that is a failed reconnect too, and the flag must not
        // stay set (it would end reconnection for the rest of the run).
        failure = std::current_exception();
    }
    const Platform::DateTimeOffset end = DeviceUtcNow();
    // Reached after success and failure alike, before the exception is examined, so the rethrow
    // below cannot leave the flag set.
    self->SetIsReconnectActive(false);
    if (failure)
    {
        try
        {
            // Rethrown to sort it by type: a cancellation passes on to Flow, which logs it as one,
            // while another standard exception is logged here and then handled like a reconnect
            // that returned false.
            std::rethrow_exception(failure);
        }
        catch (const Platform::OperationCanceledException&)
        {
            throw;
        }
        catch (const std::exception& e)
        {
            self->_logger->LogWarning(LogTag, "Reconnect failed: " + Platform::ExceptionMessage(e));
        }
    }
    if (restored)
    {
        self->_logger->Log(LogTag, "Successfully restored server connection");
        co_return true;
    }
    self->_logger->LogWarning(LogTag, "Failed to reconnect to server");
    // The popup is left out only when both tests hold: the internet is reachable and the tracker
    // places the attempt in background time. If either fails, the player gets the reload popup.
    // Both paths return false, so Flow stops in each case.
    if (self->_internetReachability->IsInternetReachable() &&
        self->_backgroundTracker->HappenedDuringBackgroundPeriod(start, end))
    {
        self->_logger->Log(LogTag, "Failed to reconnect to server on background");
        co_return false;
    }
    self->_logger->LogWarning(LogTag, "Failed to reconnect to server, showing offline dialog & exiting focus change flow");
    self->_webErrorHandler->ShowReloadPopup();
    co_return false;
}

} // namespace Drapo::ApplicationLayer::LifeCycle
