/*
 * Tests a clock that compares the server's UTC time with the device's and decides which of them to
 * follow. Up to ten seconds apart it reports the device's time; beyond that it keeps the server's
 * time and moves it on by one second per tick until focus is lost. A virtual wall clock plays the
 * device, a queue of scripted answers plays the server, and the frame loop drives the ticks. Each
 * validation uses up one answer, so a test queues the answer first and validates or regains focus
 * afterwards.
 */
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/TimeSynchronizer/TimeSync.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/Tasks/FrameLoop.h"

#include <deque>
#include <gtest/gtest.h>

namespace
{

using Drapo::ApplicationLayer::TimeSynchronizer::TimeSync;
using Drapo::Shared::Models::Users::Responses::UtcTimeResponse;
using Platform::DateTime;
using Platform::DateTimeOffset;
using Platform::TimeSpan;

// Changes only the kind and leaves the digits alone, so the value can be read as local time at a
// +03:00 offset.
DateTime Unspecified(DateTime value)
{
    return DateTime::SpecifyKind(value, Platform::DateTimeKind::Unspecified);
}

// The server's answers, one per call, in order; an empty answer fails the call.
class ScriptedServerTime final : public Drapo::Shared::IServerTime
{
public:
    Platform::Task<UtcTimeResponse> GetUtcTime() override
    {
        ++calls;
        // An answer must already be queued, since front() needs a non-empty deque. Popping it
        // before the check means a failing answer is used up as well.
        auto next = answers.front();
        answers.pop_front();
        if (!next)
            throw Platform::TimeoutException("the server did not answer");
        UtcTimeResponse reply;
        reply.UtcTime = *next;
        co_return reply;
    }
    std::deque<std::optional<DateTimeOffset>> answers;
    int calls = 0;
};

class TimeSyncTest : public Support::FrameLoopTest
{
protected:
    // The server's time `offset` away from the device's clock.
    DateTimeOffset ServerAt(TimeSpan offset) const { return DateTimeOffset(device->UtcNow() + offset, TimeSpan()); }
    // The scripted server replies without suspending, so the task must be finished on return.
    // Result() then rethrows any failure, which would otherwise stay hidden in the task.
    void Validate()
    {
        auto task = clock.ValidateAndSetTime();
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    void Ticks(int seconds)
    {
        // Steps second by second instead of in one long frame, so the ticker gets a frame for each
        // second it has to count.
        for (int i = 0; i < seconds; ++i)
            loop.Step(1000);
    }

    std::shared_ptr<Platform::Engine::VirtualWallClock> device = std::make_shared<Platform::Engine::VirtualWallClock>(
        DateTime(2024, 1, 15, 10, 0, 0, Platform::DateTimeKind::Utc));

    // Members are built in order and destroyed in reverse: the virtual clock is in place before
    // TimeSync is constructed and stays there until it is gone.
    Support::ScopedWallClock deviceClock{device};
    std::shared_ptr<ScriptedServerTime> server = std::make_shared<ScriptedServerTime>();
    TimeSync clock{server};
};

TEST_F(TimeSyncTest, TheDeviceClockIsKeptWithinTenSecondsAndTheServersOwnTimeBeyond)
{
    struct Case
    {
        // The names describe the device, the offsets the server: a server 10 s ahead means a
        // device 10 s behind.
        const char* name;
        TimeSpan serverAhead;
        bool offClock;
    };
    const Case cases[] = {
        {"10 s behind", TimeSpan::FromSeconds(10), false},
        {"10 s ahead", TimeSpan::FromSeconds(-10), false},
        {"10.001 s behind", TimeSpan::FromMilliseconds(10001), true},
        {"10.001 s ahead", TimeSpan::FromMilliseconds(-10001), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The counter lives for one row, and the handler refers to it, so each row sets a handler
        // of its own.
        int cheats = 0;
        clock.SetPlayerHasCheat([&] { ++cheats; });
        const auto reported = ServerAt(c.serverAhead);
        server->answers.push_back(reported);
        Validate();
        EXPECT_EQ(clock.TimeUtcNow(), c.offClock ? reported.UtcDateTime() : device->UtcNow());
        EXPECT_EQ(cheats, c.offClock ? 1 : 0);
    }
}

TEST_F(TimeSyncTest, AnOffClockAdvancesOneSecondPerTickWithOneTickerAfterTwoValidations)
{
    const auto first = ServerAt(TimeSpan::FromMinutes(5));
    server->answers.push_back(first);
    Validate();
    // A second validation (a reboot runs the boot step again) must not add a second ticker.
    const auto second = ServerAt(TimeSpan::FromMinutes(5));
    server->answers.push_back(second);
    Validate();
    EXPECT_EQ(clock.TimeUtcNow(), second.UtcDateTime());
    Ticks(3);
    // A second ticker would have added six seconds over these three ticks.
    EXPECT_EQ(clock.TimeUtcNow(), second.UtcDateTime() + TimeSpan::FromSeconds(3));
}

TEST_F(TimeSyncTest, AFocusLossFreezesTheOwnTimeAndAFailedRevalidationKeepsTheState)
{
    const auto reported = ServerAt(TimeSpan::FromHours(-2));
    server->answers.push_back(reported);
    Validate();
    Ticks(2);
    auto lost = clock.FocusHasChanged(false);
    ASSERT_TRUE(lost.IsCompleted());
    // Five ticks without focus add nothing, so the time stays at the two seconds counted before
    // the loss.
    Ticks(5);
    EXPECT_EQ(clock.TimeUtcNow(), reported.UtcDateTime() + TimeSpan::FromSeconds(2));

    server->answers.push_back(std::nullopt);
    auto regained = clock.FocusHasChanged(true);
    ASSERT_TRUE(regained.IsCompleted());
    // The failure reaches the caller through the task, yet the clock neither falls back to the
    // device's time nor starts ticking again.
    EXPECT_THROW(regained.Result(), Platform::TimeoutException);
    Ticks(5);
    EXPECT_EQ(clock.TimeUtcNow(), reported.UtcDateTime() + TimeSpan::FromSeconds(2)) << "off clock and frozen";

    // Back in agreement: the device's clock again.
    server->answers.push_back(ServerAt(TimeSpan()));
    auto again = clock.FocusHasChanged(true);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(clock.TimeUtcNow(), device->UtcNow());
}

TEST_F(TimeSyncTest, AReplyWithAnOffsetIsComparedInUtc)
{
    // The device's own moment written at +03:00 is the same moment: in agreement.
    const auto sameMoment = DateTimeOffset(Unspecified(device->UtcNow() + TimeSpan::FromHours(3)), TimeSpan::FromHours(3));
    // The device reads 10:00 UTC, so the reply says 13:00 at +03:00, which is 10:00 UTC again.
    // Comparing the written digits would find three hours of difference.
    server->answers.push_back(sameMoment);
    Validate();
    EXPECT_EQ(clock.TimeUtcNow(), device->UtcNow());

    // The device's wall time with +03:00 is three hours earlier: off, and the own time is in UTC.
    const auto wallTimeAtOffset = DateTimeOffset(Unspecified(device->UtcNow()), TimeSpan::FromHours(3));
    // Here the reply says 10:00 at +03:00, which is 07:00 UTC, far beyond the ten seconds.
    server->answers.push_back(wallTimeAtOffset);
    Validate();
    EXPECT_EQ(clock.TimeUtcNow(), device->UtcNow() - TimeSpan::FromHours(3));
    EXPECT_EQ(clock.TimeUtcNow().Kind(), Platform::DateTimeKind::Utc);
}

} // namespace
