#include <gtest/gtest.h>

#include <random>

#include "Platform/Tasks/DelayWait.h"
#include "Platform/Tasks/Tasks.h"
#include "Support/Tasks/FrameLoop.h"
#include "TaskTestHelpers.h"

using namespace Platform;
using namespace TaskTests;

namespace
{

class FrameDriverTest : public Support::FrameLoopTest
{
protected:
    // Frames stepped (16 ms each) until `task` has completed; -1 when it has not after `max`.
    template <typename T> int FramesUntilDone(const Task<T>& task, int max = 1000)
    {
        for (int frames = 0; frames <= max; ++frames)
        {
            if (task.IsCompleted())
                return frames;
            Step();
        }
        return -1;
    }
};

Task<> RecordFrames(LogPtr log, int count)
{
    auto& driver = *FrameDriver::Current();
    for (int i = 0; i < count; ++i)
    {
        co_await NextFrame();
        log->push_back("frame " + std::to_string(driver.FrameCount()));
    }
}

Task<> UpdateThenEndOfFrame(LogPtr log)
{
    auto& driver = *FrameDriver::Current();
    co_await NextFrame();
    log->push_back("update " + std::to_string(driver.FrameCount()));
    co_await WaitForEndOfFrame();
    log->push_back("end " + std::to_string(driver.FrameCount()));
}

Task<> YieldTwice(LogPtr log)
{
    co_await Yield();
    log->push_back("first");
    co_await Yield();
    log->push_back("second");
}

Task<> ZeroDelays(std::shared_ptr<int> count, int limit)
{
    while (*count < limit)
    {
        co_await Delay(0);
        ++*count;
    }
}

Task<> DelayOrder(LogPtr log, std::string name, int ms)
{
    co_await Delay(ms);
    log->push_back(name);
}

// Ticks every `ms` on the scaled clock with the awaitable wait, writing the frame of each tick.
Task<> TickWithDelayWait(LogPtr log, int ms, CancellationToken token)
{
    auto& driver = *FrameDriver::Current();
    for (;;)
    {
        co_await DelayWait(TimeSpan::FromMilliseconds(ms), token);
        log->push_back("tick " + std::to_string(driver.FrameCount()));
    }
}

Task<> AwaitDelayWait(TimeSpan duration, CancellationToken token)
{
    co_await DelayWait(duration, DelayType::Scaled, std::move(token));
}

} // namespace

TEST_F(FrameDriverTest, ADelayEndsOnTheFirstFrameWhoseClockReachedStartPlusDuration)
{
    struct Row
    {
        int ms;
        DelayType type;
        double scale;
        int frames; // 16 ms frames until it ends
    } rows[] = {
        {0, DelayType::Scaled, 1, 1},       {16, DelayType::Scaled, 1, 1},
        {17, DelayType::Scaled, 1, 2},      {100, DelayType::Scaled, 1, 7},
        {100, DelayType::Scaled, 0.5, 13},  {100, DelayType::Scaled, 2, 4},
        {100, DelayType::Unscaled, 0.5, 7}, {100, DelayType::Realtime, 0.5, 7},
        {100, DelayType::Unscaled, 0, 7},
    };
    Frames(3); // start away from zero
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message()
                     << row.ms << " ms, type " << static_cast<int>(row.type) << ", scale " << row.scale);
        Driver().SetTimeScale(row.scale);
        auto delay = Delay(row.ms, row.type);
        EXPECT_FALSE(delay.IsCompleted());
        EXPECT_EQ(FramesUntilDone(delay), row.frames);
        EXPECT_TRUE(delay.IsCompletedSuccessfully());
    }
}

