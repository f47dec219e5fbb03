#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Rx/Rx.h"
#include "Platform/Tasks/Tasks.h"
#include "Recorder.h"
#include "Support/Tasks/FrameLoop.h"

using namespace Platform;
using namespace Platform::Rx;
using namespace RxTests;

namespace
{

TimeSpan Ms(int milliseconds)
{
    return TimeSpan::FromMilliseconds(milliseconds);
}

// Writes each notification with the frame time it came at: "112:0", "112:C".
struct TimedRecorder
{
    Lines lines;
    Disposable handle;

    std::string Now() const
    {
        return std::to_string(static_cast<int>(FrameDriver::Current()->Time().TotalMilliseconds()));
    }

    void Watch(const Observable<std::int64_t>& source)
    {
        handle =
            source.Subscribe([this](std::int64_t v) { lines.push_back(Now() + ":" + std::to_string(v)); },
                             [this](std::exception_ptr e) { lines.push_back(Now() + ":E:" + ErrorText(e)); },
                             [this] { lines.push_back(Now() + ":C"); });
    }
};

class Timers : public Support::FrameLoopTest
{
};

} // namespace

// Frames of 16 ms throughout; each row on a frame loop of its own, starting at time 0.
TEST(TimerFirings, ComeOnTheFirstFrameAtOrAfterTheirDueMoment)
{
    struct Row
    {
        const char* name;
        Observable<std::int64_t> timer;
        int frames;
        Lines expected;
    } rows[] = {
        // A one-shot timer fires once, then completes, in the same frame.
        {"Timer(100)", Timer(Ms(100)), 10, {"112:0", "112:C"}},
        // A zero due time fires on the next frame, never inside Subscribe.
        {"Timer(0)", Timer(Ms(0)), 3, {"16:0", "16:C"}},
        // The countdown's timer: at once, then every second. Due moments are 1000, 2000, 3000 from
        // the start, not a second after each late frame (which would give 1008, 2016, 3024).
        {"Timer(0, 1000)", Timer(Ms(0), Ms(1000)), 190, {"16:0", "1008:1", "2000:2", "3008:3"}},
        {"Interval(100)", Interval(Ms(100)), 25, {"112:0", "208:1", "304:2", "400:3"}},
        // A zero period fires on every frame.
        {"Timer(0, 0)", Timer(Ms(0), Ms(0)), 3, {"16:0", "32:1", "48:2"}},
    };
    for (auto& row : rows)
    {
        Support::FrameLoop loop;
        TimedRecorder r;
        r.Watch(row.timer);
        EXPECT_TRUE(r.lines.empty()) << row.name;
        loop.Frames(row.frames);
        EXPECT_EQ(r.lines, row.expected) << row.name;
        r.handle.Dispose();
    }
}

TEST_F(Timers, ALongFrameFiresOnceAndKeepsThePhase)
{
    TimedRecorder r;
    r.Watch(Timer(Ms(0), Ms(100)));
    Step(16);
    Step(350); // passes the moments 100, 200 and 300
    Frames(3);
    EXPECT_EQ(r.lines, (Lines{"16:0", "366:1", "414:2"}));
    r.handle.Dispose();
}

TEST_F(Timers, DisposingStopsATimerAtOnceAlsoFromInsideItsOwnFiring)
{
    TimedRecorder outside;
    outside.Watch(Interval(Ms(100)));
    Frames(7);
    outside.handle.Dispose();
    EXPECT_EQ(Driver().PendingWaitCount(), 0u) << "the pending delay ended inside Dispose";
    Frames(20);
    EXPECT_EQ(outside.lines, (Lines{"112:0"}));

    // The subscriber ends its own subscription while it hears the second firing.
    Lines inside;
    Disposable handle;
    handle = Timer(Ms(0), Ms(0))
                 .Subscribe(
                     [&](std::int64_t v)
                     {
                         inside.push_back(std::to_string(v));
                         if (v == 1)
                             handle.Dispose();
                     });
    Frames(5);
    EXPECT_EQ(inside, (Lines{"0", "1"}));
    EXPECT_EQ(Driver().PendingWaitCount(), 0u) << "no delay is started after the disposal";
}

TEST(TimersWithoutFrameDriver, FailAsTheirWaitDoes)
{
    Recorder r;
    r.Watch(Timer(TimeSpan::Zero())).LivesAsLongAsItsSource();
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].rfind("E:", 0), 0u) << r.lines[0];
}
