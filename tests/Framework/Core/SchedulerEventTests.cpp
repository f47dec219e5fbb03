/*
 * Runs countdowns on the engine loop and compares what their actions reported. The fixture's
 * actions append to one list, the whole seconds left for a tick and "done" for the completion, so
 * both the values and their order are checked. A frame is 16 ms, which turns the frame counts into
 * seconds. The server clock is a fake that follows the frame clock, and a countdown given null in
 * its place runs on the device's clock, which a test can move on its own.
 */
#include "Framework/Core/SchedulerEvent.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Platform;
using Framework::Core::SchedulerEvent;

namespace
{

class SchedulerEventTest : public Support::EngineLoopTest
{
protected:
    std::vector<std::string> events;
    // A server clock that runs on the frame clock from its own start, apart from the device's date.
    std::shared_ptr<Support::Fakes::FakeTimeSync> server = Support::Fakes::FakeTimeSync::Following(
        DateTime(2030, 6, 1, 12, 0, 0, DateTimeKind::Utc), loop.Clock());

    // The returned action captures the fixture and writes to its list, so it must not be called
    // after the test has ended.
    SchedulerEvent::CompleteAction OnComplete()
    {
        return [this] { events.push_back("done"); };
    }
    SchedulerEvent::TickAction OnTick()
    {
        return [this](std::int64_t seconds) { events.push_back(std::to_string(seconds)); };
    }
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(SchedulerEventTest, CountsDownWholeSecondsAndCompletesOnce)
{
    // The firings near 0, 1 and 2 s find about 2.5, 1.5 and 0.5 s left, cut to 2, 1 and 0. The one
    // near 3 s finds the end passed and completes without a tick.
    SchedulerEvent countdown(TimeSpan::FromSeconds(2.5), OnComplete(), OnTick(), 1.0f, server);
    countdown.Schedule();
    EXPECT_TRUE(events.empty()) << "the first firing comes on a frame, not inside Schedule";

    Frames(60 * 4); // about four seconds
    EXPECT_EQ(events, (Events{"2", "1", "0", "done"}));
    Frames(60 * 3);
    EXPECT_EQ(events.size(), 4u) << "nothing after the completion";
}

TEST_F(SchedulerEventTest, AnEndAlreadyReachedCompletesAtTheFirstFiringWithoutATick)
{
    const DateTime now = server->TimeUtcNow();
    // One end falls exactly on now and one lies before it, so both zero and negative time left are
    // covered.
    for (DateTime end : {now, now - TimeSpan::FromMinutes(5)})
    {
        events.clear();
        SchedulerEvent countdown(end, now, OnComplete(), OnTick(), 1.0f, server);
        countdown.Schedule();
        // About 1.9 s, enough for a second firing to show itself if the completion had not stopped
        // the timer.
        Frames(120);
        EXPECT_EQ(events, (Events{"done"}));
    }
}

TEST_F(SchedulerEventTest, MissingActionsAreSkipped)
{
    // Each countdown lacks one action, so the merged list reads like that of a single full one: 1
    // and 0 from the first, "done" from the second.
    SchedulerEvent ticksOnly(TimeSpan::FromSeconds(1.5), nullptr, OnTick(), 1.0f, server);
    SchedulerEvent completesOnly(TimeSpan::FromSeconds(1.5), OnComplete(), nullptr, 1.0f, server);
    ticksOnly.Schedule();
    completesOnly.Schedule();
    Frames(60 * 3);
    EXPECT_EQ(events, (Events{"1", "0", "done"}));
}

TEST_F(SchedulerEventTest, FollowsTheServerClockOrElseTheDeviceClock)
{
    // A player moving the device's date forward ends only the countdown on the device's clock.
    SchedulerEvent onServer(
        TimeSpan::FromSeconds(30), [this] { events.push_back("server done"); }, nullptr, 1.0f, server);
    SchedulerEvent onDevice(
        TimeSpan::FromSeconds(30), [this] { events.push_back("device done"); },
        [this](std::int64_t s) { events.push_back("device " + std::to_string(s)); }, 0.1f, nullptr);
    onServer.Schedule();
    onDevice.Schedule();
    Frames(8); // 128 ms: ticks at 0, 100 ms
    // Both firings find a little under 30 s left, which is cut to 29.
    EXPECT_EQ(events, (Events{"device 29", "device 29"}));

    events.clear();
    Platform::Engine::VirtualWallClock& device = loop.WallClock();
    // After 0.128 s of frames and this jump about 0.37 s is left: ticks of 0 follow, and the 40
    // frames (0.64 s) reach the end.
    device.Advance(TimeSpan::FromSeconds(29.5));
    Frames(40);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "device 0");
    EXPECT_EQ(events.back(), "device done");

