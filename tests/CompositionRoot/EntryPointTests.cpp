// The root scene's entry point over fakes of its collaborators: what each event leads to, in
// order, and when the quit starts to be heard.

#include "CompositionRoot/EntryPoint.h"
#include "Framework/Analytics/DefaultEvents/DefaultEventModels.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/Analytics/GameEventsStub.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/Levels/FakeLevelUpService.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/Fakes/User/FakeUserProfile.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::FloatNotifications::IProgressNotificationService;
using Drapo::ApplicationLayer::FloatNotifications::ProgressStyle;
using Drapo::ApplicationLayer::UserServices::ClosetValueChange;
using Drapo::ApplicationLayer::UserServices::LevelChange;
using Drapo::CompositionRoot::EntryPoint;
using Drapo::Shared::Models::Rewards::Responses::UserRewardModel;
using Platform::Engine::Application;
using Platform::Engine::GameObject;

// Every call the fakes receive, in order.
using Journal = std::vector<std::string>;

// Keeps three cases apart in the journal: null gives "no rewards", an empty list "rewards none",
// and ids 11 and 12 "rewards 11,12". The prefix is added only while the text is still empty, so
// later ids get a comma instead.
std::string Rewards(const Platform::Nullable<std::vector<UserRewardModel>>& rewards)
{
    if (rewards.IsNull())
        return "no rewards";
    std::string text;
    for (const auto& reward : rewards.Get())
        text += (text.empty() ? "rewards " : ",") + std::to_string(reward.Id);
    return text.empty() ? "rewards none" : text;
}

// Stands in for both the level and the stars notification service. They share one interface, so
// the name given at construction is what shows in the journal which of the two was called.
class Toasts final : public IProgressNotificationService
{
public:
    Toasts(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    Platform::Disposable ShowValueCloseNotification(Listener) override { return {}; }
    void ShowProgressNotification(float from, float to, ProgressStyle style) override
    {
        // Tenths as a whole number, which keeps half stars visible without depending on how a
        // float is printed: 4.5 becomes 45 and 100 becomes 1000. Anything finer than a tenth is
        // cut off.
        auto number = [](float value) { return std::to_string(static_cast<int>(value * 10.0f)); };
        _journal.push_back(_name + " toast " + number(from) + "->" + number(to) +
                           (style == ProgressStyle::ClosetValue ? " closet" : " stars"));
    }

private:
    Journal& _journal;
    std::string _name;
};

// Writes events down as short lines. Plain events keep only their name; default events are told
// apart by the type of their model.
class Analytics final : public Drapo::Api::Analytics::IAnalyticService
{
public:
    explicit Analytics(Journal& journal) : _journal(journal) {}
    Platform::Task<> Initialize() override { return Platform::Task<>::CompletedTask(); }
    void LogEvent(const std::string& eventName, const Drapo::Api::Analytics::AnalyticsParameters*,
                  Drapo::Api::Analytics::FilteringType,
                  const std::vector<Drapo::Api::Analytics::AnalyticProvider>&) override
    {
        _journal.push_back("event " + eventName);
    }
    void LogDefaultEvent(const Drapo::Api::Analytics::IDefaultEventModel& model,
                         Drapo::Api::Analytics::FilteringType filtering,
                         const std::vector<Drapo::Api::Analytics::AnalyticProvider>& providers) override
    {
        using namespace Framework::Analytics::DefaultEvents::Model;
        std::string line;
        // The score is written along with the level, so a test can see which closet value was
        // current when the level was logged.
        if (const auto* level = dynamic_cast<const LevelAchievedModel*>(&model))
            line =
                "level achieved " + std::to_string(level->Level) + " score " + std::to_string(level->Score);
        else if (dynamic_cast<const OpenedFromPushNotificationModel*>(&model))
            line = "opened from push";
        else
            line = "other default event";
        // Marks a call that passes a filter or names providers. The expected lines have no such
        // mark, so a call of that kind fails the comparison.
        if (filtering != Drapo::Api::Analytics::FilteringType::None || !providers.empty())
            line += " (filtered)";
        _journal.push_back(line);
    }

private:
    Journal& _journal;
};

class Messaging final : public Drapo::Api::Messaging::IMessagingService
{
public:
    Platform::Task<> Initialize(bool) override { return Platform::Task<>::CompletedTask(); }
    void ScheduleNotification(const Drapo::Api::Messaging::LocalNotificationData&, Platform::DateTime,
                              bool) override
    {
    }
    bool GetPermission() override { return true; }
    void RequestPermission() override {}
    // Each handler sits in a shared slot, because function objects cannot be compared and the
    // slot's pointer gives the disposable something to find it by. The disposable holds a plain
    // `this`, so it must not be used after this object is gone.
    Platform::Disposable OnMessageReceive(MessageHandler handler) override
    {
        auto slot = std::make_shared<MessageHandler>(std::move(handler));
        _handlers.push_back(slot);
        return Platform::Disposable::Create([this, slot] { std::erase(_handlers, slot); });
    }