TEST_F(FrameDriverTest, TimeScaleAndApplicationPauseStopTheClocksTheyShould)
{
    Frames(2);
    EXPECT_EQ(Driver().FrameCount(), 2);
    EXPECT_EQ(Driver().Time(), TimeSpan::FromMilliseconds(32));
    EXPECT_EQ(Driver().DeltaTime(), TimeSpan::FromMilliseconds(16));

    Driver().SetTimeScale(0);
    Step();
    EXPECT_EQ(Driver().Time(), TimeSpan::FromMilliseconds(32));
    EXPECT_EQ(Driver().DeltaTime(), TimeSpan::Zero());
    EXPECT_EQ(Driver().UnscaledTime(), TimeSpan::FromMilliseconds(48));
    EXPECT_EQ(Driver().UnscaledDeltaTime(), TimeSpan::FromMilliseconds(16));
    Driver().SetTimeScale(1);

    auto scaled = Delay(100, DelayType::Scaled);
    auto unscaled = Delay(100, DelayType::Unscaled);
    auto realtime = Delay(100, DelayType::Realtime);
    Driver().SetApplicationPaused(true);
    Step(5000); // the clock runs on, no frame does
    EXPECT_EQ(Driver().FrameCount(), 3);
    EXPECT_EQ(Driver().RealtimeSinceStartup(), TimeSpan::FromMilliseconds(5048));
    Driver().SetApplicationPaused(false);
    Step();
    // Real time went on during the pause; scaled and unscaled time did not.
    EXPECT_TRUE(realtime.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_FALSE(unscaled.IsCompleted());
    EXPECT_EQ(Driver().UnscaledDeltaTime(), TimeSpan::FromMilliseconds(16));
    EXPECT_EQ(Driver().Time(), TimeSpan::FromMilliseconds(48));
    EXPECT_EQ(Driver().UnscaledTime(), TimeSpan::FromMilliseconds(64));
    EXPECT_EQ(FramesUntilDone(scaled), 6);
    EXPECT_TRUE(unscaled.IsCompleted());

    // Scale 0 holds a scaled delay for as long as it lasts.
    auto held = Delay(50);
    Driver().SetTimeScale(0);
    Frames(100);
    EXPECT_FALSE(held.IsCompleted());
    Driver().SetTimeScale(1);
    EXPECT_EQ(FramesUntilDone(held), 4);

    EXPECT_THROW(Driver().SetTimeScale(-1), ArgumentOutOfRangeException);
}

TEST_F(FrameDriverTest, FrameWaitsEndInTheirPhaseOfALaterFrame)
{
    auto log = NewLog();
    auto frames = RecordFrames(log, 3);
    Driver().DrainQueue();
    EXPECT_TRUE(log->empty()); // NextFrame ends in AdvanceTime, not in the drain
    Driver().AdvanceTime();
    Driver().EndOfFrame();
    Step();
    Step();
    // One frame per wait: a NextFrame registered while a frame runs waits for the next one.
    EXPECT_EQ(*log, (Log{"frame 1", "frame 2", "frame 3"}));

    log->clear();
    auto endOfFrame = UpdateThenEndOfFrame(log);
    Driver().DrainQueue();
    Driver().AdvanceTime();
    EXPECT_EQ(*log, Log{"update 4"});
    Driver().EndOfFrame(); // same frame
    EXPECT_EQ(*log, (Log{"update 4", "end 4"}));

    log->clear();
    auto yields = YieldTwice(log);
    Driver().AdvanceTime();
    Driver().EndOfFrame();
    EXPECT_TRUE(log->empty()); // Yield ends at a drain of the queue
    Driver().DrainQueue();
    EXPECT_EQ(*log, Log{"first"}); // the second Yield, posted during the drain, waits for the next
    Driver().DrainQueue();
    EXPECT_EQ(*log, (Log{"first", "second"}));
}

TEST_F(FrameDriverTest, WaitUntilPollsItsPredicateOncePerFrame)
{
    int polls = 0;
    auto wait = WaitUntil([&] { return ++polls == 3; });
    EXPECT_EQ(polls, 0); // first polled on the next frame
    Step();
    EXPECT_EQ(polls, 1);
    Step();
    EXPECT_EQ(polls, 2);
    EXPECT_FALSE(wait.IsCompleted());
    Step();
    EXPECT_EQ(polls, 3);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    Frames(3);
    EXPECT_EQ(polls, 3);

    auto failing = WaitUntil([]() -> bool { throw FormatException("bad"); });
    Step();
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), FormatException);
}