    events.clear();
    device.Advance(-TimeSpan::FromSeconds(29.5));
    // By now 108 frames have passed, about 1.7 s of the server countdown's 30 s.
    Frames(60);
    EXPECT_TRUE(events.empty()) << "the server clock's countdown keeps its own pace";
}

TEST_F(SchedulerEventTest, NothingFiresAfterDispose)
{
    // Before Schedule there is nothing to stop: a Schedule after it still counts down.
    SchedulerEvent early(TimeSpan::FromSeconds(1.5), OnComplete(), OnTick(), 1.0f, server);
    early.Dispose();
    early.Schedule();
    Frames(60 * 3);
    EXPECT_EQ(events, (Events{"1", "0", "done"}));
    events.clear();

    SchedulerEvent plain(TimeSpan::FromSeconds(5), OnComplete(), OnTick(), 1.0f, server);
    plain.Schedule();
    // 70 frames are 1.12 s, so the firings near 0 and 1 s have come and the third has not.
    Frames(70);
    plain.Dispose();
    plain.Schedule(); // a disposed countdown stays stopped
    Frames(60 * 6);
    EXPECT_EQ(events, (Events{"4", "3"}));
}

TEST_F(SchedulerEventTest, DisposeFromInsideItsOwnActions)
{
    // Declared before it is filled because its own action captures it by reference; the action
    // first runs on a frame, when the pointer is set.
    std::unique_ptr<SchedulerEvent> fromTick;
    fromTick = std::make_unique<SchedulerEvent>(
        TimeSpan::FromSeconds(3), OnComplete(),
        [&](std::int64_t s)
        {
            events.push_back("tick " + std::to_string(s));
            fromTick->Dispose();
        },
        1.0f, server);
    fromTick->Schedule();
    Frames(60 * 5);
    EXPECT_EQ(events, (Events{"tick 2"}));

    // The completion destroys its own countdown, as a card closing on its timer does.
    events.clear();
    std::unique_ptr<SchedulerEvent> fromCompletion;
    fromCompletion = std::make_unique<SchedulerEvent>(
        TimeSpan::FromSeconds(0.5),
        [&]
        {
            // Written first, because the reset below destroys the countdown while its action is
            // still running; nothing captured is used after that.
            events.push_back("done");
            fromCompletion->Dispose();
            fromCompletion.reset();
        },
        OnTick(), 0.1f, server);
    fromCompletion->Schedule();
    Frames(60 * 2);
    EXPECT_EQ(fromCompletion, nullptr);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "done");
    // Ticks come every 0.1 s here, so the test checks the last entry and the number of
    // completions, not the whole list.
    EXPECT_EQ(std::count(events.begin(), events.end(), "done"), 1);
}

TEST_F(SchedulerEventTest, AFailingClockEndsTheCountdownSilently)
{
    SchedulerEvent countdown(TimeSpan::FromSeconds(5), OnComplete(), OnTick(), 1.0f, server);
    countdown.Schedule();
    // 0.48 s: only the first firing has come, which gives the 4.
    Frames(30);
    // Puts a throwing clock in place and keeps the working one for later.
    auto running =
        std::exchange(server->onTimeUtcNow, []() -> DateTime { throw std::runtime_error("clock failed"); });
    Frames(60 * 2);
    const int readsAfterFailure = server->calls.Count("TimeUtcNow");
    // With the clock working again, a timer still alive would read it and go on to "done" within
    // these 360 frames; the unchanged count of reads shows that it is gone.
    server->onTimeUtcNow = running;
    Frames(60 * 6);
    EXPECT_EQ(events, (Events{"4"}));
    EXPECT_EQ(server->calls.Count("TimeUtcNow"), readsAfterFailure) << "the timer stopped at the failure";
}
