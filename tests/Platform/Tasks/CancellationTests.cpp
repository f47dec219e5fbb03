#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "Platform/Tasks/Tasks.h"
#include "Support/Tasks/FrameLoop.h"
#include "TaskTestHelpers.h"

using namespace Platform;
using namespace TaskTests;

namespace
{

class CancellationTest : public Support::FrameLoopTest
{
};

// A presenter-like owner whose waiter replaces its own source when the wait is cancelled.
struct Owner
{
    CancellationTokenSource source;
    int restarts = 0;
};

Task<> RestartOnCancel(std::shared_ptr<Owner> owner)
{
    bool canceled = false;
    try
    {
        co_await Delay(1000, owner->source.Token());
    }
    catch (const OperationCanceledException&)
    {
        canceled = true;
    }
    if (canceled)
    {
        // Resumed inside the owner's Cancel: replace the very source being cancelled.
        owner->source.CancelAndReplace();
        ++owner->restarts;
    }
}

Task<std::thread::id> ThreadAfterCancellation(Task<> wait)
{
    try
    {
        co_await wait;
    }
    catch (const OperationCanceledException&)
    {
    }
    co_return std::this_thread::get_id();
}

Task<> ReadOne(ChannelReader<int> reader, CancellationToken token)
{
    (void)co_await reader.ReadAsync(token);
}

} // namespace