TEST_F(FrameDriverTest, AWaitLoopEndsOneWaitPerFrameNeverSpinningInsideOne)
{
    auto count = std::make_shared<int>(0);
    auto loop = ZeroDelays(count, 5);
    Step();
    EXPECT_EQ(*count, 1);
    Frames(3);
    EXPECT_EQ(*count, 4);
}

TEST_F(FrameDriverTest, DelaysOfAFrameEndByDueTimeThenStartOrder)
{
    auto log = NewLog();
    auto a = DelayOrder(log, "a 40", 40);
    auto b = DelayOrder(log, "b 20", 20);
    auto c = DelayOrder(log, "c 40", 40);
    auto d = DelayOrder(log, "d 30", 30);
    Step(100);
    EXPECT_EQ(*log, (Log{"b 20", "d 30", "a 40", "c 40"}));
}

TEST_F(FrameDriverTest, ManyDelaysWithCancellationsEachEndOnTheirExactFrame)
{
    // Exercises the timer heaps: random durations on all clocks, a quarter cancelled part-way.
    std::mt19937 random(12345);
    constexpr int Count = 3000;
    struct Entry
    {
        int ms;
        int cancelAtFrame; // -1: runs to the end
        Task<> task;
        int endedAtFrame = -1;
        CancellationTokenSource source;
    };
    std::vector<Entry> entries(Count);
    for (auto& entry : entries)
    {
        entry.ms = static_cast<int>(random() % 1000);
        entry.cancelAtFrame = random() % 4 == 0 ? static_cast<int>(random() % 40) : -1;
        auto type = static_cast<DelayType>(random() % 3);
        entry.task = Delay(entry.ms, type, entry.source.Token());
    }
    EXPECT_EQ(Driver().PendingWaitCount(), static_cast<size_t>(Count));
    for (int frame = 1; frame <= 70; ++frame)
    {
        for (auto& entry : entries)
        {
            if (entry.cancelAtFrame == frame - 1 && !entry.task.IsCompleted())
            {
                entry.source.Cancel();
                ASSERT_TRUE(entry.task.IsCanceled()); // inside the Cancel call
                entry.endedAtFrame = frame - 1;
            }
        }
        Step();
        for (auto& entry : entries)
        {
            if (entry.endedAtFrame < 0 && entry.task.IsCompleted())
                entry.endedAtFrame = frame;
        }
    }
    for (const auto& entry : entries)
    {
        int due = std::max(1, (entry.ms + 15) / 16);
        if (entry.cancelAtFrame >= 0 && entry.cancelAtFrame < due)
        {
            EXPECT_TRUE(entry.task.IsCanceled()) << entry.ms;
            EXPECT_EQ(entry.endedAtFrame, entry.cancelAtFrame);
        }
        else
        {
            EXPECT_TRUE(entry.task.IsCompletedSuccessfully()) << entry.ms;
            EXPECT_EQ(entry.endedAtFrame, due) << entry.ms;
        }
    }
    EXPECT_EQ(Driver().PendingWaitCount(), 0u);
}

TEST_F(FrameDriverTest, ReplacingTheClockKeepsTimeGoingWithoutAJump)
{
    Frames(2);
    auto clock = std::make_shared<VirtualClock>(TimeSpan::FromSeconds(1000));
    Driver().SetClock(clock);
    EXPECT_EQ(Driver().RealtimeSinceStartup(), TimeSpan::FromMilliseconds(32));
    clock->Advance(TimeSpan::FromMilliseconds(10));
    Driver().RunFrame();
    EXPECT_EQ(Driver().UnscaledDeltaTime(), TimeSpan::FromMilliseconds(10));
    EXPECT_EQ(Driver().Time(), TimeSpan::FromMilliseconds(42));
    EXPECT_EQ(Driver().RealtimeSinceStartup(), TimeSpan::FromMilliseconds(42));
    // Step needs a virtual clock, and this one is: it advances that clock.
    Step(8);
    EXPECT_EQ(clock->Now(), TimeSpan::FromSeconds(1000) + TimeSpan::FromMilliseconds(18));
}

