// The life cycle against fakes: the listeners' fan-out from the engine's events, the focus flow
// with its reconnect, and the reload after a long time away.

#include "Platform/Rx/ReactiveProperty.h"
#include "Analytics/GameEventsStub.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/LifeCycle/ApplicationFocusHandler.h"
#include "Services/LifeCycle/GameReloadService.h"
#include "Services/LifeCycle/LifeCycleBindingsInstaller.h"
#include "Services/LifeCycle/LifeCycleContext.h"
#include "Support/Fakes/DailyBonus/FakeDailyBonusScheduler.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/Client/FakeInternetReachability.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/Fakes/WebErrorHandler/FakeWebErrorHandle.h"
#include "Support/StubServerConnection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Drapo::ApplicationLayer::LifeCycle;
using Platform::DateTime;
using Platform::DateTimeKind;
using testing::ElementsAre;

namespace
{

using Journal = std::vector<std::string>;

// Counts matching log lines, not occurrences: a line that holds the text twice adds one.
int Count(const Support::LogCapture& logs, const std::string& text)
{
    int count = 0;
    for (const auto& line : logs.Lines())
        count += line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// One listener of all three kinds, which may throw.
class Listener final : public Drapo::Api::LifeCycle::IAppFocusListener,
                       public Drapo::Api::LifeCycle::IAppQuitListener,
                       public Drapo::Api::LifeCycle::IAppRebootListener
{
public:
    Listener(Journal& journal, std::string name, bool throws = false)
        : _journal(journal), _name(std::move(name)), _throws(throws)
    {
    }
    void OnFocusChanged(bool hasFocus) override { Note(std::string(hasFocus ? " gained" : " lost")); }
    void OnAppQuit() override { Note(" quit"); }
    void OnAppReboot() override { Note(" reboot"); }

private:
    // The entry is written before the throw, so a listener that fails still appears in the journal
    // and the test can tell where the fan-out stopped.
    void Note(const std::string& what)
    {
        _journal.push_back(_name + what);
        if (_throws)
            throw Platform::InvalidOperationException(_name + " failed");
    }
    Journal& _journal;
    std::string _name;
    bool _throws;
};

class LifeCycleContextTest : public Support::EngineLoopTest
{
protected:
    // One listener object is bound under three contracts, so its focus, quit and reboot entries
    // carry the same name. The order of the Bind calls is the order the tests expect in the
    // journal.
    void Bind(std::string name, bool throws = false)
    {
        auto listener = std::make_shared<Listener>(journal, std::move(name), throws);
        container.Bind<Drapo::Api::LifeCycle::IAppFocusListener>().FromInstance(listener);
        container.Bind<Drapo::Api::LifeCycle::IAppQuitListener>().FromInstance(listener);
        container.Bind<Drapo::Api::LifeCycle::IAppRebootListener>().FromInstance(listener);
    }
    // Comes after the Bind calls of a test: starting the container creates the context object, and
    // the listeners should be in place by then.
    void Build()
    {
        container.Install<LifeCycleBindingsInstaller>();
        container.Start();
    }

    Support::LogCapture logs;
    Journal journal;
    Platform::DI::DiContainer container;
};

TEST_F(LifeCycleContextTest, EveryListenerInBindingOrderFromTheEnginesEventsAndTheReboot)
{
    Bind("first");
    Bind("second");
    Build();
    // Searches the root objects by name and keeps the last match. The pointer stays null if there
    // is none, which the ASSERT below catches before it is dereferenced.
    Platform::Engine::GameObject* object = nullptr;
    for (auto* root : loop.Scenes().RootScene().GetRootGameObjects())
        object = root->Name() == "LifeCycleContext" ? root : object;
    ASSERT_NE(object, nullptr) << "made when the container starts";
    // The component in the scene and the instance the container resolves must be one object; two
    // of them would mean that events and resolved callers reach different contexts.
    EXPECT_EQ(object->GetComponent<LifeCycleContext>(), container.Resolve<LifeCycleContext>().get());

    loop.Deliver(Platform::Engine::PlatformEvent::Focus(false));
    loop.Deliver(Platform::Engine::PlatformEvent::Focus(true));
    container.Resolve<Drapo::Api::LifeCycle::IRebootObserver>()->OnAppReboot();
    loop.Engine().Quit();
    // The quit is requested above, and the loop is given one step before the journal is read.
    Step();
    EXPECT_THAT(journal, ElementsAre("first lost", "second lost", "first gained", "second gained", "first reboot",
                                     "second reboot", "first quit", "second quit"));
}

TEST_F(LifeCycleContextTest, AThrowingListenerStopsTheOnesAfterIt)
{
    Bind("first");
    Bind("thrower", true);
    Bind("last");
    Build();
    auto observer = container.Resolve<Drapo::Api::LifeCycle::IRebootObserver>();
    // The same failure ends differently on the two routes. A direct call to the observer passes
    // the exception to the caller, while a focus event from the engine does not let it out of
    // Deliver. In both, "last" is missing from the journal.
    EXPECT_THROW(observer->OnAppReboot(), Platform::InvalidOperationException) << "the caller gets the error";
    loop.Deliver(Platform::Engine::PlatformEvent::Focus(false)); // the engine logs it
    EXPECT_THAT(journal, ElementsAre("first reboot", "thrower reboot", "first lost", "thrower lost"));
}

// --- the focus flow ---------------------------------------------------------------------------

class Tracker final : public Framework::Core::IBackgroundTimeTracker
{
public:
    explicit Tracker(Journal& journal) : _journal(journal) {}
    void RegisterFocusChange(bool hasFocus) override { _journal.push_back(hasFocus ? "tracker gain" : "tracker loss"); }
    // Ignores both dates and returns the flag, so a test chooses the answer without arranging real
    // background times.
    bool HappenedDuringBackgroundPeriod(const Platform::DateTimeOffset&, const Platform::DateTimeOffset&) override
    {
        return duringBackground;
    }
    bool duringBackground = false;

private:
    Journal& _journal;
};

// Every step of the flow notes itself in the journal: "<step> gain" or "<step> loss".
class Step
{
protected:
    // The journal is held by reference, so the steps write into the fixture's own list and that
    // list must outlive them.
    Step(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void Note(bool value) { _journal.push_back(_name + (value ? " gain" : " loss")); }
    Journal& _journal;

private:
    std::string _name;
};

class Reload final : public Step, public Drapo::Api::LifeCycle::IGameReloadService
{
public:
    explicit Reload(Journal& journal) : Step(journal, "reload") {}
    void OnFocusChanged(bool focus) override { Note(focus); }
};

class ExtraRewards final : public Step, public Drapo::Api::Rewards::IExtraRewardsFlowService
{
public:
    explicit ExtraRewards(Journal& journal) : Step(journal, "extra rewards") {}
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus); }
    std::string RemoteConfigKey() const override { return "extraRewardsFlow"; }
    void UpdateModel(const Drapo::ApplicationLayer::ExtraRewardsFlow::ExtraRewardsFlowModel&) override {}
    bool CanShowAds(const std::string&) override { return false; }
    void SaveData() override {}
};

// Combines the journal step with the ready-made scheduler fake and replaces only the focus call,
// so the rest behaves as in the fake.
class DailyBonus final : public Step, public Support::Fakes::FakeDailyBonusScheduler
{
public:
    explicit DailyBonus(Journal& journal) : Step(journal, "daily bonus") {}
    void FocusHasChanged(bool hasFocus) override { Note(hasFocus); }
};

// A connection whose reconnect can succeed, fail, throw or stay open. The settings are checked in
// that method in a fixed order: neverOpened wins over pending, and pending wins over restores.
class Connection final : public Support::StubServerConnection
{
public:
    explicit Connection(Journal& journal) : _journal(journal) {}
    // Not a coroutine itself, so the exception leaves the call directly instead of being stored in
    // the returned task. The handler therefore has to cope with a throw before it has anything to
    // await. The journal entry comes first and is present in all cases.
    Platform::Task<bool> Reconnect() override
    {
        _journal.push_back("reconnect");
        if (neverOpened)
            throw Platform::InvalidOperationException("The connection was never opened.");
        if (pending)
            return Wait(pending->Task());
        return Answer(restores);
    }

