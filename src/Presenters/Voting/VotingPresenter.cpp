/*
 * Connects the voting service's streams to the view and turns the player's taps into verdicts.
 * OnStart subscribes and fetches; a published batch passes through SetUpView and
 * SetVotingCompletionTime, and the second stores the two times that later votes and the limit
 * panel read. Which pair is current is known only to the service, so each step asks it for
 * CurrentIndex instead of counting here. GoToVoting and Vote start coroutines whose waits on the
 * view share the token of `_cancellationSource`, which OnDestroy cancels.
 */
#include "Presenters/Voting/VotingPresenter.h"

#include "Framework/ApplicationLayer/LocalizationConstants.h"
#include "Platform/Core/MainThread.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::Voting
{

namespace
{
// The voting reward is always shown in its boosted layout.
constexpr bool Boosted = true;
} // namespace

using ApplicationLayer::LocalizationConstants;
using Shared::Models::Rewards::Requests::VotingWinner;

VotingPresenter::VotingPresenter(IVotingView* view,
                                 std::shared_ptr<ApplicationLayer::Voting::IVotingService> votingService,
                                 std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
                                 std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                                 std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                                 std::shared_ptr<Api::Rewards::IExtraRewardsFlowService> extraRewardsFlowService,
                                 std::shared_ptr<Api::Localization::ILocalization> localizationService,
                                 std::shared_ptr<Api::Popups::IPopupService> popupService)
    : BasePresenter(view), _votingService(std::move(votingService)), _gameEventsService(std::move(gameEventsService)),
      _vibrationService(std::move(vibrationService)), _extraRewardsFlowService(std::move(extraRewardsFlowService)),
      _timeSync(std::move(timeSync)), _localizationService(std::move(localizationService)),
      _popupService(std::move(popupService))
{
}

void VotingPresenter::OnStart()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // OnDestroy cancels the source, so each start takes a new one; otherwise the animations of a
    // later start would get a token that is already cancelled.
    _cancellationSource = Platform::CancellationTokenSource();
    // The handlers are the presenter's own: `_disposable` detaches them in OnDestroy, before it
    // goes, so `this` is valid whenever they run.
    _disposable.Add(_votingService->VotingResponse().Subscribe(
        [this](const std::shared_ptr<const GetVotingResponse>& response) { SetUpView(response); }));
    _disposable.Add(_votingService->VotingResponse().Subscribe(
        [this](const std::shared_ptr<const GetVotingResponse>& response) { SetVotingCompletionTime(response); }));
    _disposable.Add(
        _votingService->Error().Subscribe([this](const std::optional<std::string>& text) { HandleError(text); }));
    _disposable.Add(
        _votingService->Warning().Subscribe([this](const std::optional<std::string>& text) { HandleWarning(text); }));
    // The loader goes up after the handlers are attached and before the fetch. A result published
    // during Fetch then finds its handler, and that handler's HideLoader comes after this call,
    // not before it.
    View->ShowLoader();
    _votingService->Fetch();
}

void VotingPresenter::OnDestroy()
{
    // Detaching comes first, so whatever the service publishes during Clear below no longer
    // reaches the handlers or the view.
    _disposable.Dispose();
    // NOTE: on a copy: a cancelled animation resumes inside the call.
    auto cancellation = _cancellationSource;
    cancellation.Cancel();
    _votingService->Clear();
    _extraRewardsFlowService->SaveData();
}

void VotingPresenter::SetUpView(const std::shared_ptr<const GetVotingResponse>& response)
{
    // A null batch changes nothing on the screen and leaves the loader up; a batch, an error text
    // or a warning text takes it down.
    if (!response)
        return;
    View->HideLoader();
    // The pair is loaded under the service's index, not under 0, because ShowGirls later shows
    // that same index: with CurrentIndex at 2, slot 2 is filled here and shown after the card's
    // tap.
    if (auto pair = _votingService->GetCurrentPair())
        View->PreparePair(_votingService->CurrentIndex(), *pair);
    View->ShowChallengeCard(response->ChallengeId, response->ChallengeName, response->Requirements,
                            response->Description, Boosted);
    View->SetStoryItems(static_cast<int>(response->VotingPairs->size()));
    _currentChallengeId = response->ChallengeId;
    _rewardModel = response->Reward;
    View->SetUpReward(_rewardModel, Boosted);
}

void VotingPresenter::SetVotingCompletionTime(const std::shared_ptr<const GetVotingResponse>& response)
{
    if (!response)
        return;
    const auto now = Now();
    const auto completion = response->CompletionDate.UtcDateTime();
    // A batch that is already over returns before the times are stored, so no countdown starts and
    // both fields keep their former values. A batch ending exactly now still goes on.
    if (now > completion)
    {
        View->ShowError();
        View->HidePreviousGirls();
        return;
    }
    _votingCompletionTime = completion;
    _nextVotingPeriodTime = response->NextVotingPeriodStart().UtcDateTime();
    // The earlier time picks both the countdown and its handler. Voting that ends at 10:00 with
    // the next period at 12:00 counts to 10:00 and ends in HandleVotingEnd; voting that ends at
    // 18:00 counts to 12:00 and ends in HandleVotingPeriodEnd. Equal times take the period branch,
    // which shows no popup.
    if (_votingCompletionTime < _nextVotingPeriodTime)
        View->SetUpTimer(now, _votingCompletionTime, WhileAlive(&VotingPresenter::HandleVotingEnd));
    else
        View->SetUpTimer(now, _nextVotingPeriodTime, WhileAlive(&VotingPresenter::HandleVotingPeriodEnd));
}