    size_t Listeners() const { return _handlers.size(); }
    // Delivers a push to the handlers listening now.
    void Receive()
    {
        // Works on a copy: a handler may end its own subscription while it runs, which erases from
        // `_handlers` and would upset a loop over it. The copy also keeps the running handler
        // alive until it returns.
        const auto handlers = _handlers;
        for (const auto& handler : handlers)
            (*handler)(Drapo::Api::Messaging::MessageEventArgs{true, {}, {}});
    }

private:
    std::vector<std::shared_ptr<MessageHandler>> _handlers;
};

// Empty unless a test fills `messages`. That has to happen before `Start`, as the entry point
// looks at the history when it starts.
class History final : public Drapo::Api::Messaging::IMessagingHistory
{
public:
    std::vector<Drapo::Api::Messaging::MessageLog> messages;
    const std::vector<Drapo::Api::Messaging::MessageLog>& MessageHistory() const override { return messages; }
};

// Overrides just the two events these tests look for; the rest is left to the stub.
class GameEvents final : public Drapo::Tests::GameEventsStub
{
public:
    explicit GameEvents(Journal& journal) : _journal(journal) {}
    void TrackLevelUp(int level, const List<UserRewardModel>& rewards) override
    {
        _journal.push_back("track level up " + std::to_string(level) + " " + Rewards(rewards));
    }
    void TrackSessionEnds() override { _journal.push_back("session_end"); }

private:
    Journal& _journal;
};

// Keeps nothing: saves are dropped and loads find no value. Only `Flush` reaches the journal, as
// its place after the session's end is what matters here.
class Storage final : public Framework::Storage::IApplicationStorage
{
public:
    explicit Storage(Journal& journal) : _journal(journal) {}
    void Delete(std::string_view) override {}
    void SaveInt(std::string_view, int32_t) override {}
    std::optional<int32_t> LoadInt(std::string_view) override { return std::nullopt; }
    void SaveBool(std::string_view, bool) override {}
    std::optional<bool> LoadBool(std::string_view) override { return std::nullopt; }
    void SaveString(std::string_view, std::string_view) override {}
    std::optional<std::string> LoadString(std::string_view) override { return std::nullopt; }
    void SaveDateTime(std::string_view, const Platform::DateTimeOffset&) override {}
    std::optional<Platform::DateTimeOffset> LoadDateTime(std::string_view) override { return std::nullopt; }
    void Flush() override { _journal.push_back("flush"); }
    void DumpToLog() override {}

private:
    Journal& _journal;
};

// The boot lasts until a test completes `done`, so a test can act before, during or after it.
class Bootstrap final : public Drapo::Api::Boot::IBootstrap
{
public:
    Platform::TaskCompletionSource<> done;
    Platform::Task<> Boot() override { return done.Task(); }
};

// Fixed figures, each different from the others, so the low-memory warning shows whether every one
// landed beside its own label.
class Memory final : public Framework::Device::IMemoryInfoService
{
public:
    Platform::Task<> InitializeAsync() override { return Platform::Task<>::CompletedTask(); }
    std::string GetAvailableSpace() override { return "3 GB"; }
    std::string GetUnusedRam() override { return "12 MB"; }
    std::string GetTotalReservedRam() override { return "480 MB"; }
};

class Assets final : public Framework::Core::AssetResources::IAssets
{
public:
    explicit Assets(Journal& journal) : _journal(journal) {}
    void UnloadUnused() override { _journal.push_back("unload unused"); }

private:
    Journal& _journal;
};

// Builds the entry point's collaborators as fakes that write into one journal, so the order of
// calls across different services can be compared as a single list. Tests raise events on the
// fakes and compare what `Take` returns.
class EntryPointTest : public testing::Test
{
protected:
    // Declared first and so destroyed last: the fakes below hold references to it, and some may
    // still be called while the other members are torn down.
    Journal journal;
    Platform::DI::DiContainer container;
    Support::EngineLoop loop;
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile =
        std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Fakes::FakeRouter> router = std::make_shared<Support::Fakes::FakeRouter>();
    std::shared_ptr<Support::Fakes::FakeStarPassService> starPass =
        std::make_shared<Support::Fakes::FakeStarPassService>();
    std::shared_ptr<Support::Fakes::FakeLevelUpService> levelUps =
        Support::Fakes::Journaled<Support::Fakes::FakeLevelUpService>(journal, "level ups ");
    std::shared_ptr<Messaging> messaging = std::make_shared<Messaging>();
    std::shared_ptr<History> history = std::make_shared<History>();
    std::shared_ptr<Bootstrap> boot = std::make_shared<Bootstrap>();
    // Owned by its game object, not by the fixture. Null before `Start`, and not to be touched
    // once that object has been destroyed.
    EntryPoint* entryPoint = nullptr;

