/*
 * Checks both directions between tasks and observables: a task's outcome replayed to its
 * subscribers, and a source's last value or failure ending a task. Most tests drive a completion
 * source or a subject by hand, so an outcome is visible as soon as the call that causes it
 * returns. Frames are needed only where a coroutine waits on a delay. Cancellation is tried from
 * the token's side and by letting the source go away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/Rx/Rx.h"
#include "Platform/Tasks/Tasks.h"
#include "Recorder.h"
#include "Support/Tasks/FrameLoop.h"

using namespace Platform;
using namespace Platform::Rx;
using namespace RxTests;

namespace
{

// The ways a task ends here. An observable has no notification of its own for a cancellation, so
// that one arrives as an error with the text "A task was canceled."
enum class Outcome
{
    Value,
    Error,
    Cancellation,
};

void Finish(const TaskCompletionSource<int>& source, Outcome outcome)
{
    switch (outcome)
    {
    case Outcome::Value:
        source.SetResult(5);
        break;
    case Outcome::Error:
        source.SetException(std::make_exception_ptr(InvalidOperationException("boom")));
        break;
    case Outcome::Cancellation:
        source.SetCanceled();
        break;
    }
}

// Has no result, so its converted observable delivers a Unit, which the recorder writes as "()".
Task<> WaitThenFinish(int milliseconds)
{
    co_await Delay(milliseconds);
}

// Awaiting an observable gives its last value, as ToTask does. The source is taken by value, so
// the coroutine keeps its own copy while it is suspended.
Task<int> AwaitLast(Observable<int> source)
{
    co_return co_await source;
}

} // namespace

TEST(TaskObservable, EverySubscriberHearsTheOutcomeOnceTheTaskHasEnded)
{
    struct Row
    {
        const char* name;
        Outcome outcome;
        Lines expected;
    } rows[] = {
        {"value", Outcome::Value, {"5", "C"}},
        {"error", Outcome::Error, {"E:boom"}},
        {"cancellation", Outcome::Cancellation, {"E:A task was canceled."}},
    };
    for (const auto& row : rows)
    {
        // A task that ended before the conversion.
        TaskCompletionSource<int> finished;
        Finish(finished, row.outcome);
        Recorder atOnce;
        atOnce.Watch(ToObservable(finished.Task())).LivesAsLongAsItsSource();
        EXPECT_EQ(atOnce.lines, row.expected) << row.name << ", finished before";

        // A running task: nothing before its end, then the outcome to the early subscriber inside
        // the call that ends it, and to a late one inside its Subscribe.
        TaskCompletionSource<int> running;
        // Both subscribers share this one observable; the late one shows that the outcome is kept
        // after it has been delivered once.
        auto observable = ToObservable(running.Task());
        Recorder early;
        early.Watch(observable).LivesAsLongAsItsSource();
        EXPECT_TRUE(early.lines.empty()) << row.name;
        Finish(running, row.outcome);
        EXPECT_EQ(early.lines, row.expected) << row.name << ", early subscriber";
        Recorder late;
        late.Watch(observable).LivesAsLongAsItsSource();
        EXPECT_EQ(late.lines, row.expected) << row.name << ", late subscriber";
    }
}

class TaskObservableFrames : public Support::FrameLoopTest
{
};

TEST_F(TaskObservableFrames, ACoroutineRunsOnUnobservedAndItsEndIsReplayedAsUnit)
{
    auto observable = ToObservable(WaitThenFinish(40));
    // Frames last 16 ms, so two of them reach 32 ms and the 40 ms delay is still pending when the
    // subscription is disposed. The next two reach 64 ms and pass its end.
    Frames(2);
    Recorder early;
    auto handle = early.Watch(observable);
    handle.Dispose(); // disposing a subscription does not stop the work
    Frames(2);
    EXPECT_TRUE(early.lines.empty());
    EXPECT_EQ(Driver().PendingWaitCount(), 0u) << "the delay ended at 48 ms";
    Recorder late;
    late.Watch(observable).LivesAsLongAsItsSource();
    EXPECT_EQ(late.lines, (Lines{"()", "C"}));
}

TEST(ObservableToTask, TheTaskEndsWithTheLastValueOrTheSourcesFailure)
{
    Subject<int> three;
    // Each value replaces the one before, and the task ends inside OnCompleted with the last, here
    // 3.
    auto fromSubject = ToTask(three.AsObservable());
    for (int v : {1, 2, 3})
        three.OnNext(v);
    EXPECT_FALSE(fromSubject.IsCompleted()) << "a value is not the end";
    three.OnCompleted();
    EXPECT_EQ(fromSubject.Result(), 3);

    EXPECT_EQ(ToTask(Observable<int>::Return(4)).Result(), 4);

    // With no last value to hand over, the task faults instead of giving a default.
    auto empty = ToTask(Observable<int>::Empty());
    ASSERT_TRUE(empty.IsFaulted());
    EXPECT_EQ(ErrorText(empty.Exception()), "Sequence contains no elements.");

    auto failed = ToTask(Observable<int>::Throw(std::make_exception_ptr(InvalidOperationException("boom"))));
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_EQ(ErrorText(failed.Exception()), "boom");

    // The coroutine is suspended on the subject by the time AwaitLast returns, so it hears the 6
    // and finishes inside OnCompleted.
    Subject<int> awaited;
    auto viaAwait = AwaitLast(awaited.AsObservable());
    awaited.OnNext(6);
    awaited.OnCompleted();
    EXPECT_EQ(viaAwait.Result(), 6);
}

TEST(ObservableToTask, CancellingTheTokenEndsTheSubscriptionAndCancelsTheTask)
{
    Subject<int> subject;
    CancellationTokenSource cancellation;
    auto task = ToTask(subject.AsObservable(), cancellation.Token());
    EXPECT_TRUE(subject.HasObservers());
    // Takes effect within the call: the task ends as canceled and the subject loses its observer,
    // so a source that never ends does not keep one.
    cancellation.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(subject.HasObservers());

    // A token cancelled beforehand: the source is not even subscribed.
    auto again = ToTask(subject.AsObservable(), cancellation.Token());
    EXPECT_TRUE(again.IsCanceled());
    EXPECT_FALSE(subject.HasObservers());

    // The source's end disposes the registration: a later cancel changes nothing.
    CancellationTokenSource late;
    auto ended = ToTask(Observable<int>::Return(1), late.Token());
    late.Cancel();
    EXPECT_EQ(ended.Result(), 1);
}

TEST(ObservableToTask, ASourceThatCanNoLongerDeliverCancelsTheTask)
{
    // Declared outside the block so that the task can be examined after the subject is destroyed.
    std::optional<Task<int>> task;
    CancellationTokenSource cancellation;
    {
        Subject<int> subject;
        task = ToTask(subject.AsObservable(), cancellation.Token());
        subject.OnNext(1);
    }
    // The subject and every handle to it are gone: nothing can finish the task any more.
    EXPECT_TRUE(task->IsCanceled());
    // The task has already ended by another route; a cancel that comes afterwards must pass
    // without trouble.
    cancellation.Cancel();
}
