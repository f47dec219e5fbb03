// The two progress services turn a change of a value into the card's model: the closet value
// towards the next player level, the season stars within the levels they cross. Their installer
// binds each under its identifier.

#include "Platform/DI/DiContainer.h"
#include "Services/FloatNotifications/FloatNotificationInstaller.h"
#include "Services/FloatNotifications/LevelProgressNotificationService.h"
#include "Services/FloatNotifications/StarsProgressNotificationService.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/Levels/LevelFakes.h"

#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace
{

using namespace Drapo::ApplicationLayer::FloatNotifications;
using SeasonLevel = Drapo::Shared::Models::Rewards::Responses::StarPassSeasonLevelModel;

// The stars are a total from the start of the season, not a step from the level before: with 10
// and 20, the second bar runs from 10 to 20.
SeasonLevel Level(int level, int starsNeeded)
{
    SeasonLevel model;
    model.Level = level;
    model.StarsNeeded = starsNeeded;
    return model;
}

// The models a service raised.
std::vector<ProgressNotificationModel> Raised(IProgressNotificationService& service, float from, float to)
{
    std::vector<ProgressNotificationModel> raised;
    // The handler writes to the local list by reference, so the subscription has to end before
    // this function returns.
    auto listening = service.ShowValueCloseNotification([&raised](const ProgressNotificationModel& model)
                                                        { raised.push_back(model); });
    // The style is the closet's for both services. The stars service still raises its own style,
    // so it does not pass on the one it is given.
    service.ShowProgressNotification(from, to, ProgressStyle::ClosetValue);
    listening.Dispose();
    return raised;
}

TEST(LevelProgressNotificationServiceTest, TheFillRunsTowardsTheNextLevelAndStopsAtItsThreshold)
{
    auto profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    auto levels = std::make_shared<Support::Levels::FakeLevelTable>();
    // Each level maps to the closet value at which it begins: level 2 runs from 1000 up to 1800.
    levels->levels = {{1, {500, {}}}, {2, {1000, {}}}, {3, {1800, {}}}};
    LevelProgressNotificationService service(profile, levels);

    struct Case
    {
        const char* name;
        int level;
        float from;
        float to;
        LevelUpdateModel first;
    };
    const float top = static_cast<float>(INT_MAX);
    // The numbers are the fill's start and end, the bar's start and end, and the level ahead. At
    // level 1 a rise from 950 to 1100 stops at 1000 on a bar from 500 to 1000, heading for 2.
    const Case cases[] = {
        {"a rise across the level", 1, 950.0f, 1100.0f, {950.0f, 1000.0f, 500.0f, 1000.0f, 2.0f}},
        {"a rise within it", 2, 1100.0f, 1200.0f, {1100.0f, 1200.0f, 1000.0f, 1800.0f, 3.0f}},
        // Beyond the table both thresholds are the table's "never".
        {"the top of the table", 5, 9000.0f, 9500.0f, {9000.0f, 9500.0f, top, top, 6.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The level comes from the profile and is not worked out from the values: in the first
        // case it is still 1 though the new value is past level 2's threshold.
        profile->level = c.level;
        const auto raised = Raised(service, c.from, c.to);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0].FirstUpdate, c.first);
        // The closet card has a single fill; the part beyond the threshold, 1000 to 1100 in the
        // first case, is not reported as a second one.
        EXPECT_EQ(raised[0].LastUpdate, std::nullopt);
        EXPECT_EQ(raised[0].Style, ProgressStyle::ClosetValue);
    }
    // `Raised` has ended its subscription by now, so this call has no listener.
    EXPECT_NO_THROW(service.ShowProgressNotification(1.0f, 2.0f, ProgressStyle::ClosetValue))
        << "nobody listens";
}

TEST(StarsProgressNotificationServiceTest, TheFillsFollowTheFirstLevelNotReachedAndTheLastOneReached)
{
    auto starPass = std::make_shared<Support::Fakes::FakeStarPassService>();
    StarsProgressNotificationService service(starPass);
    const std::vector<SeasonLevel> season = {Level(1, 10), Level(2, 20), Level(3, 30)};

    struct Case
    {
        const char* name;
        float from;
        float to;
        std::optional<LevelUpdateModel> first;
        std::optional<LevelUpdateModel> last;
    };
    // The first fill belongs to the first level whose stars exceed the start. From 5 to 25 that is
    // level 1, filled from 5 to 10; the last level reached is 2, so the second fill runs from 20
    // to 25 on the bar up to 30. The label is the level after the one being filled, hence 4 for
    // the third and last level.
    const Case cases[] = {
        {"inside one level", 12.0f, 15.0f, LevelUpdateModel{12.0f, 15.0f, 10.0f, 20.0f, 3.0f}, std::nullopt},
        {"onto a level's stars", 15.0f, 20.0f, LevelUpdateModel{15.0f, 20.0f, 10.0f, 20.0f, 3.0f},
         std::nullopt},
        // The level between is not shown.
        {"across three levels", 5.0f, 25.0f, LevelUpdateModel{5.0f, 10.0f, 0.0f, 10.0f, 2.0f},
         LevelUpdateModel{20.0f, 25.0f, 20.0f, 30.0f, 4.0f}},
        {"beyond the last level", 25.0f, 40.0f, LevelUpdateModel{25.0f, 30.0f, 20.0f, 30.0f, 4.0f},
         std::nullopt},
        {"from beyond the last level", 30.0f, 35.0f, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        starPass->SetSeason(season);
        const auto raised = Raised(service, c.from, c.to);
        // Starting at or beyond the last level's stars raises no model at all, not one with an
        // empty fill.
        ASSERT_EQ(raised.size(), c.first ? 1u : 0u);
        // Nothing was raised in this case, so `raised[0]` must not be read.
        if (!c.first)
            continue;
        EXPECT_EQ(raised[0].FirstUpdate, *c.first);
        EXPECT_EQ(raised[0].LastUpdate, c.last);
        EXPECT_EQ(raised[0].Style, ProgressStyle::StarsValue);
    }

    // A level the map lacks starts its bar at 0 (the first) or at the first fill's end (the last).
    starPass->SetSeason(season);
    // Swapped for an empty map after the season is set. The upper ends, 20 and 30, still come out
    // right, so just the lower ends depend on the map.
    starPass->levelsMap = std::make_shared<const Support::Fakes::FakeStarPassService::LevelsMapType>();
    const auto raised = Raised(service, 12.0f, 25.0f);
    ASSERT_EQ(raised.size(), 1u);
    // With the map filled this bar would start at 10, as in the first case above; without level 1
    // in it the bar starts at 0. The second starts at 20, where this fill ends.
    EXPECT_EQ(raised[0].FirstUpdate, (LevelUpdateModel{12.0f, 20.0f, 0.0f, 20.0f, 3.0f}));
    EXPECT_EQ(raised[0].LastUpdate, (LevelUpdateModel{20.0f, 25.0f, 20.0f, 30.0f, 4.0f}));
}

// The two services share one interface, so the identifier alone decides which one a caller gets.
TEST(FloatNotificationInstallerTest, BindsEachServiceOnceUnderItsIdentifier)
{
    Platform::DI::DiContainer container;
    container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(
        std::make_shared<Support::Fakes::FakeUserProfile>());
    container.Bind<Drapo::ApplicationLayer::Levels::ILevelProgressionConfig>().FromInstance(
        std::make_shared<Support::Levels::FakeLevelTable>());
    container.Bind<Drapo::ApplicationLayer::StarPass::IStarPassService>().FromInstance(
        std::make_shared<Support::Fakes::FakeStarPassService>());
    container.Install<FloatNotificationInstaller>();

    auto level =
        container.Resolve<IProgressNotificationService>(IProgressNotificationService::LevelNotificationId);
    auto stars =
        container.Resolve<IProgressNotificationService>(IProgressNotificationService::StarsNotificationId);
    // The casts show which class stands behind each identifier, so swapped bindings would fail
    // here.
    EXPECT_NE(std::dynamic_pointer_cast<LevelProgressNotificationService>(level), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<StarsProgressNotificationService>(stars), nullptr);
    // Resolving again gives the same object, so listeners and callers that resolve separately meet
    // on one service.
    EXPECT_EQ(level, container.Resolve<IProgressNotificationService>(
                         IProgressNotificationService::LevelNotificationId));
    EXPECT_EQ(stars, container.Resolve<IProgressNotificationService>(
                         IProgressNotificationService::StarsNotificationId));
}

} // namespace
