// Reward preparation: hair rewards folded into their hair groups with the stars of the first hair
// of each group, everything else kept in its order, and a hair the catalogue lacks left out with
// a warning.

#include "Services/Cache/RewardConverterService.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/Cache/FakeCacheService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::Cache::RewardConverterService;
using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Rewards::Responses::RewardModel;
using Catalogue = Support::Fakes::FakeCacheService;

// Sets only the hair id, so the folded reward's empty Currency can be checked against a source
// that had none either.
RewardModel Hair(int id)
{
    RewardModel reward;
    reward.HairId = id;
    return reward;
}

class RewardConverterServiceTest : public testing::Test
{
protected:
    RewardConverterServiceTest()
    {
        // Group 30 holds hairs 301 to 303 and group 40 holds 401 alone. Hair 999 belongs to
        // neither, which the missing-hair test relies on.
        for (const auto& [group, hairs] : std::vector<std::pair<int, std::vector<int>>>{{30, {301, 302, 303}}, {40, {401}}})
        {
            Catalogue::HairGroupModel record;
            record.Id = group;
            std::vector<Catalogue::HairModel> models;
            for (int id : hairs)
            {
                Catalogue::HairModel hair;
                hair.Id = id;
                hair.HairGroupId = group;
                models.push_back(hair);
            }
            record.HairModels = models;
            catalogue->Add(record);
        }
    }

    // Declared before the converter, so it is constructed first and destroyed last.
    Support::LogCapture logs;
    std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
    RewardConverterService converter{catalogue, Platform::DefaultLoggerShared()};
};

TEST_F(RewardConverterServiceTest, HairFoldsIntoItsGroupsWithTheStarsOfEachGroupsFirstHair)
{
    RewardModel coins;
    coins.Currency = Currency::Coin;
    coins.CurrencyAmount = 40;
    // Hair 302 leads group 30 here although 301 comes first in the catalogue, so "first" means
    // first in the reward list. 302 becomes group 30 with 1.5 stars, the coins keep 2, 301 and 303
    // fold away with their 3 and 5, and 401 becomes group 40 with 4.
    const std::vector<RewardModel> rewards{Hair(302), coins, Hair(301), Hair(401), Hair(303)};
    const std::vector<double> stars{1.5, 2, 3, 4, 5};
    // The two nines are stale content that would show up in the result if the converter appended
    // without clearing.
    std::vector<double> newStars{9, 9};
    const auto prepared = converter.PrepareRewards(rewards, &stars, &newStars);

    ASSERT_EQ(prepared.size(), 3u);
    EXPECT_EQ(prepared[0].HairId, 30) << "the group's id, nothing else";
    EXPECT_FALSE(prepared[0].Currency);
    EXPECT_EQ(prepared[1].CurrencyAmount, 40);
    EXPECT_EQ(prepared[2].HairId, 40);
    EXPECT_EQ(newStars, (std::vector<double>{1.5, 2, 4})) << "cleared first, then one per kept reward";

    // newStars still holds three values from the first call, so finding it empty proves that it is
    // cleared even without input stars.
    const auto withoutStars = converter.PrepareRewards(rewards, nullptr, &newStars);
    EXPECT_EQ(withoutStars.size(), 3u);
    EXPECT_TRUE(newStars.empty()) << "no stars given, none produced";
}

TEST_F(RewardConverterServiceTest, AHairTheCatalogueLacksIsLeftOutWithAWarning)
{
    const std::vector<double> stars{1, 2};
    std::vector<double> newStars;
    const auto prepared = converter.PrepareRewards({Hair(999), Hair(401)}, &stars, &newStars);
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_EQ(prepared[0].HairId, 40);
    // Star 1 leaves together with hair 999. Pairing stars by output position would have given 401
    // the 1 instead of its own 2.
    EXPECT_EQ(newStars, std::vector<double>{2});
    const auto lines = logs.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Support::LoggedLine& line)
                            { return line.type == Platform::LogType::Warning && line.text.find("999") != std::string::npos; }),
              1);
}

} // namespace
