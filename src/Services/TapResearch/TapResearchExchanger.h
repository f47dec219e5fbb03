#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Rewards/IRewardDialog.h"
#include "Api/Server/IServerTapResearchExchange.h"
#include "Api/Sync/ISyncService.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"
#include "Services/TapResearch/TapResearchService.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Drapo::ApplicationCore::Service::TapResearch
{

// Turns the survey credit the survey network landed on the server into game currency. After
// each dismissed survey a detached schedule asks the server to exchange it after each wait of
// `DelayForExchange` in turn (0, 1000, ..., 10000 ms after the request before), stopping at the
// first reply that changed a balance; two dismissals run two schedules side by side. A failing
// request ends its schedule with one warning line (the server layer handles the failure itself).
// With a gain, the free-diamonds event is tracked (the first diamond update) and the reward
// dialog shows it under "Bank/TapResearchRewardHeader", after which the reply is applied. At game
// start one request is made at once when the wallet holds survey credit. The client never
// credits anything itself. Disposal ends the pending schedules. Main thread only.
class TapResearchExchanger final : public Platform::IDisposable,
                                   public std::enable_shared_from_this<TapResearchExchanger>
{
public:
    using Interfaces = Platform::DI::Interfaces<Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Api::Rewards::IRewardDialog>, std::shared_ptr<ApplicationLayer::Sync::ISyncService>,
        std::shared_ptr<Shared::IServerTapResearchExchange>, std::shared_ptr<::Framework::Wallet::IWallet>,
        std::shared_ptr<Api::Analytics::IGameEventsService>, std::shared_ptr<TapResearchService>,
        std::shared_ptr<Platform::ILogger>>;

    static constexpr const char* LogTag = "TapResearchExchanger";
    static constexpr const char* RewardKey = "Bank/TapResearchRewardHeader";
    static constexpr const char* Partner = "TapResearch";
    static constexpr const char* AppStartPlace = "app_start";
    static constexpr std::array<int, 11> DelayForExchange{0, 1000, 1000, 1000, 1000, 2000, 2000, 2000, 2000, 5000, 10000};

    TapResearchExchanger(std::shared_ptr<Api::Rewards::IRewardDialog> rewardDialog,
                         std::shared_ptr<ApplicationLayer::Sync::ISyncService> sync,
                         std::shared_ptr<Shared::IServerTapResearchExchange> server,
                         std::shared_ptr<::Framework::Wallet::IWallet> wallet,
                         std::shared_ptr<Api::Analytics::IGameEventsService> events,
                         std::shared_ptr<TapResearchService> service, std::shared_ptr<Platform::ILogger> logger);
    ~TapResearchExchanger() override;

    // The start-up chain's step: one exchange when the wallet holds survey credit, its reward
    // shown without being awaited.
    Platform::Task<> ShowExchangeOnBootAsync();

    void Dispose() override;

private:
    using Events = Shared::Models::Events::DrapoEvents;

    static Platform::Task<> DelayedExchange(std::shared_ptr<TapResearchExchanger> self, std::string placement,
                                            Platform::CancellationToken token);
    static Platform::Task<> ShowReward(std::shared_ptr<TapResearchExchanger> self, Events events);
    // One request: the reply when it changed a balance, else none; a failure is logged, and
    // reported as false.
    static Platform::Task<bool> Request(std::shared_ptr<TapResearchExchanger> self, std::optional<Events>& events);
    void SendAnalytics(const std::optional<Events>& events, const std::string& place);
    void Finish(std::optional<Events> events, const std::string& place);

    std::shared_ptr<Api::Rewards::IRewardDialog> _rewardDialog;
    std::shared_ptr<ApplicationLayer::Sync::ISyncService> _sync;
    std::shared_ptr<Shared::IServerTapResearchExchange> _server;
    std::shared_ptr<::Framework::Wallet::IWallet> _wallet;
    std::shared_ptr<Api::Analytics::IGameEventsService> _events;
    std::shared_ptr<TapResearchService> _service;
    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Rx::Disposable _dismissed;
    // Ended at disposal: every pending schedule takes it.
    Platform::CancellationTokenSource _lifetime;
};

} // namespace Drapo::ApplicationCore::Service::TapResearch
