// The streak service over a start-up reply, the device's clock set by the test and the stored
// settings in a temporary folder.

#include "API/RecordingLog.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Services/Streaks/StreaksService.h"
#include "Services/Streaks/UpdateLocalUserStreakCommand.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{

using namespace Drapo::ApplicationLayer::Streaks;
using Drapo::Api::Rewards::StreakFutureRewardModel;
using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Rewards::Responses::RewardModel;
using Drapo::Shared::Models::Rewards::Responses::StreakModel;
using Drapo::Shared::Models::Rewards::Responses::StreakRewardModel;
using Drapo::Shared::Models::Rewards::Responses::UserStreakModel;
using Drapo::Shared::Models::Users::Responses::InitializationResponse;
using Platform::DateTime;
using Platform::DateTimeOffset;
using Platform::TimeSpan;
using Platform::Engine::PlayerPrefs;

// Builds a reward that carries a currency and an amount and leaves ClothesId unset. Describe tells
// the two kinds apart by whether Currency is set, so a reward from here prints as "5 Coin" and
// never as a dress.
RewardModel Coins(int amount)
{
    RewardModel reward;
    reward.Currency = Currency::Coin;
    reward.CurrencyAmount = amount;
    return reward;
}

RewardModel Diamonds(int amount)
{
    RewardModel reward;
    reward.Currency = Currency::Diamond;
    reward.CurrencyAmount = amount;
    return reward;
}

// A reward with no currency, the other kind that the table holds. Leaving Currency unset is what
// makes Describe print "dress 70" for Dress(70).
RewardModel Dress(int id)
{
    RewardModel reward;
    reward.ClothesId = id;
    return reward;
}

// Builds one row of the reward table. Without repeat, the reward belongs to its own level; with
// it, the reward comes back every repeat levels from there, and skip then takes out every skip-th
// level counted from the same start. Rule(2, 2, Coins(10), 2, 6) therefore pays at 2, 4, 6, 10 and
// 12 but not at 8 or 14.
StreakRewardModel Rule(int id, int level, RewardModel reward, std::optional<int> repeat = std::nullopt,
                       std::optional<int> skip = std::nullopt)
{
    StreakRewardModel rule;
    rule.Id = id;
    rule.StreakLevel = level;
    rule.Reward = std::move(reward);
    rule.RepeatLevelsInterval = repeat;
    rule.SkipRepeatLevelsInterval = skip;
    return rule;
}

// What a group holds, in a form a failure prints: "30 Coin", "5 Diamond", "dress 7".
std::vector<std::string> Describe(const StreakFutureRewardModel& group)
{
    std::vector<std::string> text;
    // The texts keep the order of the group's rewards, so comparisons against this result check
    // the order as well as the content. A missing amount or clothes id prints as 0 instead of
    // throwing.
    for (const RewardModel& reward : group.Rewards)
        if (reward.Currency)
            text.push_back(std::to_string(reward.CurrencyAmount.value_or(0)) + " " +
                           std::string(Platform::Text::EnumToString(*reward.Currency)));
        else
            text.push_back("dress " + std::to_string(reward.ClothesId.value_or(0)));
    return text;
}

// Each test gets its own service, clock, settings folder and log. The members are built in the
// order they are declared, and that order matters: the scoped clock needs the clock, and the
// service needs the remotes and the log.
class StreaksServiceTest : public testing::Test
{
protected:
    // The body runs after the members are built, so the temporary folder already exists when the
    // settings are opened in it.
    StreaksServiceTest() { PlayerPrefs::Open(folder.Path()); }
    // Closing in the destructor's body comes before the members are destroyed, so the settings are
    // closed while their folder is still there.
    ~StreaksServiceTest() override { PlayerPrefs::Close(); }

