// Rewards, levels and streaks: the streak reward rule, the streak value record and the level
// checksum (golden texts written by hand, checksums by the command line's sha256sum).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Drapo/Shared/Models/Rewards/Responses/LevelModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/LevelUpdateEvent.h"
#include "Drapo/Shared/Models/Rewards/Responses/StreakRewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserStreakModel.h"
#include "Drapo/Shared/Services/Implementations/HashValidator.h"
#include "Platform/Text/Json.h"
#include "Support/Text/CultureScope.h"

using namespace Drapo::Shared::Models::Rewards::Responses;
using Drapo::Shared::Services::Implementations::HashValidator;
using namespace Platform;
using namespace Platform::Text;

namespace
{

// Checks which streak rule rewards a level, how a streak record compares and prints, and the JSON
// text, checksums and order of levels. Rule and RewardedId keep the streak cases short: one builds
// a rule with optional repeat and skip intervals, the other turns the rule that was found into its
// identifier. LevelTwo builds the level that the last test writes, hashes and sorts. The golden
// level text depends on member order, so reordering a record's members changes it.
StreakRewardModel
Rule(int id, int level, std::optional<int> repeat = std::nullopt, std::optional<int> skip = std::nullopt)
{
    StreakRewardModel rule;
    rule.Id = id;
    rule.StreakLevel = level;
    rule.RepeatLevelsInterval = repeat;
    rule.SkipRepeatLevelsInterval = skip;
    return rule;
}

std::optional<int> RewardedId(int level, const std::vector<StreakRewardModel>& rules)
{
    // The search returns a pointer into the given sequence, or null when no rule fits. It is read
    // before this function returns, while a list written in the caller's argument still exists.
    const StreakRewardModel* reward = StreakRewardModel::GetStreakReward(level, rules);
    return reward ? std::optional<int>(reward->Id) : std::nullopt;
}

TEST(StreakRewards, TheFirstRuleByIdThatRewardsTheLevel)
{
    // Rule 2 starts at level 1 and repeats every 2 levels: 1, 3, 5. Level 3 fits both rules and
    // goes to the lower identifier, level 5 fits rule 2 alone, and level 4 is 3 levels on, which 2
    // does not divide.
    const std::vector<StreakRewardModel> exactAndRepeat = {Rule(1, 3), Rule(2, 1, 2)};
    EXPECT_EQ(RewardedId(3, exactAndRepeat), 1);
    EXPECT_EQ(RewardedId(5, exactAndRepeat), 2);
    EXPECT_EQ(RewardedId(4, exactAndRepeat), std::nullopt);

    // The walk goes by identifier, not by level, and not by input order.
    EXPECT_EQ(RewardedId(5, {Rule(2, 5), Rule(1, 1, 1)}), 1);

    // In the first row the rule's own level 2 is rewarded although its difference of 0 is a
    // multiple of the skip. Level 10 is 8 levels on, which 2 divides and 6 does not. Levels below
    // the rule's own, here 0 and -2, get nothing.
    struct
    {
        StreakRewardModel Rule;
        std::vector<int> Rewarded;
        std::vector<int> NotRewarded;
    } rows[] = {
        {Rule(7, 2, 2, 6), {2, 4, 6, 10, 12, 16}, {1, 3, 8, 14, 0, -2}}, // 8 and 14 are 6 and 12 levels on
        {Rule(7, 2, 0), {2}, {3, 4, 6}},                                 // a repeat of 0 never repeats
        {Rule(7, 2, 1, 0), {2, 3, 4, 5}, {1}},                           // a skip of 0 never skips
        {Rule(7, 2, -3), {2, 5, 8}, {3, 4, 6, 7}},                       // -3 acts as 3
        {Rule(7, -2147483647 - 1, 1), {2147483647, 0}, {}},              // differences beyond 32 bits
    };
    // Each rule is tried alone, so the answer is 7 or nothing.
    for (const auto& row : rows)
    {
        for (int level : row.Rewarded)
            EXPECT_EQ(RewardedId(level, {row.Rule}), 7) << "level " << level;
        for (int level : row.NotRewarded)
            EXPECT_EQ(RewardedId(level, {row.Rule}), std::nullopt) << "level " << level;
    }

    EXPECT_EQ(RewardedId(1, {}), std::nullopt);
    // Equal identifiers keep their order in the sequence.
    const std::vector<StreakRewardModel> tied = {Rule(4, 3), Rule(4, 3), Rule(1, 9)};
    // The identifiers are equal, so only the address tells which element was chosen.
    EXPECT_EQ(StreakRewardModel::GetStreakReward(3, tied), &tied[0]);

    // Sequences of pointers are walked alike; a null element is the caller's error.
    std::vector<std::shared_ptr<StreakRewardModel>> shared = {
        std::make_shared<StreakRewardModel>(Rule(2, 5)), std::make_shared<StreakRewardModel>(Rule(1, 1, 1))};
    EXPECT_EQ(StreakRewardModel::GetStreakReward(5, shared), shared[1].get());
    // The null comes last and rule 1 already rewards level 5, yet the call must throw: a match
    // does not hide a null elsewhere in the sequence.
    shared.push_back(nullptr);
    EXPECT_THROW(StreakRewardModel::GetStreakReward(5, shared), ArgumentNullException);
}

TEST(StreakModel, ValueEqualityCopyAndTextForm)
{
    const DateTimeOffset utc(2024, 6, 1, 9, 0, 0, TimeSpan::Zero());
    // 12:00 at +03:00 is the same instant as 9:00 at +00:00, so the two records are equal and must
    // hash alike.
    const DateTimeOffset east(2024, 6, 1, 12, 0, 0, TimeSpan(3, 0, 0));
    const StreakModel a{4, utc};
    const StreakModel b{4, east};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<StreakModel>{}(a), std::hash<StreakModel>{}(b));
    EXPECT_NE(a, (StreakModel{4, std::nullopt}));
    EXPECT_NE(a, (StreakModel{5, utc}));
    EXPECT_NE(std::optional<StreakModel>(), a);
    StreakModel copy = a;
    EXPECT_EQ(copy, a);
    copy.StreakLevel = 9; // a copy is a record of its own
    EXPECT_NE(copy, a);
    EXPECT_EQ(a.StreakLevel, 4);

