/*
 * Drives coroutine tasks through their states and checks what ran, when and with which outcome.
 * The small coroutines at the top wait on a task handed in as a gate; a test completes the gate's
 * source and then reads a shared log or the returned task. A completion on the main thread runs
 * the waiting coroutines before the completing call returns, so those tests can check at once,
 * while a completion from another thread is seen after DrainPending. The last tests follow
 * failures nobody awaited to the unobserved-failure handler, which is process-wide state they
 * replace for a scope.
 */
#include "Platform/Core/Logger.h"
#include "Platform/Tasks/Tasks.h"
#include "Support/Tasks/FrameLoop.h"
#include "Support/Tasks/ScopedUnobservedFailureHandler.h"
#include "TaskTestHelpers.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>

using namespace Platform;
using namespace TaskTests;

namespace
{

class TaskTest : public Support::FrameLoopTest
{
};

// The first entry shows that the body began, the second that it was resumed and with which value.
// Doubling tells the coroutine's own result apart from the gate's: 21 in gives 42 out.
Task<int> StepsAroundSuspension(LogPtr log, Task<int> gate)
{
    log->push_back("before");
    int value = co_await gate;
    log->push_back("after " + std::to_string(value));
    co_return value * 2;
}

// Logs before it completes `next`, so a coroutine waiting on `next` writes its entry after this
// one, while this coroutine is still being resumed.
Task<> AwaitInOrder(LogPtr log, std::string name, Task<> gate, TaskCompletionSource<> next)
{
    co_await gate;
    log->push_back(name);
    next.TrySetResult();
}

Task<> Throws(std::exception_ptr failure)
{
    std::rethrow_exception(failure);
    // Never reached, but it makes the function a coroutine. Without it the exception would leave
    // the call itself instead of being stored in the returned task.
    co_return;
}

// One link of a long chain: it ends as soon as `previous` does, with a value one higher.
Task<int> Add(Task<int> previous)
{
    co_return co_await previous + 1;
}

Task<> SetFlagAfter(Task<> gate, std::shared_ptr<bool> flag)
{
    co_await gate;
    *flag = true;
}

// The id is read after the await, so it names the thread that resumed the coroutine, not the one
// that called it.
Task<std::thread::id> ThreadAfter(Task<> gate)
{
    co_await gate;
    co_return std::this_thread::get_id();
}

// The source sits in a shared optional so that this coroutine can destroy it while the
// TrySetResult call that resumed it is still on the stack. The entry written after the reset shows
// that the coroutine itself outlives the source.
Task<> DropSourceWhenResumed(Task<> gate, std::shared_ptr<std::optional<TaskCompletionSource<>>> holder,
                             LogPtr log)
{
    co_await gate;
    holder->reset(); // the last handle of the source that is resuming us
    log->push_back("resumed");
}

} // namespace

TEST_F(TaskTest, CallRunsTheBodyUpToItsFirstSuspensionInsideTheCall)
{
    auto log = NewLog();
    TaskCompletionSource<int> gate;
    auto task = StepsAroundSuspension(log, gate.Task());
    EXPECT_EQ(*log, Log{"before"});
    EXPECT_FALSE(task.IsCompleted());

    // Completion on the main thread resumes the awaiter inside the call that completed it.
    log->push_back("set");
    gate.SetResult(21);
    log->push_back("returned");
    EXPECT_EQ(*log, (Log{"before", "set", "after 21", "returned"}));
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, AwaitingAFinishedTaskContinuesInline)
{
    auto log = NewLog();
    // The awaited task is already finished, so co_await does not suspend and both entries are
    // there when the call returns. The result is 5 * 2 = 10.
    auto task = StepsAroundSuspension(log, Task<int>::FromResult(5));
    EXPECT_EQ(*log, (Log{"before", "after 5"}));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 10);
}

TEST_F(TaskTest, AwaitersResumeOldestFirstEachWithItsOwnContinuationsBeforeTheNext)
{
    auto log = NewLog();
    TaskCompletionSource<> gate;
    TaskCompletionSource<> firstDone;
    // The order of these calls is the order in which the two coroutines start to wait on the gate,
    // and so the order expected below.
    auto first = AwaitInOrder(log, "first", gate.Task(), firstDone);
    auto second = AwaitInOrder(log, "second", gate.Task(), {});
    auto afterFirst = Record(firstDone.Task(), "after-first", log);
    // Resumes "first", which completes firstDone and so runs Record, and then "second". A plain
    // queue of continuations would give first, second, after-first:ok instead.
    gate.SetResult();
    // The nested order of plain calls: the first awaiter's own continuation runs before the
    // second awaiter.
    EXPECT_EQ(*log, (Log{"first", "after-first:ok", "second"}));
}