    // Only binds; the entry point is not created yet. A test can therefore still change a fake
    // before it calls `Start`.
    EntryPointTest()
    {
        using namespace Drapo;
        router->calls.Journal(&journal, "router ");
        container.Bind<ApplicationLayer::Routing::IRouter>().FromInstance(router);
        container.Bind<Api::Boot::IBootstrap>().FromInstance(boot);
        // The same interface is bound twice, under two ids. The names "level" and "stars" show in
        // the journal if the entry point mixes them up.
        container.Bind<IProgressNotificationService>()
            .WithId(IProgressNotificationService::LevelNotificationId)
            .FromInstance(std::make_shared<Toasts>(journal, "level"));
        container.Bind<IProgressNotificationService>()
            .WithId(IProgressNotificationService::StarsNotificationId)
            .FromInstance(std::make_shared<Toasts>(journal, "stars"));
        container.Bind<Framework::Storage::IApplicationStorage>().FromInstance(
            std::make_shared<Storage>(journal));
        container.Bind<ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
        container.Bind<Api::Analytics::IAnalyticService>().FromInstance(std::make_shared<Analytics>(journal));
        container.Bind<Api::Messaging::IMessagingService>().FromInstance(messaging);
        container.Bind<Api::Messaging::IMessagingHistory>().FromInstance(history);
        container.Bind<ApplicationLayer::Levels::ILevelUpService>().FromInstance(levelUps);
        container.Bind<Api::Analytics::IGameEventsService>().FromInstance(
            std::make_shared<GameEvents>(journal));
        container.Bind<ApplicationLayer::StarPass::IStarPassService>().FromInstance(starPass);
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Device::IMemoryInfoService>().FromInstance(std::make_shared<Memory>());
        container.Bind<Framework::Core::AssetResources::IAssets>().FromInstance(
            std::make_shared<Assets>(journal));
    }

    // A boot still pending would keep the start-up task waiting on it for good.
    ~EntryPointTest() override { boot->done.TrySetCanceled(); }

    // Places the entry point and runs the frame that starts it.
    void Start()
    {
        entryPoint = &GameObject::Create("EntryPoint").AddComponent<EntryPoint>();
        // Has to come between the two: injection needs the component to exist, and the frame that
        // follows starts it, by which time its collaborators must be there.
        container.Inject(*entryPoint);
        loop.Step();
    }

