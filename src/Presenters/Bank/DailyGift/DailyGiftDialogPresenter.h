#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/DailyBonus/IDailyBonusClaimingService.h"
#include "Api/Rewards/IExtraRewardsFlowService.h"
#include "Api/Sync/ISyncService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/Bank/DailyGift/IDailyGiftDialogView.h"

#include <memory>
#include <vector>

namespace Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift
{

// The presenter of one opening of the daily bonus dialog. When the dialog shows with its gift
// list it takes the first plain and the first boosted gift's rewards (a missing kind: none),
// asks the video pacing once for the dialog's placement and has the dialog run the boosted stage,
// with the video card when the pacing allows it, else with Collect; a failing stage flow is
// logged ("Failed to activate daily bonus stage") and goes on to whoever awaits the dialog.
// `Claim` claims the gift from the server; a successful claim's events are applied and the
// received bonus tracked by a coroutine of their own, so that a dialog closed while the server
// answers still applies what the server paid. A failed claim (logged by the claiming service)
// applies and tracks nothing, and `Claim` still completes so that the dialog closes. Its end
// stores the video pacing. Main thread only.
class DailyGiftDialogPresenter final : public ::Framework::Core::Presenters::BasePresenter<IDailyGiftDialogView>
{
public:
    static constexpr const char* ActivateFailedMessage = "Failed to activate daily bonus stage";

    using GiftList = IDailyGiftDialogView::GiftList;
    using RewardModel = ::Drapo::Shared::Models::Rewards::Responses::RewardModel;
    using Inject = Platform::DI::Constructor<
        IDailyGiftDialogView*, std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService>,
        std::shared_ptr<::Drapo::Api::DailyBonus::IDailyBonusClaimingService>,
        std::shared_ptr<::Drapo::Api::Rewards::IExtraRewardsFlowService>,
        std::shared_ptr<::Drapo::ApplicationLayer::Sync::ISyncService>, std::shared_ptr<Platform::ILogger>>;

    DailyGiftDialogPresenter(IDailyGiftDialogView* view,
                             std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService> gameEventsService,
                             std::shared_ptr<::Drapo::Api::DailyBonus::IDailyBonusClaimingService> dailyBonusClaimingService,
                             std::shared_ptr<::Drapo::Api::Rewards::IExtraRewardsFlowService> extraRewardsFlowService,
                             std::shared_ptr<::Drapo::ApplicationLayer::Sync::ISyncService> syncService,
                             std::shared_ptr<Platform::ILogger> logger);

    void OnStart() override;
    void OnDestroy() override;

    Platform::Task<> SetupDialog(GiftList responses);
    Platform::Task<> Claim();
    bool CanShowAds() const { return _canShowAds; }

private:
    static Platform::Task<> ClaimAndApply(std::shared_ptr<::Drapo::Api::DailyBonus::IDailyBonusClaimingService> claiming,
                                          std::shared_ptr<::Drapo::ApplicationLayer::Sync::ISyncService> sync,
                                          std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService> gameEvents);

    std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService> _gameEventsService;
    std::shared_ptr<::Drapo::Api::DailyBonus::IDailyBonusClaimingService> _dailyBonusClaimingService;
    std::shared_ptr<::Drapo::Api::Rewards::IExtraRewardsFlowService> _extraRewardsFlowService;
    std::shared_ptr<::Drapo::ApplicationLayer::Sync::ISyncService> _syncService;
    std::shared_ptr<Platform::ILogger> _logger;
    bool _canShowAds = false;
    std::vector<RewardModel> _normaGifts;
    std::vector<RewardModel> _boostedGifts;
};

} // namespace Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift
