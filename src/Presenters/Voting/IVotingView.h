#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/VotingPairResponse.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/Advertising/AdsPlacementInfo.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::Voting
{

// The voting screen as its presenter drives it. The awaitable steps (the card's hiding, a pair's
// arrival, a verdict's animation, the reward flow) end as cancelled when `cancellation` is
// cancelled. Texts of the batch (the challenge's name, description and requirements) come as the
// server sent them: the view escapes them. Times are UTC; a countdown calls its `onCompletion`
// once when it reaches its end, and a new countdown of the same kind replaces the one before.
class IVotingView
{
public:
    using RewardModel = Shared::Models::Rewards::Responses::RewardModel;
    using VotingPairResponse = Shared::Models::Rewards::Responses::VotingPairResponse;

    virtual ~IVotingView() = default;

    // The placement of the screen's rewarded-video stage.
    virtual const Advertising::AdsPlacementInfo& AdsPlacementInfo() const = 0;
    // `boosted` is not used by the card.
    virtual void ShowChallengeCard(int resultChallengeId, const std::string& resultChallengeName,
                                   const std::vector<std::string>& requirements,
                                   const std::string& challengeDescription, bool boosted) = 0;
    virtual Platform::Task<> HideChallengeCard(Platform::CancellationToken cancellation) = 0;
    // Brings in the looks prepared for the pair at `index`.
    virtual Platform::Task<> ShowPair(int index, Platform::CancellationToken cancellation) = 0;
    virtual Platform::Task<> RunRewardFlow(Platform::CancellationToken cancellation) = 0;
    virtual Platform::Task<> AnimateWinner(bool skip, Platform::CancellationToken cancellation) = 0;
    // Loads a pair's two looks into the picture slots of `index`.
    virtual void PreparePair(int index, const VotingPairResponse& pair) = 0;
    // Moves the shown pair out.
    virtual void HidePreviousGirls() = 0;
    // One progress segment per pair.
    virtual void SetStoryItems(int pairsCount) = 0;
    // Fills the segment of the pair at `currentIndex` (the count itself: every segment done).
    virtual void ShowStory(int currentIndex) = 0;
    // The reward titles; none hides them.
    virtual void SetUpReward(const std::optional<RewardModel>& reward, bool boosted) = 0;
    virtual void SetUpTimer(Platform::DateTime startTime, Platform::DateTime endTime,
                            std::function<void()> onCompletion) = 0;
    // The limit panel with its countdown to the next voting period.
    virtual void ShowLimitReached(Platform::DateTime startTime, Platform::DateTime endTime,
                                  std::function<void()> onCompletion) = 0;
    // The no-voting panel.
    virtual void ShowError() = 0;
    virtual void HideLimitReached() = 0;
    virtual void ShowLoader() = 0;
    virtual void HideLoader() = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::Voting
