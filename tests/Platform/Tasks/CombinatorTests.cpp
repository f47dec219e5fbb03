/*
 * Checks when WhenAll, WhenAllFailFast and WhenAny complete and which result, failure or index
 * they report. The helper tasks end after a set delay with a value, a failure or a cancellation,
 * and the tests step 16 ms frames to reach each moment. Argument order and completion order are
 * made to differ on purpose, so that a mix-up of the two shows. The fixture counts failures
 * reported as unobserved, to prove that the combinators take note of those they do not pass on.
 */
#include "Platform/Tasks/Tasks.h"
#include "Support/Tasks/FrameLoop.h"
#include "Support/Tasks/ScopedUnobservedFailureHandler.h"
#include "TaskTestHelpers.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace TaskTests;

namespace
{

class CombinatorTest : public Support::FrameLoopTest
{
protected:
    // Must stay above the handler: members are destroyed in reverse order, so the counter outlives
    // the callback that increments it.
    int unobserved = 0;
    Support::ScopedUnobservedFailureHandler unobservedHandler{[this](const std::exception_ptr&)
                                                              { ++unobserved; }};
};

Task<int> ValueAfter(int ms, int value)
{
    co_await Delay(ms);
    co_return value;
}

// The message is taken by value, so the coroutine owns it while it is suspended.
Task<int> FailAfter(int ms, std::string message)
{
    co_await Delay(ms);
    throw InvalidOperationException(message);
}

// Throwing OperationCanceledException ends the task as canceled rather than faulted, with no token
// involved.
Task<int> CancelAfter(int ms)
{
    co_await Delay(ms);
    throw OperationCanceledException();
}

std::string MessageOf(const std::exception_ptr& e)
{
    return VisitException(e, [](const std::exception& ex) { return ExceptionMessage(ex); });
}

} // namespace

TEST_F(CombinatorTest, WhenAllWaitsForAllThenFailsWithTheFirstFailureInArgumentOrder)
{
    auto slow = ValueAfter(100, 1);
    auto all = WhenAll(std::vector<Task<int>>{FailAfter(64, "second"), slow, FailAfter(16, "first")});
    Step();
    EXPECT_FALSE(all.IsCompleted()); // a failure does not end it while others still run
    // Four frames in all, 64 ms: both failures have happened by now and only the slow task is
    // still running.
    Frames(3);
    EXPECT_FALSE(all.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return all.IsCompleted(); }));
    EXPECT_EQ(Driver().FrameCount(), 7); // 100 ms: the slow one ended it
    ASSERT_TRUE(all.IsFaulted());
    // "first" failed earlier, at 16 ms, but "second" stands earlier in the argument list.
    EXPECT_EQ(MessageOf(all.Exception()), "second");

    // A failure wins over an earlier cancellation; with none, the first cancellation.
    auto faultOverCancel = WhenAll(CancelAfter(16), FailAfter(32, "fault"));
    auto onlyCancel = WhenAll(ValueAfter(16, 1), CancelAfter(32));
    Frames(2);
    ASSERT_TRUE(faultOverCancel.IsFaulted());
    EXPECT_EQ(MessageOf(faultOverCancel.Exception()), "fault");
    EXPECT_TRUE(onlyCancel.IsCanceled());
    EXPECT_EQ(unobserved, 0);
}

TEST_F(CombinatorTest, WhenAllGivesTheResultsInArgumentOrder)
{
    auto values =
        WhenAll(std::vector<Task<int>>{ValueAfter(48, 1), ValueAfter(16, 2), Task<int>::FromResult(3)});
    // A task without a value still takes its place in the tuple, as a Unit, so positions match the
    // arguments.
    auto mixed = WhenAll(ValueAfter(32, 7), Delay(16), Task<std::string>::FromResult("x"));
    auto voids = WhenAll(std::vector<Task<>>{Delay(16), Delay(32)});
    // With nothing to wait for, an empty list succeeds without a frame.
    auto none = WhenAll(std::vector<Task<>>{});
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    Frames(3);
    EXPECT_EQ(values.Result(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(mixed.Result(), std::make_tuple(7, Unit{}, std::string("x")));
    EXPECT_TRUE(voids.IsCompletedSuccessfully());
}

TEST_F(CombinatorTest, TheFailFastFlavourFailsAtTheFirstFailureWhileTheOthersRunOn)
{
    auto slow = ValueAfter(100, 1);
    auto laterFailure = FailAfter(64, "later");
    auto all = WhenAllFailFast(std::vector<Task<int>>{slow, laterFailure, FailAfter(32, "first")});
    Step();
    EXPECT_FALSE(all.IsCompleted());
    Step();
    ASSERT_TRUE(all.IsFaulted()); // at 32 ms, in completion order
    EXPECT_EQ(MessageOf(all.Exception()), "first");
    EXPECT_FALSE(slow.IsCompleted());
    // Seven frames in all, 112 ms, enough for both the 64 ms failure and the 100 ms value.
    Frames(5);
    EXPECT_TRUE(slow.IsCompletedSuccessfully());
    EXPECT_TRUE(laterFailure.IsFaulted());
    EXPECT_EQ(unobserved, 0); // the combinator observed the later failure too

    auto results = WhenAllFailFast(ValueAfter(16, 4), Delay(32));
    // A cancellation ends the fail-fast form early as well: at 16 ms, long before the value due at
    // 100 ms.
    auto canceled = WhenAllFailFast(ValueAfter(100, 1), CancelAfter(16));
    Step();
    EXPECT_TRUE(canceled.IsCanceled());
    Step();
    EXPECT_EQ(results.Result(), std::make_tuple(4, Unit{}));
}

TEST_F(CombinatorTest, WhenAnyGivesTheIndexOfTheFirstToFinish)
{
    auto first = WhenAny(std::vector<Task<int>>{ValueAfter(48, 1), FailAfter(16, "x"), ValueAfter(32, 3)});
    auto mixed = WhenAny(Delay(64), ValueAfter(16, 2));
    // Two tasks are already complete; the lower index wins, so the answer is 1 and not 2.
    auto ready = WhenAny(ValueAfter(16, 1), Task<int>::FromResult(2), Task<int>::FromResult(3));
    EXPECT_EQ(ready.Result(), 1u);
    Step();
    EXPECT_EQ(first.Result(), 1u); // a failed task finishes too: WhenAny does not throw it
    EXPECT_EQ(mixed.Result(), 1u);
    // An empty list has no task that could finish first, so it is an error, unlike with WhenAll.
    EXPECT_THROW(WhenAny(std::vector<Task<>>{}).Result(), ArgumentException);
    Frames(4); // the others run on and end normally
}