// Reached from the countdown and also from VoteAsync when a tap comes too late; both tell the
// player and ask for a new batch.
void VotingPresenter::HandleVotingEnd()
{
    _popupService->ShowChallengeOver(Api::Popups::PopupBlockerModel(
        _localizationService->GetLocalization(LocalizationConstants::DialogChallengeIsOver),
        _localizationService->GetLocalization(LocalizationConstants::DialogChallengeWasNotSubmitted),
        _localizationService->GetLocalization(LocalizationConstants::CommonOk),
        Api::Popups::PopupBlockerModel::PopupColor::Yellow));
    View->HidePreviousGirls();
    _votingService->Fetch();
}

void VotingPresenter::HandleVotingPeriodEnd()
{
    View->ShowLoader();
    View->HideLimitReached();
    _votingService->Fetch();
}

// Takes down the panel without fetching. The batch's own countdown runs to the earlier of the two
// stored times, and its handler does the fetch.
void VotingPresenter::HandleVotingLimitTimerEnd()
{
    View->HideLimitReached();
}

void VotingPresenter::HandleError(const std::optional<std::string>& text)
{
    if (!text)
        return;
    View->HideLoader();
    // Other error texts only take the loader down; the no-voting panel is kept for this one text.
    if (*text == ApplicationLayer::Voting::IVotingService::HaveNoChallenges)
        View->ShowError();
}

void VotingPresenter::HandleWarning(const std::optional<std::string>& text)
{
    if (!text)
        return;
    View->HideLoader();
    if (*text == ApplicationLayer::Voting::IVotingService::LimitReached)
        View->ShowLimitReached(Now(), _nextVotingPeriodTime, WhileAlive(&VotingPresenter::HandleVotingLimitTimerEnd));
}

void VotingPresenter::GoToVoting()
{
    GoToVotingAsync().Forget();
}

Platform::Task<> VotingPresenter::GoToVotingAsync()
{
    _gameEventsService->TrackVotingStartClick(_currentChallengeId);
    co_await Run(View->HideChallengeCard(_cancellationSource.Token()));
    co_await Run(ShowGirls());
}

// Shows the current pair, then loads the one after it, so the next round finds its pictures in
// place. At index 1 with a pair following, slot 1 is shown and slot 2 filled. Nothing here moves
// the index: the rounds rely on the service having moved it on after SavePair.
Platform::Task<> VotingPresenter::ShowGirls()
{
    View->ShowStory(_votingService->CurrentIndex());
    co_await Run(View->ShowPair(_votingService->CurrentIndex(), _cancellationSource.Token()));
    if (_votingService->HasNextPair())
        if (auto next = _votingService->GetNextPair())
            View->PreparePair(_votingService->CurrentIndex() + 1, *next);
}

void VotingPresenter::Vote(VotingWinner winnerId, bool skip)
{
    VoteAsync(winnerId, skip).Forget();
}

Platform::Task<> VotingPresenter::VoteAsync(VotingWinner winnerId, bool skip)
{
    _vibrationService->LightTouch();
    // The time is read at the tap, since the pair may have been on screen for long. A vote exactly
    // at the end still counts. Before a batch has stored its end the field is DateTime::MinValue,
    // so a vote is refused.
    if (Now() > _votingCompletionTime)
    {
        HandleVotingEnd();
        View->HidePreviousGirls();
        co_return;
    }
    // Saved before the animation, so a verdict is already with the service if the wait is
    // cancelled.
    _votingService->SavePair(winnerId);
    co_await Run(View->AnimateWinner(skip, _cancellationSource.Token()));
    View->HidePreviousGirls();
    if (_votingService->VotingFinished())
    {
        View->ShowStory(_votingService->CurrentIndex());
        ShowGifts();
        co_return;
    }
    co_await Run(ShowGirls());
}

void VotingPresenter::ShowGifts()
{
    // Started without waiting, so the task of the last vote ends while the reward flow goes on.
    Run(View->RunRewardFlow(_cancellationSource.Token())).Forget();
}

bool VotingPresenter::CanShowAds()
{
    return _extraRewardsFlowService->CanShowAds(View->AdsPlacementInfo().AdsPlacement());
}

Platform::Task<> VotingPresenter::SubmitAndCollectRewards()
{
    auto next = co_await Run(_votingService->SubmitVoting());
    // Reached only when the submission succeeded. A null answer also replaces the kept batch, and
    // ApplyVotingPairs then does nothing.
    _lastResponse = std::move(next);
}

void VotingPresenter::ApplyVotingPairs()
{
    if (_lastResponse)
        _votingService->ApplyNewPairs(_lastResponse);
}

std::function<void()> VotingPresenter::WhileAlive(void (VotingPresenter::*handler)())
{
    // The token outlives the presenter: once it is cancelled (the presenter's end), `this` is
    // never touched.
    return [this, handler, lifetime = LifetimeToken()]
    {
        // The order of the two checks matters: the token is held by the lambda itself, while
        // HasEnded reads the presenter and may be asked only once the token shows that it still
        // exists.
        if (!lifetime.IsCancellationRequested() && !HasEnded())
            (this->*handler)();
    };
}

Platform::DateTime VotingPresenter::Now() const
{
    return _timeSync->TimeUtcNow();
}

} // namespace Drapo::PresentationLayer::Presenters::Voting