// Only a task without a value has an empty form (the finished task); a valued one that nobody
// produced, such as a moved-from handle, fails instead of handing out a made-up value.
TEST_F(TaskTest, AValuedTaskHasNoEmptyForm)
{
    // Checked at compile time: adding a default constructor to the valued task would stop this
    // file from building.
    static_assert(std::is_default_constructible_v<Task<>>);
    static_assert(!std::is_default_constructible_v<Task<int>>);
    static_assert(!std::is_default_constructible_v<Task<std::string>>);
    EXPECT_TRUE(Task<>().IsCompletedSuccessfully());
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());

    auto task = Task<int>::FromResult(4);
    auto taken = std::move(task);
    EXPECT_EQ(taken.Result(), 4);
    EXPECT_THROW((void)task.Result(), InvalidOperationException); // NOLINT(bugprone-use-after-move)
    // Relay gets the empty handle, and the co_await in its body throws. The exception lands in
    // Relay's own task, so the call returns a faulted task instead of throwing.
    auto awaited = Relay(std::move(task));                         // NOLINT(bugprone-use-after-move)
    ASSERT_TRUE(awaited.IsFaulted());
    EXPECT_THROW((void)awaited.Result(), InvalidOperationException);
}

TEST_F(TaskTest, OutcomesOfReadyMadeAndFinishedTasks)
{
    // Each row gives a ready-made task and the one end state it must report. The type of the
    // exception decides between the states: an OperationCanceledException passed to FromException
    // counts as canceled, not faulted.
    struct Row
    {
        const char* name;
        Task<int> task;
        bool success, faulted, canceled;
        const char* rethrown; // short type name thrown by Result(), or null
    };
    Row rows[] = {
        {"FromResult", Task<int>::FromResult(3), true, false, false, nullptr},
        {"FromException", Task<int>::FromException(Failure()), false, true, false,
         "InvalidOperationException"},
        {"FromException with a cancellation",
         Task<int>::FromException(std::make_exception_ptr(OperationCanceledException())), false, false, true,
         "OperationCanceledException"},
        {"FromCanceled", Task<int>::FromCanceled(), false, false, true, "TaskCanceledException"},
    };
    for (auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.task.IsCompleted());
        EXPECT_EQ(row.task.IsCompletedSuccessfully(), row.success);
        EXPECT_EQ(row.task.IsFaulted(), row.faulted);
        EXPECT_EQ(row.task.IsCanceled(), row.canceled);
        // A canceled task carries an exception as well, so this is non-null for the last three
        // rows, not just for the faulted one.
        EXPECT_EQ(row.task.Exception() != nullptr, row.rethrown != nullptr);
        if (row.rethrown == nullptr)
            continue;
        try
        {
            (void)row.task.Result();
            ADD_FAILURE() << "Result did not throw";
        }
        catch (const std::exception& e)
        {
            EXPECT_EQ(ExceptionShortTypeName(e), row.rethrown);
        }
    }
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
}

TEST_F(TaskTest, ABodyThatThrowsFaultsOrCancelsTheTaskAndTheAwaiterGetsTheException)
{
    auto log = NewLog();
    auto faulted = Throws(Failure());
    auto canceled = Throws(std::make_exception_ptr(OperationCanceledException()));
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_TRUE(canceled.IsCanceled());
    // Both tasks have ended before Record awaits them, so each call writes its entry before it
    // returns and the log order is the call order.
    auto a = Record(faulted, "faulted", log);
    auto b = Record(canceled, "canceled", log);
    EXPECT_EQ(*log, (Log{"faulted:failed InvalidOperationException", "canceled:canceled"}));

    // Result() does not wait: on a task that is still pending it throws at once.
    TaskCompletionSource<int> pending;
    EXPECT_THROW((void)pending.Task().Result(), InvalidOperationException);
}

