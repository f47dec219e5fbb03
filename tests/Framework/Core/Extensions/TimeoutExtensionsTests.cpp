#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "Framework/Core/Extensions/PromisaTimeoutExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Tasks.h"
#include "Support/Tasks/FrameLoop.h"

using Platform::Task;
using Platform::TaskCompletionSource;
using Platform::TimeSpan;
using Sources::Framework::Extensions::PromisaTimeoutExtensions;

namespace
{

using Value = std::shared_ptr<int>;

// What a finished task gave: "value 5", "empty", or "<exception type>: <message>"; "pending".
template <typename T> std::string Outcome(const Task<T>& task)
{
    if (!task.IsCompleted())
        return "pending";
    if (auto error = task.Exception())
        return Platform::VisitException(
            error, [](const std::exception& e)
            { return Platform::ExceptionShortTypeName(e) + ": " + Platform::ExceptionMessage(e); });
    if constexpr (std::is_same_v<T, Value>)
        return task.Result() ? "value " + std::to_string(*task.Result()) : "empty";
    else
        return "value " + std::to_string(task.Result());
}

const std::string Timeout = "TimeoutException: Task abandoned because timeout reached";
const std::string Canceled = "TaskCanceledException: A task was canceled.";
const std::string Failed = "InvalidOperationException: boom";

// What happens to the source at 48 ms, before the 100 ms timeout (empty: nothing).
using Settle = std::function<void(const TaskCompletionSource<Value>&)>;
const Settle Nothing = nullptr;
const Settle SetFive = [](const auto& source) { source.SetResult(std::make_shared<int>(5)); };
const Settle SetEmpty = [](const auto& source) { source.SetResult(Value()); };
const Settle SetFailure = [](const auto& source)
{ source.SetException(std::make_exception_ptr(Platform::InvalidOperationException("boom"))); };

struct Row
{
    const char* name;
    Settle settle;
    std::string expected;
};

class TimeoutExtensions : public Support::FrameLoopTest
{
protected:
    // Settles the source at 48 ms; checks that nothing is decided at 96 ms unless the source has
    // settled, and gives the outcome at 112 ms.
    template <typename F> std::string Race(const Row& row, F start)
    {
        TaskCompletionSource<Value> source;
        auto raced = start(source);
        Frames(3);
        if (row.settle)
            row.settle(source);
        Frames(3);
        if (!row.settle)
        {
            EXPECT_EQ(Outcome(raced), "pending") << row.name << ": decided before the timeout";
        }
        Frames(1);
        return Outcome(raced);
    }
};

} // namespace

TEST_F(TimeoutExtensions, ThrowIfTimeoutGivesAPresentResultInTimeAndOtherwiseTimesOut)
{
    const Row rows[] = {
        {"result in time", SetFive, "value 5"},
        {"empty result in time", SetEmpty, Timeout},
        {"failure in time", SetFailure, Failed},
        {"no result", Nothing, Timeout},
    };
    for (const auto& row : rows)
    {
        auto outcome = Race(row,
                            [](const auto& source) {
                                return PromisaTimeoutExtensions::ThrowIfTimeout(
                                    source.Task(), TimeSpan::FromMilliseconds(100));
                            });
        EXPECT_EQ(outcome, row.expected) << row.name;
    }
    EXPECT_EQ(Driver().PendingWaitCount(), 0u) << "a task that wins ends the delay";

    // A value type's result is always present, zero included.
    TaskCompletionSource<int> zero;
    auto raced = PromisaTimeoutExtensions::ThrowIfTimeout(zero.Task(), TimeSpan::FromMilliseconds(100));
    zero.SetResult(0);
    EXPECT_EQ(Outcome(raced), "value 0");
}

TEST_F(TimeoutExtensions, CancelIfTimeoutCancelsTheSourceWhenTheDelayWins)
{
    const Row rows[] = {
        {"result in time", SetFive, "value 5"},
        {"empty result in time", SetEmpty, "empty"},
        {"failure in time", SetFailure, Failed},
        {"no result", Nothing, Canceled},
    };
    for (const auto& row : rows)
    {
        auto outcome = Race(
            row, [](const auto& source)
            { return PromisaTimeoutExtensions::CancelIfTimeout(source, TimeSpan::FromMilliseconds(100)); });
        EXPECT_EQ(outcome, row.expected) << row.name;
    }

    // Whoever completes the source after the timeout finds it cancelled.
    TaskCompletionSource<Value> late;
    auto raced = PromisaTimeoutExtensions::CancelIfTimeout(late, TimeSpan::FromMilliseconds(100));
    Frames(7);
    EXPECT_EQ(Outcome(raced), Canceled);
    EXPECT_FALSE(late.TrySetResult(std::make_shared<int>(1)));
    EXPECT_TRUE(late.Task().IsCanceled());
}

TEST(TimeoutExtensionsWithoutFrameDriver, FailWithTheDelaysErrorRatherThanATimeout)
{
    TaskCompletionSource<Value> source;
    auto raced = PromisaTimeoutExtensions::ThrowIfTimeout(source.Task(), TimeSpan::FromMilliseconds(100));
    ASSERT_TRUE(raced.IsFaulted());
    EXPECT_NE(Outcome(raced), Timeout);
    EXPECT_NE(Platform::TryGetException<Platform::InvalidOperationException>(raced.Exception()), nullptr);
}
