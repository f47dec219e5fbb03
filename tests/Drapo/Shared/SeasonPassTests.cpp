// Season-pass, gift and voting replies: the computed start of the next voting period, records
// read through their constructors, and lists that stay empty rather than null.

#include <gtest/gtest.h>

#include "Drapo/Shared/Models/Rewards/Responses/DailyGiftResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/GetVotingResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/HolidayGiftModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/StarPassDataModel.h"
#include "Platform/Text/Json.h"

using namespace Drapo::Shared::Models::Rewards::Responses;
using namespace Platform;
using namespace Platform::Text;

namespace
{

TEST(Voting, TheNextPeriodStartsTwelveHoursLaterAndIsNeverRead)
{
    const char* text = "{\"votingPeriodStartDate\":\"2024-03-05T23:00:00+01:00\","
                       "\"NextVotingPeriodStart\":\"2000-01-01T00:00:00+00:00\"}";
    auto voting = Json::Deserialize<GetVotingResponse>(text);
    EXPECT_TRUE(
        voting.NextVotingPeriodStart().EqualsExact(DateTimeOffset(2024, 3, 6, 11, 0, 0, TimeSpan(1, 0, 0))));
    EXPECT_TRUE(voting.VotingPairs.empty());
    EXPECT_TRUE(voting.Requirements.empty());
    EXPECT_FALSE(voting.Reward.has_value());

    const std::string written = Json::Serialize(voting);
    EXPECT_EQ(
        written.substr(written.find("\"VotingPeriodStartDate\"")),
        "\"VotingPeriodStartDate\":\"2024-03-05T23:00:00+01:00\",\"Description\":null,\"Requirements\":[],"
        "\"NextVotingPeriodStart\":\"2024-03-06T11:00:00+01:00\"}");

    auto pairs = Json::Deserialize<GetVotingResponse>(
        "{\"VotingPairs\":[{\"secondLookUid\":\"0f8fad5b-d9cb-469f-a165-70867728950e\",\"id\":3}]}");
    ASSERT_EQ(pairs.VotingPairs.size(), 1u);
    EXPECT_EQ(pairs.VotingPairs[0].Id(), 3);
    EXPECT_TRUE(pairs.VotingPairs[0].FirstLookUid().IsEmpty());
    EXPECT_EQ(pairs.VotingPairs[0].SecondLookUid().ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
}

TEST(Gifts, ReadThroughTheirConstructorWithAbsentDatesKept)
{
    EXPECT_TRUE(Json::Deserialize<DailyGiftResponse>("{}").Gifts.empty());
    auto daily = Json::Deserialize<DailyGiftResponse>(
        "{\"gifts\":[{\"giftType\":2,\"rewards\":[{\"id\":1,\"currency\":0,\"currencyAmount\":5}]},"
        "{\"GiftType\":1,\"AvailableOn\":\"2024-03-06T00:00:00+00:00\"}]}");
    ASSERT_EQ(daily.Gifts.size(), 2u);
    EXPECT_EQ(daily.Gifts[0].GiftType(), GiftType::DailyWithSubscription);
    EXPECT_FALSE(daily.Gifts[0].AvailableOn().has_value());
    ASSERT_EQ(daily.Gifts[0].Rewards().size(), 1u);
    EXPECT_EQ(daily.Gifts[0].Rewards()[0].CurrencyAmount, 5);
    EXPECT_TRUE(daily.Gifts[1].AvailableOn().has_value());
    EXPECT_EQ(GetDescription(GiftType::DailyWithSubscription), "Daily with subscription");

    EXPECT_FALSE(HolidayGiftModel{}.Rewards.has_value());
    EXPECT_EQ(Json::Serialize(StarPassDataModel{}), "{\"Seasons\":null}");
    auto seasons = Json::Deserialize<StarPassDataModel>(
        "{\"Seasons\":[{\"Id\":4,\"Name\":\"Spring\",\"TranslatableName\":null,\"SeasonLevels\":[{\"Level\":"
        "1,"
        "\"LevelRewards\":[{\"IsFree\":true,\"Reward\":{\"Id\":2}}]}]}]}");
    ASSERT_TRUE(seasons.Seasons.has_value());
    const StarPassSeasonModel& spring = seasons.Seasons->front();
    EXPECT_FALSE(spring.TranslatableName.has_value());
    EXPECT_FALSE(spring.AverageStars.has_value());
    EXPECT_TRUE(spring.SeasonLevels[0].LevelRewards[0].IsFree);
    EXPECT_FALSE(spring.SeasonLevels[0].LevelRewards[0].UserStarPassRewardId.has_value());
}

} // namespace