TEST_F(TaskTest, CompletionFromAnotherThreadResumesOnTheMainThreadAtTheNextDrain)
{
    TaskCompletionSource<> gate;
    auto resumedOn = ThreadAfter(gate.Task());

    // The lambda takes a copy of the source handle. Copies share one state, so completing the copy
    // completes the task that resumedOn waits for.
    std::thread worker([gate] { gate.TrySetResult(); });
    // After the join the source is certainly completed, so the check below shows that the awaiter
    // waits for the queue and not that the worker was slow.
    worker.join();
    // Completed, but the awaiter waits for the main thread's queue.
    EXPECT_FALSE(resumedOn.IsCompleted());
    DrainPending();
    ASSERT_TRUE(resumedOn.IsCompleted());
    EXPECT_EQ(resumedOn.Result(), std::this_thread::get_id());
}

TEST_F(TaskTest, TwoThreadsRacingToCompleteASourceHaveExactlyOneWinner)
{
    // A single round may never make the two calls overlap, so the race is repeated with a fresh
    // source each time.
    for (int round = 0; round < 200; ++round)
    {
        TaskCompletionSource<int> source;
        std::atomic<int> wins{0};
        std::mutex mutex;
        std::condition_variable ready;
        bool go = false;
        // Both threads wait for `go`, so neither gets a head start from being created first. The
        // predicate lets a thread that arrives after the notification pass straight through
        // instead of sleeping forever.
        auto racer = [&](int value)
        {
            {
                std::unique_lock lock(mutex);
                ready.wait(lock, [&] { return go; });
            }
            if (source.TrySetResult(value))
                ++wins;
        };
        std::thread a(racer, 1), b(racer, 2);
        {
            // Set under the mutex, so the change cannot fall between a racer's check of `go` and
            // its sleep, where the notification would be lost.
            std::lock_guard lock(mutex);
            go = true;
        }
        ready.notify_all();
        a.join();
        b.join();
        DrainPending();
        // Catches two winners as well as none. A failed ASSERT leaves the test here, which needs
        // both threads joined already: destroying a joinable std::thread ends the process.
        ASSERT_EQ(wins.load(), 1);
        int result = source.Task().Result();
        // Either value is right, since which thread wins is not fixed.
        EXPECT_TRUE(result == 1 || result == 2);
    }
}

TEST_F(TaskTest, SettingAFinishedSourceThrowsAndTheTryFormsSayNo)
{
    TaskCompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetException(Failure()));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetResult(3), InvalidOperationException);
    EXPECT_THROW(source.SetException(Failure()), InvalidOperationException);
    EXPECT_THROW(source.SetCanceled(), InvalidOperationException);
    // The first value has survived six refused attempts, three through the Try forms and three
    // through the throwing ones.
    EXPECT_EQ(source.Task().Result(), 1);

    // The same rule as for FromException: a cancellation set as an exception cancels the task.
    TaskCompletionSource<> viaCancellation;
    viaCancellation.SetException(std::make_exception_ptr(OperationCanceledException()));
    EXPECT_TRUE(viaCancellation.Task().IsCanceled());
}

TEST_F(TaskTest, ASourceDestroyedWhilePendingEndsItsTaskAsCanceled)
{
    auto log = NewLog();
    // Declared outside the block so that Record's task outlives the source.
    Task<> waiting;
    {
        // At the end of the block `copy` goes first and `source` second. Dropping the last handle
        // cancels the task and resumes Record inside that destructor, so the log is filled by the
        // check after the block.
        TaskCompletionSource<> source;
        waiting = Record(source.Task(), "waiter", log);
        auto copy = source; // the last handle, not the first, ends it
    }
    EXPECT_EQ(*log, Log{"waiter:canceled"});
}

TEST_F(TaskTest, AWaiterThatDropsTheLastHandleOfTheSourceResumingItIsSafe)
{
    auto log = NewLog();
    // The optional is built with a source inside, and no other source handle is made. `gate` is a
    // task handle and does not keep the source from being dropped.
    auto holder = std::make_shared<std::optional<TaskCompletionSource<>>>(std::in_place);
    auto gate = (*holder)->Task();
    auto waiter = DropSourceWhenResumed(gate, holder, log);
    (*holder)->TrySetResult(); // the call is made on the handle the waiter destroys
    EXPECT_EQ(*log, Log{"resumed"});
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
}

