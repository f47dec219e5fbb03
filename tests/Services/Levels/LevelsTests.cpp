// Levels: the level a closet value gives from the server's table, the queue of reached levels
// shown one at a time (suppression holding back only the automatic show), the social-save
// prompt on its specific and periodic levels, the claim of a level's unclaimed rewards, and the
// order of the chain that ends a results collection.

#include "API/RecordingLog.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Platform/Core/Exceptions.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/TaskObservable.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/Levels/FinalizeResultCollectionCommand.h"
#include "Services/Levels/LevelProgressionConfig.h"
#include "Services/Levels/LevelUpCommands.h"
#include "Services/Levels/LevelUpService.h"
#include "Services/Levels/TryClaimLevelRewardsCommand.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "User/UserTestSupport.h"
#include "Services/User/UserProfile.h"

#include <climits>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Drapo::ApplicationLayer;
using namespace Drapo::Shared::Models;
using Drapo::ApplicationLayer::Levels::LevelUpService;
using Rewards::Responses::UserRewardModel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// An in-memory level table. ClearData swaps in a new map instead of emptying the old one, so a
// reader sees the change only if it asks Cache() again; a pointer copied earlier still holds the
// old levels.
class FakeLevelsData final : public Cache::ILevelsData
{
public:
    using Map = Cache::CatalogueMap<int, Rewards::Responses::LevelModel>;

    // Adding an id a second time replaces its level. Each reward id is written both to the level
    // reward and to the reward inside it.
    void Add(int id, int threshold, std::vector<int> rewardIds = {})
    {
        auto model = std::make_shared<Rewards::Responses::LevelModel>();
        model->Id = id;
        model->Threshold = threshold;
        for (int rewardId : rewardIds)
        {
            Rewards::Responses::LevelRewardModel reward;
            reward.Id = rewardId;
            reward.Reward.Edit().Id = rewardId;
            model->LevelRewards.Edit().push_back(reward);
        }
        (*_cache)[id] = model;
    }

    std::optional<Platform::DateTimeOffset> SaveTime() const override { return std::nullopt; }
    const std::shared_ptr<Map>& Cache() const override { return _cache; }
    bool SavingActive() const override { return false; }
    void InitializeCache() override {}
    void MergeData(const Map&) override {}
    void ClearData() override { _cache = std::make_shared<Map>(); }

private:
    std::shared_ptr<Map> _cache = std::make_shared<Map>();
};

TEST(LevelProgressionConfigTest, FindsTheLevelOfAClosetValueAndAnswersMissingLevels)
{
    auto levels = std::make_shared<FakeLevelsData>();
    // Out of id order in the set: the search orders by id.
    levels->Add(3, 250);
    levels->Add(1, 0);
    levels->Add(2, 100, {21, 22});
    Levels::LevelProgressionConfig config(levels);
    EXPECT_EQ(config.TotalLevels(), 2);
    // The level with the highest id is not counted: ids 1 to 3 give a total of 2. A value of 249
    // is below the threshold of 250 and gives level 2, and 250 or 100000 still give 2 because the
    // answer stops at the total.
    const std::vector<std::pair<int, int>> cases{{0, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 2}, {100000, 2}};
    for (const auto& [closetValue, level] : cases)
        EXPECT_EQ(config.FindLevel(closetValue), level) << "closet value " << closetValue;
    EXPECT_EQ(config.GetNeededValuePerLevel(2), 100);
    // A level that is not in the table needs INT_MAX, which keeps it out of reach, and its rewards
    // are null, not an empty list.
    EXPECT_EQ(config.GetNeededValuePerLevel(4), INT_MAX);
    EXPECT_TRUE(config.GetRewards(4).IsNull());
    ASSERT_EQ(config.GetRewards(2).Get().size(), 2u);
    EXPECT_EQ(config.GetRewards(2).Get()[1].Id, 22);

    levels->ClearData();
    // With an empty table both the total and the search answer -1, so a caller cannot take the
    // result for a real level without checking it.
    EXPECT_EQ(config.TotalLevels(), -1);
    EXPECT_EQ(config.FindLevel(50), -1);
}

// Hands out a reference to a public member, so a test can change the configuration after the
// service has been built and the service meets the new values the next time it asks.
class FakeSettings final : public AccountProgress::IAccountProgressSettings
{
public:
    const AccountProgress::AccountProgressRemoteConfig& Configuration() const override { return config; }
    void DumpToLogIfTesting() override {}
    AccountProgress::AccountProgressRemoteConfig config;
};

