/*
 * Steps a test engine frame by frame and checks what runs in which frame and in which order:
 * delays, frame phases, pausing, platform events, quitting, asset unloading and the device clock.
 * Hooks, behaviours and listeners mostly write words to one shared log, and Take returns those
 * words and clears them, so each comparison covers only what happened since the previous Take. A
 * frame lasts 16 ms unless a step names another length. The last test needs no loop, as its tasks
 * are already completed when they are returned.
 */
#include "HookRecorder.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Platform/Tasks/Waits.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Engine/ScopedEngineSettings.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace Platform::Engine;
using EngineTests::HookLog;
using EngineTests::HookRecorder;
using Platform::TimeSpan;

namespace
{

// The log is shared by pointer, so behaviours, the container's ticker and waiting coroutines can
// each hold it beyond the call that handed it over.
class EngineLoopTest : public Support::EngineLoopTest
{
protected:
    std::shared_ptr<HookLog> log = std::make_shared<HookLog>();
    // Handles stay in the order they were added, which lets a test dispose one by its index while
    // the others go on.
    std::vector<Platform::Rx::Disposable> subscriptions;

    Engine& engine() { return loop.Engine(); }
};

class Ticker final : public Platform::DI::ITickable
{
public:
    using Interfaces = Platform::DI::Interfaces<Platform::DI::ITickable>;
    explicit Ticker(std::shared_ptr<HookLog> log) : _log(std::move(log)) {}
    // Marks the container's place among the phases of a frame.
    void Tick() override { _log->Add("container.Tick"); }

private:
    std::shared_ptr<HookLog> _log;
};

TEST_F(EngineLoopTest, DelaysEndOnTheFirstFrameThatReachesTheirTime)
{
    auto delay = Platform::Delay(1000);
    auto frame = Platform::NextFrame();
    EXPECT_FALSE(frame.IsCompleted());
    Step();
    EXPECT_TRUE(frame.IsCompleted());
    Frames(61); // 62 frames of 16 ms: 992 ms
    EXPECT_FALSE(delay.IsCompleted());
    Step(); // 1008 ms
    EXPECT_TRUE(delay.IsCompleted());
    // One frame, then 61, then one more make 63.
    EXPECT_EQ(engine().Driver().FrameCount(), 63);

    // Time scale 0 holds scaled time only.
    engine().Driver().SetTimeScale(0);
    auto scaled = Platform::Delay(100);
    auto unscaled = Platform::Delay(100, Platform::DelayType::Unscaled);
    // Ten frames last 160 ms, more than the 100 ms both delays ask for, so only the time scale can
    // hold the first one back.
    Frames(10);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompleted());
}

// Every participant writes to the same log, so a single text shows the whole order of a frame. A
// phase that moves changes that text.
TEST_F(EngineLoopTest, PhasesOfAFrameInOrder)
{
    Platform::DI::DiContainer container;
    container.Bind<Platform::DI::ITickable>().FromInstance(std::make_shared<Ticker>(log));
    container.Start();
    loop.Scenes().SetRootContainer(&container);

    HookRecorder& behaviour = GameObject::Create("b").AddComponent<HookRecorder>(log, "b");
    behaviour.recordLateUpdate = true;
    subscriptions.push_back(
        engine().AddFrameHook(FramePhase::PlatformEvents, [this] { log->Add("events"); }));
    subscriptions.push_back(engine().AddFrameHook(FramePhase::Update, [this] { log->Add("tweens"); }));
    subscriptions.push_back(engine().AddFrameHook(FramePhase::Render, [this] { log->Add("render"); }));
    auto posted = [this] { log->Add("posted"); };
    Platform::FrameDriver::Post(posted);
    // The log comes in as a parameter because a coroutine copies its parameters into its own
    // frame, whereas a capture would stay in the lambda object.
    auto endOfFrame = [](std::shared_ptr<HookLog> into) -> Platform::Task<>
    {
        co_await Platform::WaitForEndOfFrame();
        into->Add("endOfFrame");
    };
    auto waiting = endOfFrame(log);
    // Destruction is deferred: the object still gets its Start, Update and LateUpdate in the next
    // frame, and OnDisable and OnDestroy follow only after the end-of-frame waiters.
    Object::Destroy(behaviour.GetGameObject());
    // Drops what the setup wrote, so that the comparison starts with the frame itself.
    log->Take();

    Step();
    EXPECT_EQ(log->Take(),
              "posted events b.Start b.Update container.Tick tweens b.LateUpdate render endOfFrame "
              "b.OnDisable b.OnDestroy");

    // Index 1 is the Update hook that writes "tweens". In the next frame its word is gone, as are
    // those of the destroyed behaviour and of the action posted for one run.
    subscriptions[1].Dispose();
    Step();
    EXPECT_EQ(log->Take(), "events container.Tick render");
    // The container is a local of this test, so the loop has to let go of the pointer before the
    // local ends.
    loop.Scenes().SetRootContainer(nullptr);
}