TEST_F(TaskTest, ADroppedHandleOfASuspendedTaskDoesNotFreeIt)
{
    auto flag = std::make_shared<bool>(false);
    TaskCompletionSource<> gate;
    // The returned handle is a temporary that dies at the end of this statement, while the
    // coroutine is still waiting.
    SetFlagAfter(gate.Task(), flag).Forget();
    // No handle is left; the coroutine holds its own state until it ends.
    gate.SetResult();
    EXPECT_TRUE(*flag);
}

TEST_F(TaskTest, AHundredThousandChainedSynchronousCompletionsKeepAFlatStack)
{
    // Long enough that one nested resume per link would be likely to exhaust a normal thread
    // stack.
    constexpr int Length = 100'000;
    TaskCompletionSource<int> root;
    Task<int> last = root.Task();
    for (int i = 0; i < Length; ++i)
        last = Add(last);
    // Ends all the links inside this one call. The value starts at 0 and grows by 1 per link, so
    // the last task holds 100000.
    root.SetResult(0);
    ASSERT_TRUE(last.IsCompletedSuccessfully());
    EXPECT_EQ(last.Result(), Length);
    // Dropping the last handle frees the whole chain of frames, each holding the previous one.
    last = Task<int>::FromResult(0);
}

TEST_F(TaskTest, AForgottenFailureReachesTheUnobservedHandlerExactlyOnce)
{
    std::vector<std::string> reported;
    // The handler writes to `reported` by reference, so `reported` is declared first and destroyed
    // after it.
    Support::ScopedUnobservedFailureHandler handler(
        [&](const std::exception_ptr& e) {
            reported.push_back(
                VisitException(e, [](const std::exception& ex) { return ExceptionMessage(ex); }));
        });

    // The failure passes through two tasks, that of Throws and that of Relay, and Relay is then
    // forgotten twice. One report is still expected.
    auto failing = Relay(Throws(Failure("late")));
    failing.Forget();
    failing.Forget();
    EXPECT_EQ(reported, std::vector<std::string>{"late"});

    // Failing after Forget, and a cancellation, which is never a failure.
    TaskCompletionSource<> later;
    // Forgotten while pending, so there is nothing to report yet; the report comes when the source
    // fails on the next line.
    Relay(later.Task()).Forget();
    later.SetException(Failure("after forget"));
    Throws(std::make_exception_ptr(TaskCanceledException())).Forget();
    // A failure someone observed is not reported.
    auto observed = Throws(Failure("observed"));
    (void)observed.Exception();
    observed.Forget();
    EXPECT_EQ(reported, (std::vector<std::string>{"late", "after forget"}));
}

TEST_F(TaskTest, TheDefaultUnobservedHandlerLogsTheException)
{
    // Keeps described exceptions and ignores formatted messages, so the check below sees what came
    // through LogException.
    struct Handler : ILogHandler
    {
        std::vector<std::string> exceptions;
        void LogFormat(LogType, const ILogContext*, std::string_view, std::span<const std::string>) override
        {
        }
        void LogException(const std::exception_ptr& e, const ILogContext*) override
        {
            exceptions.push_back(DescribeException(e));
        }
    };
    auto handler = std::make_shared<Handler>();
    Support::ScopedLogHandler logged(handler);
    // No unobserved-failure handler is installed in this test, so the failure takes the default
    // path to the log.
    Throws(Failure("forgotten")).Forget();
    EXPECT_EQ(handler->exceptions, std::vector<std::string>{"System.InvalidOperationException: forgotten"});
}

TEST_F(TaskTest, AScopedHandlerPutsThePreviousOneBackAtItsEnd)
{
    std::vector<std::string> reported;
    {
        Support::ScopedUnobservedFailureHandler outer([&](const std::exception_ptr&)
                                                      { reported.push_back("outer"); });
        {
            // Replaces the outer handler rather than adding to it: "first" is reported to the
            // inner one alone.
            Support::ScopedUnobservedFailureHandler inner([&](const std::exception_ptr&)
                                                          { reported.push_back("inner"); });
            Throws(Failure("first")).Forget();
        }
        Throws(Failure("second")).Forget();
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"inner", "outer"}));
    // An empty handler stands for the default one.
    EXPECT_FALSE(CurrentUnobservedExceptionHandler()) << "the default is back";
}