    bool restores = true;
    bool neverOpened = false;
    std::optional<Platform::TaskCompletionSource<bool>> pending;

private:
    static Platform::Task<bool> Answer(bool value) { co_return value; }
    // The task is taken by value, so the coroutine keeps its own copy for as long as it is
    // suspended.
    static Platform::Task<bool> Wait(Platform::Task<bool> task) { co_return co_await task; }

    Journal& _journal;
};

// Turns the reconnect and session events into journal entries, which lets a test check where they
// fall between the steps of the flow.
class Events final : public Drapo::Tests::GameEventsStub
{
public:
    explicit Events(Journal& journal) : _journal(journal) {}
    void TrackReconnect(bool isActive) override
    {
        _journal.push_back(isActive ? "debug_reconnect_is_active" : "debug_reconnect_is_ended");
    }
    void TrackSessionEnds() override { _journal.push_back("session_end"); }

private:
    Journal& _journal;
};

class FocusFlowTest : public Support::EngineLoopTest
{
protected:
    // The handler is assembled in the body because it needs the members declared below, all of
    // which exist by then. The two callbacks capture this and read seasonFailure and clockPending
    // when they run, so a test can set those at a later point.
    FocusFlowTest()
    {
        handler = std::make_shared<ApplicationFocusHandler>(
            tracker, std::make_shared<Reload>(journal), seasonPass, std::make_shared<ExtraRewards>(journal),
            clock, std::make_shared<DailyBonus>(journal), connection, reachability,
            Support::Fakes::Journaled<Support::Fakes::FakeWebErrorHandle>(journal),
            Platform::DefaultLoggerShared(), std::make_shared<Events>(journal));
        // The season pass and the server clock are steps of the journal; the pass's focus change
        // fails with `seasonFailure`, the clock's stays open while pending.
        seasonPass->onFocusChanged = [this](bool hasFocus)
        {
            journal.push_back(std::string("season pass ") + (hasFocus ? "gain" : "loss"));
            // The failure arrives through the returned task and not as a throw from the call, and
            // the step is already in the journal by then.
            return seasonFailure ? Platform::Task<>::FromException(seasonFailure)
                                 : Platform::Task<>::CompletedTask();
        };
        clock->onFocusHasChanged = [this](bool hasFocus)
        {
            journal.push_back(std::string("clock ") + (hasFocus ? "gain" : "loss"));
            return clockPending ? clockPending->Task() : Platform::Task<>::CompletedTask();
        };
    }