    // Hands over the journal and leaves it empty, so each expectation sees only what happened
    // since the last one. Comparing with an empty journal thus means that nothing was called in
    // between.
    Journal Take() { return std::exchange(journal, {}); }
};

// One change of the closet value and the journal it should leave; an empty journal means no toast.
struct ClosetCase
{
    int previous;
    int current;
    Journal shown;
};

TEST_F(EntryPointTest, OnlyARiseOfTheClosetValueShowsItsToastWhileStarsShowOneOnEveryChange)
{
    Start();
    const std::vector<ClosetCase> cases{
        {120, 120, {}},
        {120, 100, {}},
        {100, 120, {"level toast 1000->1200 closet"}},
    };
    // All cases go through the same started entry point, in order: unchanged, falling, rising.
    // `Take` empties the journal each time, so none sees the toast of another.
    for (const auto& c : cases)
    {
        profile->closetChanged.OnNext({c.previous, c.current});
        EXPECT_EQ(Take(), c.shown) << c.previous << " -> " << c.current;
    }

    // The same three kinds of change for the stars: a fall, no change and a rise. Each leaves a
    // line, even 2 to 2, which reads "20->20".
    starPass->starsChanged.OnNext({4.5f, 2.0f});
    starPass->starsChanged.OnNext({2.0f, 2.0f});
    starPass->starsChanged.OnNext({2.0f, 7.5f});
    EXPECT_EQ(Take(),
              (Journal{"stars toast 45->20 stars", "stars toast 20->20 stars", "stars toast 20->75 stars"}));
}

TEST_F(EntryPointTest, AReachedLevelIsLoggedWithTheClosetValueThenQueuedAndOnlyTheQueuesLevelUpClaimsIt)
{
    Start();
    // Set after the start, so the logged score of 340 shows that the value is read when the level
    // is reached and not remembered from the start.
    profile->closetValue = 340;
    std::vector<UserRewardModel> rewards(2);
    rewards[0].Id = 11;
    rewards[1].Id = 12;
    profile->levelChanged.OnNext({5, rewards});
    EXPECT_EQ(Take(), (Journal{"level achieved 5 score 340", "level ups AddNewLevel(5, 2)"}))
        << "the profile's level change is not claimed by itself";
    // The journal gives only the number of rewards passed on, so their ids are checked on what the
    // fake queue kept.
    EXPECT_EQ(Rewards(levelUps->added.back().Rewards), "rewards 11,12");

    // The second half of the path: the queue announces the level, and only then is it tracked and
    // the router asked to claim it.
    levelUps->levelUp.OnNext({5, rewards});
    EXPECT_EQ(Take(), (Journal{"track level up 5 rewards 11,12", "router ClaimLevelReward(5, 2)"}));
    EXPECT_EQ(Rewards(router->claimedRewards.back()), "rewards 11,12");
    // `{}` makes the rewards null rather than empty. The tracking line shows this as "no rewards",
    // while the router's line counts 0.
    levelUps->levelUp.OnNext({6, {}});
    EXPECT_EQ(Take(), (Journal{"track level up 6 no rewards", "router ClaimLevelReward(6, 0)"}))
        << "a level without rewards is claimed with none";
}

// Real time since start-up at which a push arrives, and what it logs.
struct PushCase
{
    double receivedAtSeconds;
    Journal logged;
};

class EntryPointPushTest : public EntryPointTest, public testing::WithParamInterface<PushCase>
{
};

TEST_P(EntryPointPushTest, APushCountsAsTheOpeningOneOnlyInTheFirstThirtySecondsAndIsHeardOnce)
{
    Start();
    ASSERT_EQ(messaging->Listeners(), 1u);
    // Starting has already used some time. The clock is moved by the difference, so that the push
    // comes at exactly the given second: after 0.1 s, reaching 29.9 takes 29.8 more.
    const Platform::TimeSpan since = loop.Engine().Driver().RealtimeSinceStartup();
    loop.Clock().Advance(Platform::TimeSpan::FromSeconds(GetParam().receivedAtSeconds) - since);

    messaging->Receive();
    EXPECT_EQ(Take(), GetParam().logged);
    // Holds for the late pushes too: the first push ends the listening whether or not it was
    // logged.
    EXPECT_EQ(messaging->Listeners(), 0u) << "the handler ends its own subscription";
    messaging->Receive();
    EXPECT_EQ(Take(), Journal{});
}

// 30.0 is the edge and already too late, so the limit itself is excluded. 29.9 lies just inside
// it, and 95 shows that a much later push is not counted either.
INSTANTIATE_TEST_SUITE_P(Times, EntryPointPushTest,
                         testing::Values(PushCase{29.9, {"opened from push"}}, PushCase{30.0, {}},
                                         PushCase{95.0, {}}));

TEST_F(EntryPointTest, APushAlreadyInTheHistoryIsTheOpeningOneAtOnceAndNoneIsListenedFor)
{
    // A default entry is enough: its presence alone decides. It must be there before `Start`,
    // since no push is delivered in this test.
    history->messages.push_back({});
    Start();
    EXPECT_EQ(Take(), Journal{"opened from push"});
    EXPECT_EQ(messaging->Listeners(), 0u);
}

TEST_F(EntryPointTest, LowMemoryWarnsWithTheDevicesFiguresThenUnloadsUnusedAssets)
{
    Start();
    // Made after the start, so that lines logged while starting do not count towards the single
    // one expected.
    Support::LogCapture capture;
    loop.Deliver(Platform::Engine::PlatformEvent::LowMemory());
    EXPECT_EQ(Take(), Journal{"unload unused"});
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Platform::LogType::Warning);
    // Looks for the text inside the line, so anything the logger puts around it does no harm. The
    // three figures are those of the `Memory` fake.
    EXPECT_NE(
        lines[0].text.find("Low memory on device!\nUnused reserved RAM: 12 MB\nTotal reserved RAM: 480 MB\n"
                           "Available disk space: 3 GB"),
        std::string::npos)
        << lines[0].text;
}