TEST_F(EngineLoopTest, PauseStopsTheLoopAndGameTimeWhileRealTimeGoesOn)
{
    HookRecorder& behaviour = GameObject::Create("b").AddComponent<HookRecorder>(log, "b");
    subscriptions.push_back(Application::PauseChanged().Subscribe(
        [this](bool paused) { log->Add(paused ? "pause" : "resume"); }));
    // Gets the behaviour's Start out of the way, so that only its Update can appear after the
    // resume.
    Step();
    log->Take();
    auto delay = Platform::Delay(100);
    auto realDelay = Platform::Delay(100, Platform::DelayType::Realtime);
    const TimeSpan time = engine().Driver().Time();
    const TimeSpan real = engine().Driver().RealtimeSinceStartup();

    loop.Deliver(PlatformEvent::Pause(true));
    EXPECT_EQ(log->Take(), "pause") << "the pausing frame stops after the event";
    EXPECT_TRUE(engine().IsPaused());
    Frames(20);
    EXPECT_EQ(log->Take(), "");
    EXPECT_EQ(engine().Driver().Time(), time);
    // Delivering the pause ran one frame and 20 followed, so 21 * 16 = 336 ms of real time passed
    // while game time stood still.
    EXPECT_EQ(engine().Driver().RealtimeSinceStartup(), real + TimeSpan::FromMilliseconds(21 * 16));
    EXPECT_FALSE(delay.IsCompleted());

    loop.Deliver(PlatformEvent::Pause(false));
    EXPECT_EQ(log->Take(), "resume b.Update");
    // The 336 ms already exceed the 100 ms of the real-time delay, while the game-time delay has
    // not advanced at all.
    EXPECT_TRUE(realDelay.IsCompleted()) << "a real-time delay may end at the resume";
    EXPECT_FALSE(delay.IsCompleted());
    EXPECT_EQ(engine().Driver().Time(), time) << "the resuming frame has no time of its own";
    (void)behaviour;
}

TEST_F(EngineLoopTest, ApplicationEventsReachTheirListeners)
{
    Support::LogCapture capture;
    subscriptions.push_back(Application::FocusChanged().Subscribe([this](bool focused)
                                                                  { log->Add(focused ? "focus" : "blur"); }));
    subscriptions.push_back(
        Application::LowMemory().Subscribe([this](Platform::Unit) { log->Add("lowMemory"); }));
    // Throws in the middle of the frame's events: the deep link queued after it must still arrive,
    // and the failure must show up as one logged line.
    subscriptions.push_back(Application::LowMemory().Subscribe(
        [](Platform::Unit) { throw Platform::InvalidOperationException("listener failed"); }));
    subscriptions.push_back(Application::DeepLinkActivated().Subscribe([this](const std::string& url)
                                                                       { log->Add("link:" + url); }));
    subscriptions.push_back(
        Application::Quitting().Subscribe([this](Platform::Unit) { log->Add("quitting"); }));

    engine().QueuePlatformEvent(PlatformEvent::Focus(false));
    engine().QueuePlatformEvent(PlatformEvent::LowMemory());
    engine().QueuePlatformEvent(PlatformEvent::DeepLink("drapo://open?challengeId=42"));
    EXPECT_EQ(log->Take(), "") << "events wait for the frame";
    Step();
    EXPECT_EQ(log->Take(), "blur lowMemory link:drapo://open?challengeId=42");
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_EQ(Application::AbsoluteUrl(), "drapo://open?challengeId=42");
    EXPECT_EQ(capture.Lines().size(), 1u) << "the failing listener is logged";

    loop.Deliver(PlatformEvent::QuitRequest());
    // A second wish to quit, after the platform's own request; together they may notify the
    // listeners only once.
    Application::Quit();
    Step();
    EXPECT_EQ(log->Take(), "quitting") << "once";
    EXPECT_TRUE(engine().QuitRequested());
}