    // The date's text follows the current culture, so the culture is set before the ToString
    // checks.
    Support::ScopedCulture culture("en-US");
    EXPECT_EQ((StreakModel{4, std::nullopt}).ToString(),
              "StreakModel { StreakLevel = 4, WillBeBrokenAt =  }");
    // The offset shows in the text although equality ignores it.
    EXPECT_EQ(b.ToString(), "StreakModel { StreakLevel = 4, WillBeBrokenAt = 6/1/2024 12:00:00 PM +03:00 }");

    auto streaks = Json::Deserialize<UserStreakModel>("{\"currentStreak\":{\"streakLevel\":2}}");
    ASSERT_TRUE(streaks.CurrentStreak.has_value());
    EXPECT_EQ(streaks.CurrentStreak->StreakLevel, 2);
    EXPECT_FALSE(streaks.CurrentStreak->WillBeBrokenAt.has_value());
    EXPECT_FALSE(streaks.PreviousStreak.has_value());
}

// The two rewards fill different members: coins sets the currency and its amount, skirt sets the
// clothes and both flags. What each leaves unset appears as null or false in the golden text.
LevelModel LevelTwo()
{
    LevelRewardModel coins;
    coins.Id = 20;
    coins.RewardId = 5;
    coins.Reward.Edit().Id = 5;
    coins.Reward.Edit().Currency = Drapo::Shared::Models::Balance::Currency::Coin;
    coins.Reward.Edit().CurrencyAmount = 100;
    LevelRewardModel skirt;
    skirt.Id = 21;
    skirt.RewardId = 6;
    skirt.Obsolete = true;
    skirt.Reward.Edit().Id = 6;
    skirt.Reward.Edit().ClothesId = 1042;
    skirt.Reward.Edit().IsDraft = true;
    return LevelModel{2, 150, {coins, skirt}};
}

TEST(Levels, ChecksumsAndOrder)
{
    const char* text =
        R"({"Id":2,"Threshold":150,"LevelRewards":[{"Id":20,"RewardId":5,"Obsolete":false,"Reward":{"Id":5,)"
        R"("Currency":1,"CurrencyAmount":100,"ClothesId":null,"MakeupId":null,"HairId":null,"IsDraft":false,)"
        R"("StickerId":null,"StickerAmount":null,"TattooId":null}},{"Id":21,"RewardId":6,"Obsolete":true,)"
        R"("Reward":{"Id":6,"Currency":null,"CurrencyAmount":null,"ClothesId":1042,"MakeupId":null,"HairId":null,)"
        R"("IsDraft":true,"StickerId":null,"StickerAmount":null,"TattooId":null}}]})";
    // The text is compared as well as the checksum because a difference in it shows which member
    // changed, which a hash cannot.
    EXPECT_EQ(Json::Serialize(LevelTwo()), text);
    EXPECT_EQ(HashValidator::Hash(LevelTwo()),
              "022e35975c77d4e1c7dd9daa68710945d822a4e730723be18ecf66a2946b0626");

    std::vector<LevelModel> levels = {LevelModel{10, 900, Platform::EmptyValue}, LevelTwo()};
    // levels[0] is level 10 only until the sort below.
    EXPECT_EQ(HashValidator::Hash(levels[0]),
              "3dabf7bd67354da2714dd299ea5acb758130340d4e35e8de588c169ecbea851e");
    EXPECT_EQ(HashValidator().CalculateHash(levels),
              "08bb3b176557979226b720c06d001629bfaf3bcded5e7f8936fdea25698b8224");
    // std::sort needs a strict order, which CompareTo(b) < 0 gives; with <= 0, two equal levels
    // would each come before the other.
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    EXPECT_EQ(levels.front().Id, 2);

    // A level change is read through its constructor; members it lacks start empty.
    auto update =
        Json::Deserialize<LevelUpdateEvent>("{\"to\":3,\"userRewardModels\":[{\"id\":8,\"type\":2}]}");
    EXPECT_EQ(update.From, 0);
    EXPECT_EQ(update.To, 3);
    ASSERT_EQ(update.UserRewardModels.size(), 1u);
    EXPECT_EQ(update.UserRewardModels[0].Type, UserRewardType::Level);
}

} // namespace
