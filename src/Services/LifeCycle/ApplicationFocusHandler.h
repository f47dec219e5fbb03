#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Client/IInternetReachability.h"
#include "Api/Client/IServerConnection.h"
#include "Api/DailyBonus/IDailyBonusScheduler.h"
#include "Api/LifeCycle/IGameReloadService.h"
#include "Api/Rewards/IExtraRewardsFlowService.h"
#include "Api/StarPass/IStarPassService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/WebErrorHandler/IWebErrorHandle.h"
#include "Framework/Core/IBackgroundTimeTracker.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <optional>

namespace Drapo::ApplicationLayer::LifeCycle
{

// The game's focus flow, run for every focus change while subscribed (from the boot's step that
// subscribes it to the next boot's step that unsubscribes it), each flow on its own, not queued
// behind an earlier one: the background bookkeeping; on a gain the reconnect of the server
// connection (only one at a time: a gain during a reconnect skips it), whose failure ends the
// flow; then the clock, the extra rewards, the daily bonus, the reload check and the season pass,
// in that order. A cancellation or an error ends the flow with its log line.
class ApplicationFocusHandler final : public std::enable_shared_from_this<ApplicationFocusHandler>
{
public:
    static constexpr const char* LogTag = "ApplicationFocusHandler";

    using Inject = Platform::DI::Constructor<
        std::shared_ptr<::Framework::Core::IBackgroundTimeTracker>, std::shared_ptr<Api::LifeCycle::IGameReloadService>,
        std::shared_ptr<StarPass::IStarPassService>, std::shared_ptr<Api::Rewards::IExtraRewardsFlowService>,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync>,
        std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler>, std::shared_ptr<Client::IServerConnection>,
        std::shared_ptr<Client::Dependencies::IInternetReachability>,
        std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle>, std::shared_ptr<Platform::ILogger>,
        std::shared_ptr<Api::Analytics::IGameEventsService>>;

    ApplicationFocusHandler(std::shared_ptr<::Framework::Core::IBackgroundTimeTracker> backgroundTracker,
                            std::shared_ptr<Api::LifeCycle::IGameReloadService> gameReloadService,
                            std::shared_ptr<StarPass::IStarPassService> starPassService,
                            std::shared_ptr<Api::Rewards::IExtraRewardsFlowService> extraRewardsFlow,
                            std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                            std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> dailyBonusScheduler,
                            std::shared_ptr<Client::IServerConnection> serverConnection,
                            std::shared_ptr<Client::Dependencies::IInternetReachability> internetReachability,
                            std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> webErrorHandler,
                            std::shared_ptr<Platform::ILogger> logger,
                            std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService);

    // Listens to the engine's focus changes; once, however often it is called.
    void SubscribeToFocusChange();
    // Stops listening; nothing when not listening.
    void UnsubscribeFromFocusChange();

    bool IsReconnectActive() const { return _isReconnectActive; }
    // The flow of one focus change (what the subscription runs).
    Platform::Task<> OnFocusChanged(bool hasFocus);

private:
    void SetIsReconnectActive(bool value);
    static Platform::Task<> Flow(std::shared_ptr<ApplicationFocusHandler> self, bool hasFocus);
    static Platform::Task<bool> Reconnect(std::shared_ptr<ApplicationFocusHandler> self);

    std::shared_ptr<::Framework::Core::IBackgroundTimeTracker> _backgroundTracker;
    std::shared_ptr<Api::LifeCycle::IGameReloadService> _gameReloadService;
    std::shared_ptr<StarPass::IStarPassService> _starPassService;
    std::shared_ptr<Api::Rewards::IExtraRewardsFlowService> _extraRewardsFlow;
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> _dailyBonusScheduler;
    std::shared_ptr<Client::IServerConnection> _serverConnection;
    std::shared_ptr<Client::Dependencies::IInternetReachability> _internetReachability;
    std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> _webErrorHandler;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
    bool _isReconnectActive = false;
    std::optional<Platform::Rx::Disposable> _focusSubscription;
};

} // namespace Drapo::ApplicationLayer::LifeCycle