TEST_F(EntryPointTest, TheQuitIsHeardOnlyOnceTheBootHasEndedAndEndsTheSessionBeforeFlushing)
{
    Start();
    // Several frames go by to show that time alone does not complete the start-up; it waits for
    // the boot's task.
    loop.Frames(3);
    EXPECT_FALSE(entryPoint->StartUp().IsCompleted());
    boot->done.SetResult();
    // Gives the waiting start-up a frame in which to go on after the boot. Quitting before that
    // would be the case of the next test.
    loop.Step();
    ASSERT_TRUE(entryPoint->StartUp().IsCompleted());

    Application::Quit();
    loop.Step();
    // The order matters: the session's end is sent first, so the flush that follows comes after
    // whatever sending it has stored.
    EXPECT_EQ(Take(), (Journal{"session_end", "flush"}));
}

// `done` is never completed here, so the start-up is still waiting when the quit comes. Neither
// the session's end nor a flush may appear; the fixture's destructor then releases the waiting
// task.
TEST_F(EntryPointTest, AQuitDuringTheBootSendsNothing)
{
    Start();
    Application::Quit();
    loop.Step();
    EXPECT_EQ(Take(), Journal{});
}

// Whether the boot ends before the entry point is destroyed or after.
class EntryPointDestroyedTest : public EntryPointTest, public testing::WithParamInterface<bool>
{
};

// Runs in both orders because the quit is heard only after the boot. If the boot ended first, a
// subscription exists and must be dropped; if not, the start-up still waiting must not subscribe
// for an object already gone.
TEST_P(EntryPointDestroyedTest, OnceDestroyedItHearsNeitherTheProgressEventsNorTheQuit)
{
    const bool bootEndsFirst = GetParam();
    Start();
    if (bootEndsFirst)
    {
        boot->done.SetResult();
        loop.Step();
    }
    GameObject::Destroy(entryPoint->GetGameObject());
    // The destruction is given a frame to take effect before any event is raised. From here on
    // `entryPoint` must not be used.
    loop.Step();

    // Raises every event the other tests see answered, each with values that would leave a line if
    // it were heard. The closet value rises, for instance, since a fall would be silent anyway.
    profile->closetChanged.OnNext({100, 120});
    starPass->starsChanged.OnNext({1.0f, 2.0f});
    profile->levelChanged.OnNext({5, {}});
    levelUps->levelUp.OnNext({5, {}});
    messaging->Receive();
    // Ends the boot late, so that the start-up resumes with its entry point destroyed; the next
    // frame lets it do so before the quit.
    if (!bootEndsFirst)
        boot->done.SetResult();
    loop.Step();
    Application::Quit();
    loop.Step();
    // One comparison covers the whole sequence, as nothing has emptied the journal since the
    // start.
    EXPECT_EQ(Take(), Journal{});
    EXPECT_EQ(messaging->Listeners(), 0u);
}

// Names the two runs by their order, so a failure reads "BeforeTheDestroy" or "AfterTheDestroy"
// and not just an index.
INSTANTIATE_TEST_SUITE_P(BootEnds, EntryPointDestroyedTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "BeforeTheDestroy" : "AfterTheDestroy"; });

} // namespace