// Counts the saves made after an achievement, which is how the tests see that the save prompt was
// reached. The other calls finish at once and leave no trace.
class FakeAccountProgress final : public Drapo::Client::IAccountProgress
{
public:
    Platform::Task<> Boot(Users::Bidirectional::DeviceType, Common::Bidirectional::DeviceTypes) override { co_return; }
    Platform::Task<> ConnectProgressAfterTutorial(Common::Bidirectional::DeviceTypes) override { co_return; }
    Platform::Task<> SaveProgressAfterAchievement() override
    {
        ++saves;
        co_return;
    }
    Platform::Task<> DeleteAccount() override { co_return; }
    Platform::Task<bool> LoadProgress(std::string, Common::Bidirectional::DeviceTypes) override { co_return false; }
    Platform::Task<bool> SaveProgress(std::string) override { co_return false; }
    int saves = 0;
};

class LevelUpServiceTest : public Support::StoredSettingsTest
{
protected:
    // The subscription is made before a test body runs, so raised holds the levels shown from the
    // very start of the test.
    LevelUpServiceTest()
    {
        profile->Construct(storage, std::make_shared<Support::RecordingCrashlyticsLogger>());
        profile->UpdateInfo(Users::Responses::FullUserDetailsResponse(7, false));
        subscriptions.Add(service->LevelUp().Subscribe([this](const UserServices::LevelChange& change)
                                                       { raised.push_back(change.Level); }));
    }
    // The handler writes to raised, which is declared after subscriptions and therefore destroyed
    // before it. Disposing here ends the subscription while both still exist.
    ~LevelUpServiceTest() override { subscriptions.Dispose(); }

    // Takes pairs of reward id and claimed flag. The method shares its name with the Rewards scope
    // used in ReachLevel; that still compiles because a name in front of :: is looked up among
    // namespaces and types, not functions.
    static Platform::Nullable<std::vector<UserRewardModel>> Rewards(std::vector<std::pair<int, bool>> rewards)
    {
        std::vector<UserRewardModel> models;
        for (const auto& [id, claimed] : rewards)
        {
            UserRewardModel model;
            model.Id = id;
            model.Claimed = claimed;
            models.push_back(model);
        }
        return models;
    }

    // Moves the profile to the level before queueing it, because the save prompt looks at the
    // profile's level and not at the number passed to the removal. Queueing alone would leave the
    // profile where it was.
    void ReachLevel(int level)
    {
        profile->IncreaseLevel(Rewards::Responses::LevelUpdateEvent(level - 1, level, {}));
        service->AddNewLevel(level, {});
    }

    std::shared_ptr<ServiceTests::RecordingLog> log = std::make_shared<ServiceTests::RecordingLog>();
    std::shared_ptr<Platform::ILogger> logger = std::make_shared<Platform::Logger>(log);
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents = std::make_shared<Support::FakeTutorialEvents>();
    std::shared_ptr<UserServices::UserProfile> profile = std::make_shared<UserServices::UserProfile>();
    std::shared_ptr<FakeAccountProgress> accountProgress = std::make_shared<FakeAccountProgress>();
    // Built from the members above, so it has to stay below them: members are initialised in the
    // order of their declaration.
    std::shared_ptr<LevelUpService> service =
        std::make_shared<LevelUpService>(settings, tutorialEvents, profile, accountProgress, logger);
    Platform::Rx::CompositeDisposable subscriptions;
    std::vector<int> raised;
};

TEST_F(LevelUpServiceTest, ShowsOnePendingLevelAtATimeAndTheNextAtOnceWhenTheFirstIsRemoved)
{
    service->AddNewLevel(5, Rewards({{51, false}}));
    service->AddNewLevel(6, Rewards({{61, false}}));
    EXPECT_THAT(raised, IsEmpty()) << "queueing shows nothing";
    service->TryShowLevelUp();
    // The second call changes nothing, because level 5 has been shown and not yet removed. Level 6
    // is raised from inside RemoveClaimedReward(5), without another call to show it.
    service->TryShowLevelUp();
    EXPECT_THAT(raised, ElementsAre(5));
    service->RemoveClaimedReward(5);
    EXPECT_THAT(raised, ElementsAre(5, 6));
    EXPECT_EQ(tutorialEvents->levelUpCollects, 1);
    service->RemoveClaimedReward(6);
    service->TryShowLevelUp();
    EXPECT_THAT(raised, ElementsAre(5, 6)) << "nothing left";
}