TEST_F(FrameDriverTest, TheAwaitableDelayWaitsAndEndsAsADelayDoes)
{
    // Again and again in one coroutine: each wait ends on its own frame, and the cancellation ends
    // the pending one inside the Cancel call.
    auto log = NewLog();
    CancellationTokenSource source;
    auto ticking = TickWithDelayWait(log, 40, source.Token());
    Frames(8);
    EXPECT_EQ(*log, (Log{"tick 3", "tick 6"}));
    source.Cancel();
    EXPECT_TRUE(ticking.IsCanceled());
    EXPECT_EQ(Driver().PendingWaitCount(), 0u);

    // A token cancelled already, a negative duration, and the driver's end.
    EXPECT_TRUE(AwaitDelayWait(TimeSpan::FromMilliseconds(10), source.Token()).IsCanceled());
    EXPECT_THROW(AwaitDelayWait(TimeSpan::FromMilliseconds(-1), {}).Result(), ArgumentOutOfRangeException);
    auto pending = AwaitDelayWait(TimeSpan::FromMilliseconds(1000), {});
    Frames(1);
    EXPECT_FALSE(pending.IsCompleted());
    EXPECT_EQ(Driver().PendingWaitCount(), 1u);
}

TEST_F(FrameDriverTest, ArgumentsOutOfRangeFailTheWait)
{
    EXPECT_THROW(Delay(-1).Result(), ArgumentOutOfRangeException);
    EXPECT_THROW(WaitUntil(nullptr).Result(), ArgumentNullException);
    // The longest delay does not overflow: it just never ends.
    auto forever = Delay(TimeSpan::MaxValue());
    Step(1000);
    EXPECT_FALSE(forever.IsCompleted());
}

namespace
{
Task<> DelayAgainAfterCancellation(LogPtr log)
{
    try
    {
        co_await Delay(1000);
    }
    catch (const OperationCanceledException&)
    {
        log->push_back("first canceled");
    }
    // The driver is ending: a new wait is refused as canceled at once, not left pending.
    co_await Delay(1000);
}
} // namespace

TEST(FrameDriverLifetime, DestroyingTheDriverEndsEveryPendingWaitAsCanceled)
{
    auto log = NewLog();
    auto driver = std::make_unique<FrameDriver>(std::make_shared<VirtualClock>());
    std::vector<Task<>> recorders;
    recorders.push_back(Record(Delay(1000), "scaled", log));
    recorders.push_back(Record(Delay(1000, DelayType::Unscaled), "unscaled", log));
    recorders.push_back(Record(Delay(1000, DelayType::Realtime), "realtime", log));
    recorders.push_back(Record(NextFrame(), "next frame", log));
    recorders.push_back(Record(WaitUntil([] { return false; }), "wait until", log));
    recorders.push_back(Record(WaitForEndOfFrame(), "end of frame", log));
    recorders.push_back(Record(Yield(), "yield", log));
    recorders.push_back(Record(DelayAgainAfterCancellation(log), "delay again", log));
    CancellationTokenSource timed;
    timed.CancelAfter(1000);
    EXPECT_EQ(driver->PendingWaitCount(), 8u); // Yield waits in the queue, not in the driver

    driver.reset();
    std::sort(log->begin(), log->end());
    EXPECT_EQ(*log, (Log{"delay again:canceled", "end of frame:canceled", "first canceled",
                         "next frame:canceled", "realtime:canceled", "scaled:canceled", "unscaled:canceled",
                         "wait until:canceled", "yield:canceled"}));
    for (const auto& recorder : recorders)
        EXPECT_TRUE(recorder.IsCompletedSuccessfully());
    EXPECT_FALSE(timed.IsCancellationRequested()); // the timer stopped; the source was not cancelled

    // Without a driver there is no frame to wait for.
    EXPECT_THROW(Delay(10).Result(), InvalidOperationException);
    EXPECT_THROW(NextFrame().Result(), InvalidOperationException);
    EXPECT_THROW(Yield().Result(), InvalidOperationException);
    EXPECT_THROW(timed.CancelAfter(10), InvalidOperationException);
}
