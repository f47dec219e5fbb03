// The gift dialog's model: the last place only with others in the group, and gifts only for the
// challenge's rewards still unclaimed, in the challenge's order.

#include "Services/ChallengeScreen/ChallengeReward/ChallengeRewardDialogModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Drapo::ApplicationLayer::ChallengeScreen::ChallengeReward::ChallengeRewardDialogModel;
using namespace Drapo::Shared::Models::Rewards::Responses;

RewardModel Reward(int id)
{
    RewardModel reward;
    reward.Id = id;
    return reward;
}

// Builds a reply whose challenge has the same three rewards each time; the caller varies the
// place, the number of others and the owned rewards, given as pairs of reward id and claimed flag.
UserChallengeResponse Response(int place, int others, std::vector<std::pair<int, bool>> owned)
{
    ChallengeModel challenge;
    challenge.Id = 31;
    std::vector<ChallengeRewardModel> rewards;
    // The ids run 3, 1, 2 and the star thresholds 4.0, 1.5, 2.5, so the list is sorted by neither.
    for (const auto& [id, stars] : std::vector<std::pair<int, double>>{{3, 4.0}, {1, 1.5}, {2, 2.5}})
    {
        ChallengeRewardModel reward;
        reward.Reward = Reward(id);
        reward.StarsThreshold = stars;
        rewards.push_back(reward);
    }
    challenge.Rewards = rewards;
    UserChallengeResultModel result;
    result.Place = place;
    result.Stars = 3.75;
    // Blank entries are enough, because these cases vary only how many others there are.
    result.RelatedUserChallengeResults = std::vector<RelatedUserChallengeResult>(static_cast<size_t>(others));
    std::vector<UserRewardModel> models;
    for (const auto& [rewardId, claimed] : owned)
    {
        UserRewardModel model;
        // The owned record's own id differs from the id of the reward inside it, 200 against 2, so
        // the two can't be mixed up unnoticed.
        model.Id = rewardId * 100;
        model.Claimed = claimed;
        model.Reward = Reward(rewardId);
        models.push_back(model);
    }
    result.UserRewardModels = models;
    return UserChallengeResponse(challenge, result, std::nullopt);
}

TEST(ChallengeRewardDialogModelTest, TheLastPlaceNeedsOthersAndGiftsAreTheUnclaimedInTheChallengesOrder)
{
    // Place 9 with 9 others is last, while with 8 it isn't. Place 0 with 0 others also has equal
    // numbers, but a player alone is not last.
    const struct
    {
        int place;
        int others;
        bool last;
    } places[] = {{9, 9, true}, {9, 8, false}, {0, 0, false}, {3, 9, false}};
    for (const auto& c : places)
    {
        SCOPED_TRACE(testing::Message() << "place " << c.place << " of " << c.others << " others");
        const ChallengeRewardDialogModel model(Response(c.place, c.others, {}));
        EXPECT_EQ(model.IsLastPlace(), c.last);
        EXPECT_EQ(model.Place(), c.place);
    }

    // Reward 3 is claimed and drops out; 1 and 2 remain. The owned list names 2 before 1, so
    // getting 1 first shows that the challenge's order decides.
    const ChallengeRewardDialogModel model(Response(2, 9, {{2, false}, {3, true}, {1, false}}));
    ASSERT_TRUE(model.GiftModels);
    ASSERT_EQ(model.GiftModels->size(), 2u);
    EXPECT_EQ((*model.GiftModels)[0].Reward.Id, 1);
    EXPECT_DOUBLE_EQ((*model.GiftModels)[0].Stars, 1.5);
    EXPECT_EQ((*model.GiftModels)[1].Reward.Id, 2);
    EXPECT_FLOAT_EQ(model.Stars(), 3.75f);

    // Without a result the gift list is absent, not empty, and the place falls back to 0.
    const ChallengeRewardDialogModel none(UserChallengeResponse(ChallengeModel{}, std::nullopt, std::nullopt));
    EXPECT_FALSE(none.GiftModels);
    EXPECT_EQ(none.Place(), 0);
}

} // namespace