TEST_F(LevelUpServiceTest, SuppressionHoldsBackOnlyTheAutomaticShow)
{
    service->AddNewLevel(2, {});
    Levels::EnableLevelUpSuppress enable(service);
    auto enabled = enable.Execute({}).Subscribe([](const Platform::Unit&) {});
    EXPECT_TRUE(service->SuppressAutoLevelUp());
    // The same pending level is tried in two ways: the automatic call leaves raised empty, and the
    // explicit command below then shows level 2 although suppression is still on.
    service->TryAutoLevelUp();
    EXPECT_THAT(raised, IsEmpty());
    Levels::TryShowLevelUpReward show(service);
    auto shown = show.Execute({}).Subscribe([](const Platform::Unit&) {});
    EXPECT_THAT(raised, ElementsAre(2));

    // A level that has been shown blocks the next one until it is removed, so level 2 must go
    // before level 3 can prove that the automatic show works again.
    service->RemoveClaimedReward(2);
    service->AddNewLevel(3, {});
    Levels::DisableLevelUpSuppress disable(service);
    auto disabled = disable.Execute({}).Subscribe([](const Platform::Unit&) {});
    service->TryAutoLevelUp();
    EXPECT_THAT(raised, ElementsAre(2, 3));
    enabled.Dispose();
    shown.Dispose();
    disabled.Dispose();
}

TEST_F(LevelUpServiceTest, ALevelAlreadyPendingKeepsItsFirstEntry)
{
    std::vector<int> rewardIds;
    // Runs beside the fixture's own subscription to record rewards instead of levels. It captures
    // a local by reference, so it is disposed before the test returns.
    auto subscription = service->LevelUp().Subscribe(
        [&](const UserServices::LevelChange& change) { rewardIds.push_back(change.Rewards.Get().front().Id); });
    service->AddNewLevel(4, Rewards({{41, false}}));
    service->AddNewLevel(4, Rewards({{42, false}}));
    service->TryShowLevelUp();
    // Had the second entry been queued, this removal would show it and add 42. The list staying at
    // 41 proves that the duplicate was dropped and not just delayed.
    service->RemoveClaimedReward(4);
    EXPECT_THAT(rewardIds, ElementsAre(41));
    EXPECT_THAT(log->Lines(), ElementsAre("Warning: LevelUpService: Level 4 is already pending, ignoring"));
    subscription.Dispose();
}

