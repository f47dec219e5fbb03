#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Popups/IPopupService.h"
#include "Api/Rewards/IExtraRewardsFlowService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/Voting/IVotingService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/Core/DateTime.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Presenters/Voting/IVotingView.h"

#include <functional>
#include <memory>
#include <optional>

namespace Drapo::PresentationLayer::Presenters::Voting
{

// The logic of the voting screen. On start it follows the voting batch (IVotingService.h) and
// fetches one: each batch shows the challenge card, one progress segment per pair, the reward
// titles (always in the boosted layout, with the amount the server sent) and one countdown to
// whichever comes first of the end of the challenge's voting and the start of the next voting
// period; a batch without reward also shows the limit panel. The card's tap shows the pairs one at
// a time, the pair after the current one prepared while it is judged; each tap is a verdict,
// refused once the challenge's voting is over; the last verdict starts the view's reward flow,
// which submits (`SubmitAndCollectRewards`) and installs the next batch (`ApplyVotingPairs`).
//
// Every "now" is the server clock's UTC time; the server's dates are compared as instants. The
// batch's handlers run in their attachment order: the view is set up before the countdown, and a
// "Limit reached" warning follows the batch, so its panel counts down to the new period. The
// presenter's end detaches its handlers, cancels the awaited animations and flows (quietly),
// clears the batch (a running submission then yields none) and stores the video pacing's
// counters. Main thread only.
class VotingPresenter final : public ::Framework::Core::Presenters::BasePresenter<IVotingView>
{
public:
    using Inject = Platform::DI::Constructor<
        IVotingView*, std::shared_ptr<ApplicationLayer::Voting::IVotingService>,
        std::shared_ptr<Api::Analytics::IGameEventsService>, std::shared_ptr<::Framework::Device::IVibrationService>,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync>,
        std::shared_ptr<Api::Rewards::IExtraRewardsFlowService>, std::shared_ptr<Api::Localization::ILocalization>,
        std::shared_ptr<Api::Popups::IPopupService>>;

    VotingPresenter(IVotingView* view, std::shared_ptr<ApplicationLayer::Voting::IVotingService> votingService,
                    std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
                    std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                    std::shared_ptr<Api::Rewards::IExtraRewardsFlowService> extraRewardsFlowService,
                    std::shared_ptr<Api::Localization::ILocalization> localizationService,
                    std::shared_ptr<Api::Popups::IPopupService> popupService);

    void OnStart() override;
    void OnDestroy() override;

    // The challenge card's tap: hides the card and shows the first pair. Not awaited.
    void GoToVoting();
    // A verdict on the pair shown (a skip is recorded as a draw). Not awaited.
    void Vote(Shared::Models::Rewards::Requests::VotingWinner winnerId, bool skip);
    // Whether the reward flow may offer its video.
    bool CanShowAds();
    // Submits the verdicts; the next batch is kept for `ApplyVotingPairs`. A failure goes to the
    // caller and keeps what was kept before.
    Platform::Task<> SubmitAndCollectRewards();
    // Installs the batch the last submission brought, if any.
    void ApplyVotingPairs();

private:
    using GetVotingResponse = Shared::Models::Rewards::Responses::GetVotingResponse;

    void SetUpView(const std::shared_ptr<const GetVotingResponse>& response);
    void SetVotingCompletionTime(const std::shared_ptr<const GetVotingResponse>& response);
    void HandleVotingEnd();
    void HandleVotingPeriodEnd();
    void HandleVotingLimitTimerEnd();
    void HandleError(const std::optional<std::string>& text);
    void HandleWarning(const std::optional<std::string>& text);
    Platform::Task<> GoToVotingAsync();
    Platform::Task<> VoteAsync(Shared::Models::Rewards::Requests::VotingWinner winnerId, bool skip);
    Platform::Task<> ShowGirls();
    void ShowGifts();
    // A countdown's end handler: it does nothing once the presenter has ended.
    std::function<void()> WhileAlive(void (VotingPresenter::*handler)());
    Platform::DateTime Now() const;

    std::shared_ptr<ApplicationLayer::Voting::IVotingService> _votingService;
    Platform::Rx::CompositeDisposable _disposable;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<Api::Rewards::IExtraRewardsFlowService> _extraRewardsFlowService;
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<Api::Localization::ILocalization> _localizationService;
    std::shared_ptr<Api::Popups::IPopupService> _popupService;
    int _currentChallengeId = 0;
    std::optional<Shared::Models::Rewards::Responses::RewardModel> _rewardModel;
    Platform::CancellationTokenSource _cancellationSource;
    Platform::DateTime _votingCompletionTime = Platform::DateTime::MinValue();
    Platform::DateTime _nextVotingPeriodTime = Platform::DateTime::MinValue();
    std::shared_ptr<const GetVotingResponse> _lastResponse;
};

} // namespace Drapo::PresentationLayer::Presenters::Voting