TEST_F(CancellationTest, EveryKindOfWaitEndsInsideTheCancelCallWithOperationCanceledException)
{
    AsyncSemaphore semaphore(0);
    AsyncChannel<int> channel;
    struct Row
    {
        const char* name;
        std::function<Task<>(CancellationToken)> start;
    } rows[] = {
        {"scaled delay", [](CancellationToken t) { return Delay(1000, DelayType::Scaled, t); }},
        {"unscaled delay", [](CancellationToken t) { return Delay(1000, DelayType::Unscaled, t); }},
        {"real-time delay", [](CancellationToken t) { return Delay(1000, DelayType::Realtime, t); }},
        {"next frame", [](CancellationToken t) { return NextFrame(t); }},
        {"wait until", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
        {"end of frame", [](CancellationToken t) { return WaitForEndOfFrame(t); }},
        {"semaphore", [&](CancellationToken t) { return semaphore.WaitAsync(t); }},
        {"channel read", [&](CancellationToken t) { return ReadOne(channel.Reader(), t); }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CancellationTokenSource source;
        auto wait = row.start(source.Token());
        ASSERT_FALSE(wait.IsCompleted());
        source.Cancel();
        ASSERT_TRUE(wait.IsCanceled());
        EXPECT_NE(TryGetException<OperationCanceledException>(wait.Exception()), nullptr);
        EXPECT_EQ(Driver().PendingWaitCount(), 0u);

        // A token cancelled before the call ends the wait at once.
        auto late = row.start(source.Token());
        EXPECT_TRUE(late.IsCanceled());
    }
}

TEST_F(CancellationTest, CallbacksRunInlineInRegistrationOrderAndADisposedOneNeverRuns)
{
    CancellationTokenSource source;
    auto token = source.Token();
    Log log;
    CancellationTokenRegistration third;
    auto first = token.Register([&] { log.push_back("first"); });
    auto second = token.Register(
        [&]
        {
            log.push_back("second");
            third.Dispose(); // a later callback of the same cancellation
        });
    third = token.Register([&] { log.push_back("third"); });
    auto disposed = token.Register([&] { log.push_back("disposed"); });
    disposed.Dispose();
    {
        auto destroyed = token.Register([&] { log.push_back("destroyed"); });
    }
    auto fourth = token.Register([&] { log.push_back("fourth"); });

    EXPECT_FALSE(token.IsCancellationRequested());
    source.Cancel();
    EXPECT_EQ(log, (Log{"first", "second", "fourth"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    source.Cancel(); // once only
    EXPECT_EQ(log.size(), 3u);
    auto late = token.Register([&] { log.push_back("late"); }); // runs at once
    EXPECT_EQ(log.back(), "late");

    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    auto nothing = none.Register([&] { log.push_back("never"); });
    EXPECT_EQ(log.back(), "late");
}

TEST_F(CancellationTest, ACallbackMayDisposeOrReplaceTheVerySourceItRunsFrom)
{
    auto source = std::make_shared<CancellationTokenSource>();
    Log log;
    auto a = source->Token().Register(
        [&]
        {
            source->Dispose();
            log.push_back("disposed");
        });
    auto b = source->Token().Register([&] { log.push_back("after dispose"); });
    source->Cancel();
    EXPECT_EQ(log, (Log{"disposed", "after dispose"})); // the snapshot runs on
    EXPECT_THROW(source->Cancel(), ObjectDisposedException);
    EXPECT_THROW(source->CancelAfter(10), ObjectDisposedException);

    // A waiter resumed inside Cancel replaces the source; the handle then holds a fresh one.
    auto owner = std::make_shared<Owner>();
    auto waiter = RestartOnCancel(owner);
    auto old = owner->source.Token();
    owner->source.Cancel();
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
    EXPECT_EQ(owner->restarts, 1);
    EXPECT_TRUE(old.IsCancellationRequested());
    EXPECT_FALSE(owner->source.IsCancellationRequested());

    // A callback that destroys the last handle of the source it runs from.
    auto doomed = std::make_shared<std::optional<CancellationTokenSource>>(std::in_place);
    auto reg = (*doomed)->Token().Register([&] { doomed->reset(); });
    (*doomed)->Cancel();
    EXPECT_FALSE(doomed->has_value());
}

TEST_F(CancellationTest, CancelAndReplaceHandsOutAFreshTokenAndCancelsTheOldOne)
{
    CancellationTokenSource source;
    auto old = source.Token();
    auto fresh = source.CancelAndReplace();
    EXPECT_TRUE(old.IsCancellationRequested());
    EXPECT_FALSE(fresh.IsCancellationRequested());
    EXPECT_EQ(fresh, source.Token());
    source.Cancel();
    EXPECT_TRUE(fresh.IsCancellationRequested());
}

TEST_F(CancellationTest, AThrowingCallbackDoesNotStopTheOthers)
{
    CancellationTokenSource source;
    Log log;
    auto a = source.Token().Register([] { throw FormatException("first"); });
    auto b = source.Token().Register([&] { log.push_back("b"); });
    auto c = source.Token().Register([] { throw IOException("second"); });
    EXPECT_THROW(source.Cancel(), FormatException);
    EXPECT_EQ(log, Log{"b"});
}

TEST_F(CancellationTest, LinkedSourcesFollowTheirParentsUntilDisposed)
{
    CancellationTokenSource parentA, parentB;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(parentA.Token(), parentB.Token());
    auto unaffected = CancellationTokenSource::CreateLinkedTokenSource(parentA.Token());
    auto delay = Delay(1000, linked.Token());
    parentB.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_TRUE(delay.IsCanceled()); // inside the parent's Cancel
    EXPECT_FALSE(unaffected.IsCancellationRequested());

    auto disposed = CancellationTokenSource::CreateLinkedTokenSource(parentA.Token());
    disposed.Dispose();
    parentA.Cancel();
    EXPECT_TRUE(unaffected.IsCancellationRequested());
    EXPECT_FALSE(disposed.IsCancellationRequested());

    // Linked to a parent that is already cancelled: cancelled from the start.
    auto late = CancellationTokenSource::CreateLinkedTokenSource(CancellationToken(), parentA.Token());
    EXPECT_TRUE(late.IsCancellationRequested());

    // A linked source whose handles and tokens are all gone leaves nothing registered.
    CancellationTokenSource parent;
    Log log;
    {
        auto child = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
        auto reg = child.Token().Register([&] { log.push_back("child"); });
        reg.Dispose();
    }
    auto own = parent.Token().Register([&] { log.push_back("parent"); });
    parent.Cancel();
    EXPECT_EQ(log, Log{"parent"});
}

TEST_F(CancellationTest, CancelAfterUsesTheDriversRealTimeClock)
{
    CancellationTokenSource source;
    source.CancelAfter(100);
    Frames(2);
    source.CancelAfter(200); // moves the deadline: 32 + 200 ms
    Frames(12);              // 224 ms
    EXPECT_FALSE(source.IsCancellationRequested());
    Step(); // 240 ms
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_EQ(Driver().PendingWaitCount(), 0u);

    CancellationTokenSource stopped;
    stopped.CancelAfter(50);
    stopped.Dispose();
    EXPECT_EQ(Driver().PendingWaitCount(), 0u);
    Frames(10);
    EXPECT_FALSE(stopped.IsCancellationRequested());

    // Real time goes on while the application is paused: the timer fires at the first frame
    // after the resume.
    CancellationTokenSource paused;
    paused.CancelAfter(100);
    Driver().SetApplicationPaused(true);
    Step(500);
    EXPECT_FALSE(paused.IsCancellationRequested());
    Driver().SetApplicationPaused(false);
    Step();
    EXPECT_TRUE(paused.IsCancellationRequested());

    // A source that goes away with its timer pending leaves nothing behind.
    {
        CancellationTokenSource dropped;
        dropped.CancelAfter(100);
    }
    EXPECT_EQ(Driver().PendingWaitCount(), 0u);
    EXPECT_THROW(source.CancelAfter(-1), ArgumentOutOfRangeException);
}

TEST_F(CancellationTest, CancelFromAnotherThreadResumesMainThreadWaitersOnTheMainThread)
{
    CancellationTokenSource source;
    auto resumedOn = ThreadAfterCancellation(Delay(1000, source.Token()));
    std::thread::id callbackThread;
    auto plain = source.Token().Register([&] { callbackThread = std::this_thread::get_id(); });

    std::thread worker([source]() mutable { source.Cancel(); });
    auto workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(callbackThread, workerId); // a plain callback runs on the cancelling thread
    EXPECT_FALSE(resumedOn.IsCompleted());
    DrainPending();
    ASSERT_TRUE(resumedOn.IsCompleted());
    EXPECT_EQ(resumedOn.Result(), std::this_thread::get_id());
    EXPECT_EQ(Driver().PendingWaitCount(), 0u);
}

TEST_F(CancellationTest, AWaitThatEndsBeforeAPostedCancellationArrivesIgnoresIt)
{
    CancellationTokenSource source;
    auto delay = Delay(16, source.Token());
    std::thread worker([source]() mutable { source.Cancel(); });
    worker.join();
    // The cancellation is posted; the frame's AdvanceTime ends the delay after the drain ran it.
    Step();
    EXPECT_TRUE(delay.IsCanceled());

    // The other order: the delay ends first, the posted cancellation then finds nothing to do.
    CancellationTokenSource second;
    auto ended = Delay(16, second.Token());
    loop.Clock().Advance(TimeSpan::FromMilliseconds(16));
    Driver().AdvanceTime();
    EXPECT_TRUE(ended.IsCompletedSuccessfully());
    std::thread late([second]() mutable { second.Cancel(); });
    late.join();
    DrainPending();
    EXPECT_TRUE(ended.IsCompletedSuccessfully());
    Driver().EndOfFrame();
}

// At process exit this thread's own state goes before the objects of static duration; one of them
// cancelling a wait in its destructor must still find a usable resumption loop.
TEST_F(CancellationTest, AWaitCancelledByAStaticObjectAtProcessExitResumesSafely)
{
    struct CancelsOnDestruction
    {
        CancellationTokenSource source;
        Task<> wait;
        ~CancelsOnDestruction() { source.Cancel(); }
    };
    EXPECT_EXIT(
        {
            static CancelsOnDestruction pending;
            pending.wait = Relay(Delay(1000, pending.source.Token()));
            CancellationTokenSource earlier;
            auto ended = Relay(Delay(1000, earlier.Token()));
            earlier.Cancel();
            std::exit(ended.IsCanceled() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