TEST_F(EngineLoopTest, QuittingSavesTheStoredSettingsAfterTheListenersLastWrites)
{
    Support::TempFolder folder;
    Platform::Engine::PlayerPrefs::Open(folder.Path());
    // The write-ahead log lies beside the database, under the same name with "-wal" added. This
    // local path hides the fixture's log of the same name.
    const std::string log = (folder.Path() / Platform::Engine::PlayerPrefsStore::FileName).string() + "-wal";
    // Writes while the quit is being announced, so the value is kept only if saving comes after
    // the listeners.
    subscriptions.push_back(Application::Quitting().Subscribe(
        [](Platform::Unit) { Platform::Engine::PlayerPrefs::SetString("LastRun", "ended"); }));
    Platform::Engine::PlayerPrefs::SetInt("k", 1);
    Step();
    // Without data in the file here, the size of 0 checked after quitting would prove nothing.
    ASSERT_GT(std::filesystem::file_size(log), 0u) << "written, not yet saved";

    Application::Quit();
    Step();
    // Saving folds the write-ahead log, the listener's write included, into the database.
    EXPECT_EQ(std::filesystem::file_size(log), 0u);
    EXPECT_EQ(Platform::Engine::PlayerPrefs::GetString("LastRun"), "ended");
    // Closed while the temporary folder, a local of this test, still exists.
    Platform::Engine::PlayerPrefs::Close();
}

TEST_F(EngineLoopTest, LaunchAddressAndAssetUnloadHandle)
{
    EXPECT_EQ(Application::AbsoluteUrl(), "");
    AsyncOperation first = Resources::UnloadUnusedAssets();
    // Two requests made before the same frame must both finish in it.
    AsyncOperation second = Resources::UnloadUnusedAssets();
    // Taken before the operation is done, so the task has to be completed by the later frame.
    auto completion = first.Completion();
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(first.Progress(), 0.0f);
    Step();
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(first.Progress(), 1.0f);
    EXPECT_TRUE(completion.IsCompletedSuccessfully());
}

TEST(EngineOptionsTest, LaunchAddressIsTheFirstAbsoluteUrl)
{
    // Builds its own loop instead of using the fixture, because the launch address is passed in
    // when the loop is constructed.
    Support::EngineLoop loop(EngineOptions{nullptr, "drapo://launch"});
    EXPECT_EQ(Application::AbsoluteUrl(), "drapo://launch");
}

TEST_F(EngineLoopTest, DeviceClockFollowsTheFrameClockAndCanBeSet)
{
    const Platform::DateTime start = WallClock::UtcNow();
    EXPECT_EQ(start, Support::EngineLoop::StartUtc());
    EXPECT_EQ(start.Kind(), Platform::DateTimeKind::Utc);
    // Ten frames of 100 ms make the one second expected below.
    Frames(10, 100);
    EXPECT_EQ(WallClock::UtcNow(), start + TimeSpan::FromSeconds(1));
    // Setting the clock moves its base and doesn't stop it: the next frame of 500 ms is added to
    // the new time.
    loop.WallClock().SetUtcNow(Platform::DateTime(2030, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc));
    Step(500);
    EXPECT_EQ(WallClock::UtcNow(), Platform::DateTime(2030, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc) +
                                       TimeSpan::FromMilliseconds(500));
    // Only the kind is compared, since the local time itself depends on the machine's time zone.
    EXPECT_EQ(WallClock::Now().Kind(), Platform::DateTimeKind::Local);
}

TEST(OnlineServicesTest, StartsWithItsOptionsAndReportsFailure)
{
    // The state is reached through static calls, so this expects that nothing in the same process
    // has initialized the services before.
    EXPECT_EQ(OnlineServices::State(), ServicesInitializationState::Uninitialized);
    EXPECT_TRUE(OnlineServices::InitializeAsync({}).IsCompletedSuccessfully());
    EXPECT_EQ(OnlineServices::State(), ServicesInitializationState::Initialized);

    // Declared before the initializer that captures it by reference, so it outlives that
    // initializer.
    std::string seen;
    Support::ScopedOnlineServicesInitializer initializer(
        [&seen](const InitializationOptions& options) -> Platform::Task<>
        {
            seen = options.GetOption("DeploymentEnvironment").value_or("none");
            // The task is returned already failed, so the outcome can be checked at once without
            // running any frames.
            return Platform::Task<>::FromException(
                std::make_exception_ptr(Platform::InvalidOperationException("offline")));
        });
    auto failing = OnlineServices::InitializeAsync(
        InitializationOptions().SetOption("DeploymentEnvironment", "Localhost"));
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(seen, "Localhost");
    // A failed start ends in the state from before the first one and doesn't keep the earlier
    // success.
    EXPECT_EQ(OnlineServices::State(), ServicesInitializationState::Uninitialized);
}

} // namespace