    // Returns the entries so far and leaves an empty list behind. The journal object itself stays
    // the same, so the references held by the fakes remain valid.
    Journal Take() { return std::exchange(journal, {}); }

    Support::LogCapture logs;
    Journal journal;
    std::shared_ptr<Tracker> tracker = std::make_shared<Tracker>(journal);
    std::shared_ptr<Support::Fakes::FakeStarPassService> seasonPass =
        std::make_shared<Support::Fakes::FakeStarPassService>();
    // Null means that the season pass step succeeds.
    std::exception_ptr seasonFailure;
    std::shared_ptr<Support::Fakes::FakeTimeSync> clock =
        Support::Fakes::FakeTimeSync::At({2026, 3, 5, 10, 0, 0, DateTimeKind::Utc});
    std::optional<Platform::TaskCompletionSource<>> clockPending;
    std::shared_ptr<Connection> connection = std::make_shared<Connection>(journal);
    std::shared_ptr<Support::Fakes::FakeInternetReachability> reachability =
        std::make_shared<Support::Fakes::FakeInternetReachability>();
    std::shared_ptr<ApplicationFocusHandler> handler;
};

TEST_F(FocusFlowTest, TheStepsInOrderWithAReconnectOnlyOnAGain)
{
    handler->SubscribeToFocusChange();
    handler->SubscribeToFocusChange(); // once only
    loop.Deliver(Platform::Engine::PlatformEvent::Focus(false));
    // Six entries and no reconnect on a loss. Subscribing twice would show up here as doubled
    // entries.
    EXPECT_THAT(Take(), ElementsAre("tracker loss", "clock loss", "extra rewards loss", "daily bonus loss", "reload loss",
                                    "season pass loss"));
    loop.Deliver(Platform::Engine::PlatformEvent::Focus(true));
    EXPECT_THAT(Take(), ElementsAre("tracker gain", "debug_reconnect_is_active", "reconnect", "debug_reconnect_is_ended",
                                    "clock gain", "extra rewards gain", "daily bonus gain", "reload gain",
                                    "season pass gain"));
    // One line for the loss and one for the gain, so neither flow ended early.
    EXPECT_EQ(Count(logs, "Successfully finished focus change flow"), 2);

    handler->UnsubscribeFromFocusChange();
    handler->UnsubscribeFromFocusChange(); // nothing to remove
    loop.Deliver(Platform::Engine::PlatformEvent::Focus(false));
    EXPECT_TRUE(Take().empty());
}

TEST_F(FocusFlowTest, AGainDuringAReconnectSkipsItAndRunsTheOtherStepsAtOnce)
{
    // Holds the first flow inside its reconnect until the test sets a result.
    connection->pending.emplace();
    auto first = handler->OnFocusChanged(true);
    EXPECT_TRUE(handler->IsReconnectActive());
    // Drops the first flow's three entries up to "reconnect", so that the next check sees the
    // second flow alone.
    Take();
    auto second = handler->OnFocusChanged(true);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_THAT(Take(), ElementsAre("tracker gain", "clock gain", "extra rewards gain", "daily bonus gain", "reload gain",
                                    "season pass gain"));
    // The result resumes the first flow, which runs to its end inside this call. That is why its
    // completion can be checked on the next line without stepping the loop.
    connection->pending->SetResult(true);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_FALSE(handler->IsReconnectActive());
    EXPECT_EQ(Take().front(), "debug_reconnect_is_ended");
}

TEST_F(FocusFlowTest, AFailedReconnectEndsTheFlowWithThePopupUnlessTheBackgroundExplainsIt)
{
    struct Case
    {
        const char* what;
        bool reachable;
        bool duringBackground;
        bool neverOpened;
        bool popup;
    };
    // The popup is left out in just one combination: the internet is reachable and the connection
    // was lost across a background period. Changing either of the two brings the popup back, and
    // so does an exception from the reconnect.
    const Case cases[] = {
        {"reachable, across a background period", true, true, false, false},
        {"no internet, across a background period", false, true, false, true},
        {"reachable, no background period", true, false, false, true},
        {"a connection never opened throws", true, false, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        connection->restores = false;
        connection->neverOpened = c.neverOpened;
        reachability->reachable = c.reachable;
        tracker->duringBackground = c.duringBackground;
        auto flow = handler->OnFocusChanged(true);
        // The returned task succeeds even when the reconnect failed or threw; the outcome is
        // visible in the journal and the log, not in the task.
        EXPECT_TRUE(flow.IsCompletedSuccessfully());
        Journal expected{"tracker gain", "debug_reconnect_is_active", "reconnect", "debug_reconnect_is_ended"};
        if (c.popup)
            expected.push_back("ShowReloadPopup()");
        EXPECT_EQ(Take(), expected) << "nothing after the reconnect";
        EXPECT_FALSE(handler->IsReconnectActive()) << "cleared on every path";
    }
    EXPECT_EQ(Count(logs, "Successfully finished focus change flow"), 0);
    // Of the four flows, exactly one writes this line.
    EXPECT_EQ(Count(logs, "Failed to reconnect to server on background"), 1);

    connection->neverOpened = false;
    connection->restores = true;
    EXPECT_TRUE(handler->OnFocusChanged(true).IsCompletedSuccessfully());
    // Nine entries are the full gain flow: the tracker, three for the reconnect, then clock, extra
    // rewards, daily bonus, reload and season pass. An active flag left over from the throw would
    // skip the reconnect and give six.
    EXPECT_EQ(Take().size(), 9u) << "reconnection still works after the throw";
}

TEST_F(FocusFlowTest, ACancellationOrAFailureEndsTheFlowWithItsLine)
{
    // Uses a loss, which has no reconnect, so the clock is the step that keeps the flow waiting.
    clockPending.emplace();
    auto canceled = handler->OnFocusChanged(false);
    clockPending->SetCanceled();
    EXPECT_TRUE(canceled.IsCompletedSuccessfully());
    EXPECT_EQ(Count(logs, "Focus background process canceled"), 1);
    // Without this the next flow would receive the canceled task from the clock and stop there,
    // before the season pass could fail.
    clockPending.reset();

    seasonFailure = std::make_exception_ptr(Platform::InvalidOperationException("no season"));
    EXPECT_TRUE(handler->OnFocusChanged(false).IsCompletedSuccessfully());
    EXPECT_EQ(Count(logs, "Focus changed handler failed"), 1);
}

// --- the reload -------------------------------------------------------------------------------

class Reboot final : public Drapo::Client::Dependencies::IApplicationReboot
{
public:
    explicit Reboot(Journal& journal) : _journal(journal) {}
    // Notes the request and completes at once; nothing is restarted, so the service can be used
    // again afterwards.
    Platform::Task<> RebootAsync() override
    {
        _journal.push_back("reboot");
        return Platform::Task<>::CompletedTask();
    }

private:
    Journal& _journal;
};

TEST(GameReloadServiceTest, RebootsOnAGainThirtyMinutesOrMoreAfterTheLastChange)
{
    Support::EngineLoop loop;
    Journal journal;
    auto clock = Support::Fakes::FakeTimeSync::At({2026, 3, 5, 10, 0, 0, DateTimeKind::Utc});
    GameReloadService service(std::make_shared<Reboot>(journal), clock, std::make_shared<Events>(journal));
    // Sets the fake clock outright and may move it backwards, as the cases below do when they
    // return to 10:00.
    auto at = [&](int hour, int minute, int second)
    {
        clock->now = DateTime(2026, 3, 5, hour, minute, second, DateTimeKind::Utc);
        return clock->now;
    };

    at(9, 0, 0);
    service.OnFocusChanged(true);
    EXPECT_TRUE(journal.empty()) << "a first gain without a recorded change does not reboot";

    at(10, 0, 0);
    service.OnFocusChanged(false);
    // One second short: 1799 seconds have passed since the loss at 10:00:00.
    at(10, 29, 59);
    service.OnFocusChanged(true);
    EXPECT_TRUE(journal.empty()) << "29:59 away";

    at(10, 0, 0);
    service.OnFocusChanged(false);
    // Exactly 30 minutes is enough, so the limit itself counts as a long absence. The session end
    // must be tracked before the reboot is requested.
    at(10, 30, 0);
    service.OnFocusChanged(true);
    EXPECT_THAT(journal, ElementsAre("session_end", "reboot"));
    journal.clear();

    // Measured from the gain at 10:30:00, this is 29:59 away. If the service still held the loss
    // at 10:00:00 it would be 59:59, and a second reboot would follow.
    at(10, 59, 59); // the date became 10:30:00
    service.OnFocusChanged(true);
    EXPECT_TRUE(journal.empty());
    // More than 40 minutes after the previous change, so the time alone would be enough; the
    // direction of the change is what prevents the reboot.
    at(11, 40, 0);
    service.OnFocusChanged(false); // a loss never reboots
    EXPECT_TRUE(journal.empty());
}

} // namespace