// On the player's level at the removal, with the default settings (on, [3, 6], step 2) changed
// one member at a time.
TEST_F(LevelUpServiceTest, OffersSavingProgressOnTheSpecificAndPeriodicLevels)
{
    struct Case
    {
        const char* name;
        bool enabled;
        std::vector<int32_t> levels;
        int32_t step;
        std::vector<int> prompted; // among levels 2 to 11
    };
    // Past the last specific level, a level is prompted when its distance from that level divides
    // by the step. With 6 and step 2 these are 8 and 10; with step -3 the distance 3 gives level
    // 9, so the sign of the step does not matter. A step of 0 must not be divided by and leaves
    // the specific levels alone. Without specific levels there is no starting point, and nothing
    // is prompted.
    const std::vector<Case> cases{
        {"defaults", true, {3, 6}, 2, {3, 6, 8, 10}},
        {"step 0", true, {3, 6}, 0, {3, 6}},
        {"step -1", true, {3, 6}, -1, {3, 6, 7, 8, 9, 10, 11}},
        {"step -3", true, {3, 6}, -3, {3, 6, 9}},
        {"no levels", true, {}, 2, {}},
        {"off", false, {3, 6}, 2, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        settings->config.ConnectToSocialProgressOnLevelUp = {c.enabled, c.levels, c.step};
        std::vector<int> prompted;
        // Each level is queued, shown and removed before the next, so the queue is empty when a
        // new case begins. The profile ends a case on level 11 and starts the next with an event
        // from 1 to 2.
        for (int level = 2; level <= 11; ++level)
        {
            // The counter runs on across levels and cases, so a prompt is recognised by its growth
            // during this one level.
            const int before = accountProgress->saves;
            ReachLevel(level);
            service->TryShowLevelUp();
            service->RemoveClaimedReward(level);
            if (accountProgress->saves > before)
                prompted.push_back(level);
        }
        EXPECT_EQ(prompted, c.prompted);
    }
}

TEST_F(LevelUpServiceTest, FinalizingAResultsCollectionShowsTheLevelThenCompletesTheStepAndLogsAFailure)
{
    std::vector<std::string> order;
    auto tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    tutorial->available = true;
    // The tutorial's calls and the shown levels go into one list, which is what makes their
    // relative order testable.
    tutorial->calls.Journal(&order);
    auto levelShown = service->LevelUp().Subscribe([&](const UserServices::LevelChange& change)
                                                   { order.push_back("level " + std::to_string(change.Level)); });
    Platform::DI::DiContainer container;
    container.Bind<Levels::ILevelUpService>().FromInstance(std::static_pointer_cast<Levels::ILevelUpService>(service));
    container.Bind<Tutorial::ITutorialService>().FromInstance(std::static_pointer_cast<Tutorial::ITutorialService>(tutorial));
    container.Bind<Platform::ILogger>().FromInstance(logger);
    auto executor = std::make_shared<Framework::Core::Commands::CommandExecutor>(container);
    // The executor is created from the container and then bound into it, so a command that asks
    // for an executor gets this same one.
    container.Bind<Framework::Core::Commands::CommandExecutor>().FromInstance(executor);

    // The level is only queued here; the command itself has to show it.
    service->AddNewLevel(3, {});
    auto finished = executor->Execute<Levels::FinalizeResultCollectionCommand>().Subscribe([](const Platform::Unit&) {});
    EXPECT_THAT(order, ElementsAre("level 3", "CompleteStep(TutorialRewardsShow)"));
    EXPECT_THAT(log->Lines(), IsEmpty());

    tutorial->completed.clear();
    // The throw happens inside the command, after the logger has been proved empty, so the first
    // line found below belongs to this second run.
    tutorial->onCompleteStep = [](auto) { throw Platform::InvalidOperationException("the step cannot be saved"); };
    auto failed = executor->Execute<Levels::FinalizeResultCollectionCommand>().Subscribe([](const Platform::Unit&) {});
    // Stops the test when nothing was logged, since front() on an empty list is undefined.
    ASSERT_FALSE(log->Lines().empty()) << "the failure is logged, not thrown";
    EXPECT_EQ(log->Lines().front(), "Error: Failed to finalize result collection");
    EXPECT_NE(log->Text().find("the step cannot be saved"), std::string::npos);
    finished.Dispose();
    failed.Dispose();
    levelShown.Dispose();
}

// Records the ids of level claims and marks its answer to them with a hair id. The other answers
// stay empty, so a result with AddedHairIds can only have come from a level claim that reached
// this server.
class FakeRewards final : public Drapo::Shared::IServerRewards
{
public:
    Platform::Task<Events::DrapoEvents>
    ClaimChallengeRewards(std::optional<Rewards::Requests::ClaimChallengeRewardsRequest>) override
    {
        co_return Events::DrapoEvents();
    }
    Platform::Task<Events::DrapoEvents>
    ClaimLevelRewards(std::optional<Rewards::Requests::ClaimLevelRewardsRequest> request) override
    {
        claims.push_back(request->LevelRewardIds.Get());
        Events::DrapoEvents events;
        events.AddedHairIds = std::vector<int>{212};
        co_return events;
    }
    Platform::Task<Events::DrapoEvents>
    ClaimUserStarPassRewards(std::optional<Rewards::Requests::ClaimStarPassRewardsRequest>) override
    {
        co_return Events::DrapoEvents();
    }
    Platform::Task<Events::DrapoEvents> ClaimStreakReward(std::optional<Rewards::Requests::ClaimStreakRewardRequest>) override
    {
        co_return Events::DrapoEvents();
    }
    std::vector<std::vector<int>> claims;
};

TEST(TryClaimLevelRewardsTest, ClaimsOnlyTheUnclaimedRewardsAndSendsNothingWithoutAny)
{
    auto server = std::make_shared<FakeRewards>();
    // Each call makes a new command on the same server, so the recorded claims add up over the
    // whole test. Result() hands back the events directly, which lets each case be a single
    // expression.
    auto claim = [&](Platform::Nullable<std::vector<UserRewardModel>> rewards)
    {
        auto command = std::make_shared<Levels::TryClaimLevelRewardsCommand>(server);
        return Platform::Rx::ToTask(command->Execute(std::move(rewards))).Result();
    };
    EXPECT_FALSE(claim(std::nullopt).AddedHairIds);
    EXPECT_FALSE(claim(std::vector<UserRewardModel>()).AddedHairIds);
    // Only the first reward has Claimed set; the other two keep the default and count as
    // unclaimed. The request carries 9 and then 8, which is the order of the list and not of the
    // ids.
    std::vector<UserRewardModel> rewards(3);
    rewards[0].Id = 7;
    rewards[0].Claimed = true;
    EXPECT_FALSE(claim(std::vector<UserRewardModel>{rewards[0]}).AddedHairIds) << "all claimed";
    EXPECT_THAT(server->claims, IsEmpty());
    rewards[1].Id = 9;
    rewards[2].Id = 8;
    EXPECT_TRUE(claim(rewards).AddedHairIds);
    EXPECT_THAT(server->claims, ElementsAre(ElementsAre(9, 8)));
}

} // namespace
