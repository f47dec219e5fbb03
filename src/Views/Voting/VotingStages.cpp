/*
 * Plays the two reward stages of the voting screen, one with plain tween sequences and one with a
 * video offer. Both split the reward into base and bonus through the same function, then run
 * showing, collecting and hiding as awaitable steps that the caller puts in order. The normal
 * stage locks its buttons while it appears and switches its object off after hiding. The video
 * stage turns the card's reactions into a task, so a caller must already be waiting when a
 * reaction comes, and it must be shown before it is collected or hidden.
 */
#include "Views/Voting/VotingStages.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Views/Bank/CurrencyItem.h"

#include <array>
#include <memory>
#include <utility>

namespace Drapo::PresentationLayer::Views::Voting
{

using Platform::Engine::Ref;
using ViewStages::ViewStage;

void ShowBoostedRewards(const Shared::Models::Rewards::Responses::RewardModel& reward, Bank::SmallCurrencyItemView* giftView,
                        Bank::SmallCurrencyItemView* boostedGiftView)
{
    const bool shown = reward.Currency.has_value() && reward.CurrencyAmount.has_value();
    if (giftView != nullptr)
        giftView->GetGameObject().SetActive(shown);
    if (boostedGiftView != nullptr)
        boostedGiftView->GetGameObject().SetActive(shown);
    if (!shown)
        return;
    const int amount = *reward.CurrencyAmount;
    // Integer division drops the half and the bonus takes the rest, so the two add up to the
    // amount: 7 gives 3 and 4, 1 gives 0 and 1.
    const int base = amount / 2;
    if (giftView != nullptr)
        giftView->Show(Bank::CurrencyItem(*reward.Currency, base));
    if (boostedGiftView != nullptr)
        boostedGiftView->Show(Bank::CurrencyItem(*reward.Currency, amount - base));
}

// --- BaseVotingStage ---

void BaseVotingStage::Start()
{
    GetGameObject().SetActive(false);
}

void BaseVotingStage::ReInit()
{
    for (const auto& [stage, sequence] : stageSequences)
        sequence.InitAll();
    // Rewound against the order of play, so Show comes last and its starting state stands where
    // Show and Hide drive the same canvas group.
    for (const VotingRewardStage stage : {VotingRewardStage::Hide, VotingRewardStage::Collect, VotingRewardStage::Show})
        if (auto found = stageSequences.find(stage); found != stageSequences.end())
            found->second.Revert();
}

void BaseVotingStage::EnableInput(bool enable)
{
    if (auto* button = actionButton.Get())
        button->SetEnabled(enable);
    if (auto* button = rejectButton.Get())
        button->SetEnabled(enable);
}

// --- VotingNormalStage ---

Platform::Task<> VotingNormalStage::Run(VotingRewardStage stage) const
{
    // A stage without a sequence counts as already played, so callers that await it go straight
    // on.
    const auto found = boostedStageSequences.find(stage);
    if (found == boostedStageSequences.end())
        return Platform::Task<>::CompletedTask();
    return found->second.Run();
}

Platform::Task<> VotingNormalStage::Show(const RewardModel& reward, bool)
{
    ShowBoostedRewards(reward, giftView.Get(), boostedGiftView.Get());
    // Locked before the object appears, so a tap during the animation is not taken; ShowAsync
    // unlocks the buttons afterwards.
    EnableInput(false);
    GetGameObject().SetActive(true);
    return ShowAsync(Ref<VotingNormalStage>(*this), Run(VotingRewardStage::Show));
}

// Static and given a Ref rather than `this`, because the stage may be destroyed while the sequence
// is still running; the Ref is then empty and nothing is touched.
Platform::Task<> VotingNormalStage::ShowAsync(Ref<VotingNormalStage> self, Platform::Task<> shown)
{
    co_await shown;
    if (auto* stage = self.Get())
        stage->EnableInput(true);
}

Platform::Task<> VotingNormalStage::CollectRewards()
{
    return Run(VotingRewardStage::Collect);
}

Platform::Task<> VotingNormalStage::Hide()
{
    return HideAsync(Ref<VotingNormalStage>(*this), Run(VotingRewardStage::Hide));
}

Platform::Task<> VotingNormalStage::HideAsync(Ref<VotingNormalStage> self, Platform::Task<> hidden)
{
    co_await hidden;
    if (auto* stage = self.Get())
        stage->GetGameObject().SetActive(false);
}

// --- VotingAdsStage ---

void VotingAdsStage::Initialize()
{
    auto listeners = std::make_shared<ViewStages::ViewStageListeners>();
    if (auto* card = adsView.Get())
        listeners->push_back(Ref<ViewStages::IViewStageListener>(*card));
    listeners->push_back(Ref<ViewStages::IViewStageListener>(*this));
    for (auto* animations : {stageAnimations.Get(), boostedStageAnimations.Get()})
    {
        if (animations == nullptr)
            continue;
        animations->Initialize(listeners);
        animations->InitializeAllTween();
    }
}

const Presenters::Advertising::AdsPlacementInfo& VotingAdsStage::AdsPlacementInfo() const
{
    // Static, so that the reference returned without a card stays valid.
    static const Presenters::Advertising::AdsPlacementInfo none;
    auto* card = adsView.Get();
    return card != nullptr ? card->placementInfo : none;
}

ViewStages::ViewStageAnimations* VotingAdsStage::Current() const
{
    // Also reached when Show ran but no boosted animations were set.
    if (_currentStage == nullptr)
        throw Platform::InvalidOperationException("The voting video stage was not shown.");
    return _currentStage;
}

Platform::Task<> VotingAdsStage::Show(const RewardModel& reward, bool)
{
    _currentStage = boostedStageAnimations.Get();
    ShowBoostedRewards(reward, giftView.Get(), boostedGiftView.Get());
    auto* animations = Current();
    animations->ResetTweenBy(ViewStage::Show);
    return animations->Play(ViewStage::Show);
}

void VotingAdsStage::Start()
{
    GetGameObject().SetActive(false);
}

void VotingAdsStage::Subscribe()
{
    _reaction.Dispose();
    if (auto* card = adsView.Get())
        _reaction = card->ProceedReaction().Subscribe([this](const ReactionType& reaction) { OnReaction(reaction); });
}

void VotingAdsStage::Unsubscribe()
{
    _reaction.Dispose();
}

void VotingAdsStage::OnDestroy()
{
    _reaction.Dispose();
    // Whoever still waits is cancelled rather than left waiting for a stage that is gone.
    if (InputCompletionSource)
    {
        auto source = *InputCompletionSource;
        source.TrySetCanceled();
    }
}

void VotingAdsStage::OnReaction(ReactionType reaction)
{
    if (reaction == ReactionType::Collect)
        if (auto* card = adsView.Get())
            card->ShowAds();
    // A copy: the waiter resumes inside this call and lets the source go.
    if (InputCompletionSource)
    {
        auto source = *InputCompletionSource;
        source.TrySetResult(reaction);
    }
}

Platform::Task<VotingAdsStage::ReactionType> VotingAdsStage::WaitForReaction()
{
    InputCompletionSource.emplace();
    auto waited = InputCompletionSource->Task();
    // The lambda captures nothing: its closure is gone once this statement ends while the
    // coroutine lives on, so it takes what it needs as parameters, which the coroutine keeps.
    return [](Ref<VotingAdsStage> self, Platform::Task<ReactionType> waited) -> Platform::Task<ReactionType>
    {
        const ReactionType reaction = co_await waited;
        // Cleared before the result is returned, so a caller that at once waits again gets a new
        // source that is not wiped afterwards.
        if (auto* stage = self.Get())
            stage->InputCompletionSource.reset();
        co_return reaction;
    }(Ref<VotingAdsStage>(*this), std::move(waited));
}

Platform::Task<> VotingAdsStage::Collect()
{
    Unsubscribe();
    return Current()->Play(ViewStage::Collect);
}

Platform::Task<> VotingAdsStage::Hide()
{
    return Current()->Play(ViewStage::Hide);
}

} // namespace Drapo::PresentationLayer::Views::Voting