    // Feeds the service a start-up reply. The user streak is present in it even when current is
    // left out; only its CurrentStreak is then empty, which differs from the null UserStreak that
    // the null-table test sends. A test may call this repeatedly, and the later table and streak
    // replace the earlier ones.
    void Initialize(std::vector<StreakRewardModel> rewards, std::optional<StreakModel> current = std::nullopt)
    {
        InitializationResponse response;
        response.StreaksRewards = std::move(rewards);
        UserStreakModel streak;
        streak.CurrentStreak = current;
        response.UserStreak = streak;
        service.Initialize(response);
    }

    // Changes the configuration through the object the service already shares, so it takes effect
    // on a service that has been built and initialized.
    void Intervals(std::vector<int> intervals) { remotes->UpdateModel(StreakRewardConfig{std::move(intervals)}); }

    // Turns the coming groups into texts. When availableIn is given, one entry is appended per
    // group, so both lists line up by index; the caller passes an empty vector, because nothing is
    // cleared here.
    std::vector<std::vector<std::string>> Groups(int level, std::vector<std::optional<int>>* availableIn = nullptr)
    {
        std::vector<std::vector<std::string>> described;
        for (const auto& group : service.GetFutureRewards(level))
        {
            described.push_back(Describe(group));
            if (availableIn)
                availableIn->push_back(group.AvailableIn);
        }
        return described;
    }

    // The fixed start moment. It stays put while the clock is advanced, so tests can write break
    // times relative to it.
    const DateTime now = DateTime(2026, 12, 29, 10, 0, 0, Platform::DateTimeKind::Utc);
    std::shared_ptr<Platform::Engine::VirtualWallClock> clock = std::make_shared<Platform::Engine::VirtualWallClock>(now);
    Support::ScopedWallClock scopedClock{clock};
    Support::TempFolder folder;
    // The first of the pair is what a test reads the recorded messages from; the second is the
    // logger handed to the service.
    std::pair<std::shared_ptr<ServiceTests::RecordingLog>, std::shared_ptr<Platform::ILogger>> log =
        ServiceTests::RecordingLog::Make();
    std::shared_ptr<StreakRemotesService> remotes = std::make_shared<StreakRemotesService>();
    StreaksService service{remotes, log.second};
};

