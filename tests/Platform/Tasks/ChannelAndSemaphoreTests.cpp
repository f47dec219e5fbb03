/*
 * Checks how AsyncChannel and AsyncSemaphore hand values and units to waiting coroutines. Small
 * helper coroutines write to a shared log, and the tests compare that log after each write,
 * release or cancellation. On the main thread a waiter resumes inside the call that frees it, so
 * the log can be checked on the next line. Calls from another thread resume nothing until the main
 * thread drains its queue.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Tasks/Tasks.h"
#include "Support/Tasks/FrameLoop.h"
#include "TaskTestHelpers.h"

using namespace Platform;
using namespace TaskTests;

namespace
{

class ChannelTest : public Support::FrameLoopTest
{
};
class SemaphoreTest : public Support::FrameLoopTest
{
};

// Reads to the end of the stream; "error <message>" when it ends with one.
Task<> ReadAll(ChannelReader<std::string> reader, LogPtr log)
{
    std::exception_ptr failure;
    try
    {
        // An empty optional marks the end of the stream and stops the loop; a completion error is
        // thrown by the await and skips the "end" entry.
        while (auto item = co_await reader.ReadAsync())
            log->push_back(*item);
        log->push_back("end");
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        log->push_back("error " +
                       VisitException(failure, [](const std::exception& e) { return ExceptionMessage(e); }));
}

// Takes one unit and never gives it back, so the tests call Release themselves. A cancelled wait
// throws at the await and logs no name. The pointer is not owned: the semaphore must outlive the
// start of the wait.
Task<> Locked(AsyncSemaphore* semaphore, std::string name, LogPtr log, CancellationToken token = {})
{
    co_await semaphore->WaitAsync(token);
    log->push_back(name);
}

// The holder is shared and taken by value, so the coroutine keeps the outer pointer alive while it
// empties the inner one.
Task<> DestroyWhenResumed(std::shared_ptr<std::unique_ptr<AsyncSemaphore>> holder, LogPtr log)
{
    co_await (*holder)->WaitAsync();
    holder->reset(); // the semaphore whose Release is resuming us
    log->push_back("resumed");
}

} // namespace

TEST_F(ChannelTest, AReaderGetsEveryValueInOrderThenTheEnd)
{
    AsyncChannel<std::string> channel;
    auto writer = channel.Writer();
    auto log = NewLog();
    EXPECT_TRUE(writer.TryWrite("a")); // buffered before anyone reads
    // Runs at once up to its first wait: it takes the buffered "a", then suspends on the second
    // read.
    auto reader = ReadAll(channel.Reader(), log);
    EXPECT_EQ(*log, Log{"a"});
    writer.TryWrite("b"); // resumes the waiting read inline
    EXPECT_EQ(*log, (Log{"a", "b"}));
    EXPECT_TRUE(writer.Complete());
    EXPECT_EQ(*log, (Log{"a", "b", "end"}));
    EXPECT_FALSE(writer.TryWrite("c"));
    EXPECT_FALSE(writer.Complete());
    // Reading past the end completes at once with an empty optional, however often it is repeated
    // after completion.
    EXPECT_FALSE(channel.Reader().ReadAsync().Result().has_value());
}

TEST_F(ChannelTest, ACompletionErrorComesAfterTheValuesWrittenBeforeIt)
{
    AsyncChannel<std::string> channel;
    auto log = NewLog();
    channel.Writer().TryWrite("a");
    channel.Writer().Complete(std::make_exception_ptr(IOException("broken")));
    auto reader = ReadAll(channel.Reader(), log);
    EXPECT_EQ(*log, (Log{"a", "error broken"}));
}

TEST_F(ChannelTest, ACancelledReadTakesNoValueAndOnlyOneReadMayWait)
{
    AsyncChannel<int> channel;
    CancellationTokenSource source;
    auto cancelled = channel.Reader().ReadAsync(source.Token());
    // The first read is still pending here, so a second one is refused instead of queued.
    EXPECT_THROW(channel.Reader().ReadAsync().Result(), InvalidOperationException);
    source.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    // Had the cancelled read stayed registered, it would swallow the 5 and the next read would
    // find nothing.
    channel.Writer().TryWrite(5);
    auto next = channel.Reader().ReadAsync();
    EXPECT_EQ(next.Result(), std::optional<int>(5));
}

TEST_F(ChannelTest, WritesFromAnotherThreadReachAMainThreadReaderAtTheNextDrain)
{
    AsyncChannel<std::string> channel;
    auto log = NewLog();
    auto reader = ReadAll(channel.Reader(), log);
    std::thread writer(
        [w = channel.Writer()]() mutable
        {
            for (int i = 0; i < 100; ++i)
                w.TryWrite(std::to_string(i));
            w.Complete();
        });
    writer.join();
    ASSERT_TRUE(RunUntil([&] { return reader.IsCompleted(); }, 10));
    // 100 values plus the closing "end".
    ASSERT_EQ(log->size(), 101u);
    EXPECT_EQ(log->front(), "0");
    EXPECT_EQ((*log)[99], "99");
    EXPECT_EQ(log->back(), "end");
}

TEST_F(SemaphoreTest, WaitsTakeFreeUnitsAtOnceAndQueueInOrderOtherwise)
{
    AsyncSemaphore semaphore(1, 2);
    auto log = NewLog();
    auto a = Locked(&semaphore, "a", log);
    EXPECT_EQ(*log, Log{"a"}); // a free unit: at once
    EXPECT_EQ(semaphore.CurrentCount(), 0);
    CancellationTokenSource source;
    auto b = Locked(&semaphore, "b", log);
    auto c = Locked(&semaphore, "c", log, source.Token());
    auto d = Locked(&semaphore, "d", log);
    source.Cancel(); // c leaves the queue
    EXPECT_TRUE(c.IsCanceled());
    // Release returns the count from before the call. The unit goes straight to b, so the count
    // stays 0 and the next Release serves d.
    EXPECT_EQ(semaphore.Release(), 0);
    EXPECT_EQ(*log, (Log{"a", "b"})); // inline, oldest first
    semaphore.Release();
    EXPECT_EQ(*log, (Log{"a", "b", "d"}));
    EXPECT_EQ(semaphore.Release(), 0);
    // With the queue empty the units pile up: the previous call took the count from 0 to 1, this
    // one takes it from 1 to 2, the maximum, and the next must throw.
    EXPECT_EQ(semaphore.Release(), 1);
    EXPECT_THROW(semaphore.Release(), SemaphoreFullException);
    EXPECT_EQ(semaphore.CurrentCount(), 2);

    CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(semaphore.WaitAsync(cancelled.Token()).IsCanceled()); // even with units free
    EXPECT_THROW(AsyncSemaphore(3, 2), ArgumentOutOfRangeException);
}

TEST_F(SemaphoreTest, AWaiterMayDestroyTheSemaphoreThatReleasedIt)
{
    auto holder = std::make_shared<std::unique_ptr<AsyncSemaphore>>(std::make_unique<AsyncSemaphore>(0));
    auto log = NewLog();
    auto waiter = DestroyWhenResumed(holder, log);
    // Fetched beforehand because the holder is emptied while Release is still running; the pointer
    // must not be used after that call.
    auto* semaphore = holder->get();
    semaphore->Release();
    EXPECT_EQ(*log, Log{"resumed"});
    EXPECT_EQ(*holder, nullptr);
}

TEST_F(SemaphoreTest, DestroyingTheSemaphoreEndsQueuedWaitsAsCanceled)
{
    auto log = NewLog();
    // Declared outside the block so that the task outlives the semaphore and its end can be seen.
    Task<> waiter;
    {
        AsyncSemaphore semaphore(0);
        waiter = Record(semaphore.WaitAsync(), "waiter", log);
    }
    EXPECT_EQ(*log, Log{"waiter:canceled"});
}

TEST_F(SemaphoreTest, ReleasesFromAnotherThreadResumeWaitersOnTheMainThread)
{
    AsyncSemaphore semaphore(0);
    auto log = NewLog();
    std::vector<Task<>> waiters;
    for (int i = 0; i < 50; ++i)
        waiters.push_back(Locked(&semaphore, std::to_string(i), log));
    std::thread releaser(
        [&]
        {
            for (int i = 0; i < 50; ++i)
                semaphore.Release();
        });
    releaser.join();
    // The releases have all returned, yet no waiter has run: their resumptions wait for the drain,
    // which keeps the order in which the waits were queued.
    EXPECT_TRUE(log->empty());
    DrainPending();
    ASSERT_EQ(log->size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ((*log)[i], std::to_string(i));
}