TEST_F(StreaksServiceTest, TheTimeOutAndTheTimeLeftReadTheDevicesClock)
{
    struct Case
    {
        const char* name;
        std::optional<StreakModel> current;
        bool timedOut;
        std::optional<TimeSpan> left;
    };
    // The moment is built from a UTC time, so it compares directly with the device's clock. The
    // first row pins the boundary: a break equal to the present counts as timed out, and there is
    // no time left instead of a zero span.
    const DateTimeOffset at(now);
    const Case cases[] = {
        {"breaks now", StreakModel{4, at}, true, std::nullopt},
        {"broke a second ago", StreakModel{4, at - TimeSpan::FromSeconds(1)}, true, std::nullopt},
        {"breaks in a minute", StreakModel{4, at + TimeSpan::FromMinutes(1)}, false, TimeSpan::FromMinutes(1)},
        {"no break moment", StreakModel{4, std::nullopt}, false, std::nullopt},
        {"no current streak", std::nullopt, false, std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Initialize({}, c.current);
        EXPECT_EQ(service.CurrentStreakTimedOut(), c.timedOut);
        EXPECT_EQ(service.CurrentStreakTimeLeft(), c.left);
    }
    // The last row of the table left no current streak, so a running one is set again. Moving the
    // clock by exactly the remaining minute must flip the answer without another Initialize, which
    // shows that the service compares with the clock at the time of the call.
    Initialize({}, StreakModel{4, at + TimeSpan::FromMinutes(1)});
    clock->Advance(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(service.CurrentStreakTimedOut()) << "the device's clock reached the break";
}

TEST_F(StreaksServiceTest, AnUpdateWithTheHeldRecordRaisesNothingAndANullOneKeepsIt)
{
    // Subscribing comes before the first update so that the count covers every event. The count is
    // 1 after one update, so the subscription itself delivers nothing.
    int raised = 0;
    auto subscription = service.OnStreaksUpdated().Subscribe([&](const Platform::Unit&) { ++raised; });
    EXPECT_EQ(service.LocalUserStreak(), nullptr);
    auto first = std::make_shared<const UserStreakModel>(UserStreakModel{StreakModel{2, std::nullopt}, std::nullopt});
    service.UpdateLocalStreak(first);
    EXPECT_EQ(raised, 1);
    service.UpdateLocalStreak(first);
    EXPECT_EQ(raised, 1) << "the same record";
    // A null update is still announced, taking the count from 1 to 2, yet the held record stays
    // the same object. Listeners must therefore not take an event as proof that the record
    // changed.
    service.UpdateLocalStreak(nullptr);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(service.LocalUserStreak(), first);
    subscription.Dispose();
}

TEST_F(StreaksServiceTest, EachLevelTakesThePlacedRewardElseTheRepeatThatReachesIt)
{
    // A plain level 1, coins from 2 every 2 levels except every 6th, diamonds at 3 and every 4
    // after, a dress at 7 (a lower id than the diamonds': it goes first).
    Initialize({Rule(0, 7, Dress(70)), Rule(1, 1, Coins(5)), Rule(2, 2, Coins(10), 2, 6), Rule(3, 3, Diamonds(1), 4)});
    // Level 2 pays although it is the start from which the skips are counted. Level 8 is the first
    // skipped one, 8 - 2 = 6, and 14 the next, 14 - 2 = 12. Level 7 is reached by the diamonds
    // too, 3 + 4, but the dress placed there wins; at 11 the diamonds return.
    const std::pair<int, std::optional<std::string>> expected[] = {
        {0, std::nullopt},     {1, "5 Coin"},      {2, "10 Coin"},    {3, "1 Diamond"}, {4, "10 Coin"},
        {5, std::nullopt},     {6, "10 Coin"},     {7, "dress 70"},   {8, std::nullopt}, {9, std::nullopt},
        {10, "10 Coin"},       {11, "1 Diamond"},  {12, "10 Coin"},   {14, std::nullopt},
    };
    for (const auto& [level, reward] : expected)
    {
        SCOPED_TRACE(level);
        auto found = service.GetRewardForLevel(level);
        // The assertion compares presence first, so a level that should give nothing fails clearly
        // when it gives something, and the reward is read only when there is one.
        ASSERT_EQ(found != nullptr, reward.has_value());
        if (found)
        {
            // Wraps the single reward in a group so that Describe can be reused; the group has one
            // entry, which makes front() valid.
            EXPECT_EQ(Describe({{*found}, std::nullopt}).front(), *reward);
        }
    }
}

// Two rewards of one id: the first is kept with a warning, the table and the streak still taken.
TEST_F(StreaksServiceTest, ARepeatedRewardIdKeepsTheFirstRewardAndStillTakesTheStreak)
{
    int raised = 0;
    auto subscription = service.OnStreaksUpdated().Subscribe([&](const Platform::Unit&) { ++raised; });
    // Id 1 appears at level 2 with coins and at level 5 with diamonds. Level 5 stays in the table,
    // but its reward is looked up by id and so gives the 10 coins of the first row.
    Initialize({Rule(1, 2, Coins(10)), Rule(1, 5, Diamonds(3)), Rule(2, 4, Dress(9))}, StreakModel{3, std::nullopt});
    ASSERT_NE(service.LocalUserStreak(), nullptr);
    EXPECT_EQ(service.LocalUserStreak()->CurrentStreak->StreakLevel, 3);
    EXPECT_EQ(raised, 1);
    ASSERT_NE(service.GetRewardForLevel(4), nullptr);
    EXPECT_EQ(service.GetRewardForLevel(4)->ClothesId, 9);
    ASSERT_NE(service.GetRewardForLevel(5), nullptr);
    EXPECT_EQ(service.GetRewardForLevel(5)->CurrencyAmount, 10) << "the id's first reward";
    // The size is asserted before index 0 is read, and the whole log is printed on failure.
    // Exactly one warning is expected for the one repeated row.
    ASSERT_EQ(log.first->Of("Warning").size(), 1u) << log.first->Text();
    EXPECT_NE(log.first->Of("Warning")[0].find("Streak reward 1 is repeated"), std::string::npos);
    subscription.Dispose();
}

TEST_F(StreaksServiceTest, ANullTableOrStreakGivesNoRewardAndNoStreak)
{
    InitializationResponse response;
    // An explicit null, as opposed to an empty list. The service must take both nulls without
    // throwing and answer as if it had no table and no streak.
    response.StreaksRewards = Platform::Nullable<std::vector<StreakRewardModel>>();
    response.UserStreak = Platform::Nullable<UserStreakModel>();
    service.Initialize(response);
    EXPECT_EQ(service.LocalUserStreak(), nullptr);
    EXPECT_EQ(service.GetRewardForLevel(1), nullptr);
    // With an interval of 3 and nothing to fill it, the search has to end by itself. The result is
    // one group with no rewards, not an empty list of groups.
    Intervals({3});
    EXPECT_EQ(Groups(1), (std::vector<std::vector<std::string>>{{}})) << "one empty group, at once";
}

TEST_F(StreaksServiceTest, TheComingRewardsAreGroupedByTheConfiguredIntervals)
{
    struct Case
    {
        const char* name;
        std::vector<StreakRewardModel> table;
        std::vector<int> intervals;
        int level;
        std::vector<std::vector<std::string>> groups;
        std::vector<std::optional<int>> availableIn;
    };
    // An interval counts rewards, not levels, and AvailableIn counts levels with the starting one
    // as 1. In the last case, from level 3, the first group takes the coins at 3 and 5, so it is
    // available in 5 - 3 + 1 = 3. The second takes 7 and 9, finds no diamonds, and stops after 11,
    // which gives 3 coins and 11 - 3 + 1 = 9.
    const Case cases[] = {
        // Levels 1, 2, 3 fill the first group; 4 and 5 are coins, so the second goes on to the
        // diamonds at 6.
        {"[3, 2]: the second waits for diamonds",
         {Rule(1, 6, Diamonds(2), 6), Rule(2, 3, Dress(3)), Rule(3, 1, Coins(1), 1)},
         {3, 2}, 1,
         {{"2 Coin", "dress 3"}, {"2 Coin", "2 Diamond"}},
         {3, 6}},
        {"[3, 2] from level 4: the count starts at the level",
         {Rule(1, 6, Diamonds(2), 6), Rule(2, 3, Dress(3)), Rule(3, 1, Coins(1), 1)},
         {3, 2}, 4,
         {{"2 Coin", "2 Diamond"}, {"5 Coin", "2 Diamond"}},
         {3, 9}},
        {"a first interval 0: an empty group without AvailableIn",
         {Rule(1, 3, Diamonds(2), 3), Rule(2, 1, Coins(1), 1)},
         {0, 1}, 1,
         {{}, {"2 Coin", "2 Diamond"}},
         {std::nullopt, 3}},
        {"a later interval 0 still takes up to a diamond",
         {Rule(1, 4, Diamonds(2), 4), Rule(2, 1, Coins(1), 1)},
         {1, 0}, 1,
         {{"1 Coin"}, {"2 Coin", "2 Diamond"}},
         {1, 4}},
        {"no reward above the table: each group ends with what it holds",
         {Rule(1, 2, Coins(10)), Rule(2, 3, Dress(4))},
         {3, 2, 1}, 1,
         {{"10 Coin", "dress 4"}, {}, {}},
         {3, std::nullopt, std::nullopt}},
        {"repeating coins, never diamonds: the later groups stop one period past",
         {Rule(1, 1, Coins(1), 2), Rule(2, 2, Diamonds(5))},
         {2, 2}, 3,
         {{"2 Coin"}, {"3 Coin"}},
         {3, 9}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Table and intervals are both replaced for every case, so no case depends on the one
        // before it.
        Initialize(c.table);
        Intervals(c.intervals);
        std::vector<std::optional<int>> availableIn;
        EXPECT_EQ(Groups(c.level, &availableIn), c.groups);
        EXPECT_EQ(availableIn, c.availableIn);
    }
    // An empty configuration gives no groups at all, unlike an interval of 0, which still yields a
    // group. The second service has never received a configuration and must answer the same way,
    // here with a null logger.
    remotes->UpdateModel({});
    EXPECT_TRUE(Groups(1).empty()) << "no intervals";
    StreaksService unconfigured{std::make_shared<StreakRemotesService>(), nullptr};
    EXPECT_TRUE(unconfigured.GetFutureRewards(1).empty()) << "no configuration";
}

TEST(StreakFutureRewardModelTest, CollapsingSumsCoinsThenDiamondsThenKeepsTheItems)
{
    RewardModel key;
    key.Currency = Currency::Key;
    key.CurrencyAmount = 2;
    RewardModel noAmount;
    noAmount.Currency = Currency::Coin;
    // The piles add up across the list: 10 + 20 coins, with the missing amount counted as 0, then
    // 5 diamonds. The keys are in neither pile and are dropped from the result, while the dresses
    // keep their own order behind the currencies.
    StreakFutureRewardModel group{{Coins(10), Dress(7), Coins(20), key, noAmount, Diamonds(5), Dress(8)}, 4};
    EXPECT_EQ(Describe(group.CollapseRewards()),
              (std::vector<std::string>{"30 Coin", "5 Diamond", "dress 7", "dress 8"}));
    EXPECT_EQ(group.AvailableIn, 4);
    StreakFutureRewardModel zero{{noAmount, Dress(1)}, 2};
    EXPECT_EQ(Describe(zero.CollapseRewards()), std::vector<std::string>{"dress 1"}) << "no pile of 0 coins";
}

TEST_F(StreaksServiceTest, TheBrokenFlagIsReadAbsentAsBrokenAndStoredAfterEverySubmission)
{
    EXPECT_TRUE(service.CachedBrokenStatus()) << "absent";
    // The command wants a shared pointer, but the service is a member of the fixture. The empty
    // deleter keeps the pointer from destroying an object it doesn't own.
    UpdateLocalUserStreakCommand command(std::shared_ptr<Drapo::Api::Rewards::IStreaksService>(
        &service, [](Drapo::Api::Rewards::IStreaksService*) {}));
    // The break lies 48 hours ahead, so the submission stores 0, meaning not broken. Advancing by
    // 49 hours puts the clock an hour past it, and the next CacheBrokenStatus stores 1.
    auto alive = std::make_shared<const UserStreakModel>(
        UserStreakModel{StreakModel{2, DateTimeOffset(now) + TimeSpan::FromHours(48)}, std::nullopt});
    command.Execute(alive);
    EXPECT_EQ(service.LocalUserStreak(), alive);
    EXPECT_EQ(PlayerPrefs::TryGetInt(StreaksService::BrokenStatusKey), 0);
    EXPECT_FALSE(service.CachedBrokenStatus());
    clock->Advance(TimeSpan::FromHours(49));
    service.CacheBrokenStatus();
    EXPECT_EQ(PlayerPrefs::TryGetInt(StreaksService::BrokenStatusKey), 1);
    EXPECT_TRUE(service.CachedBrokenStatus());
    // Only a stored 0 reads as not broken; a missing value and an unexpected one such as 7 both
    // read as broken.
    PlayerPrefs::SetInt(StreaksService::BrokenStatusKey, 7);
    EXPECT_TRUE(service.CachedBrokenStatus()) << "anything but 0";
}

} // namespace
