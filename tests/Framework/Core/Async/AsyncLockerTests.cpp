/*
 * Checks the order, independence and shutdown of the async locks. Each helper coroutine logs a
 * name once it holds its lock, so the log shows who got in and when. No loop is run: waiters
 * resume inside the unlocking call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework/Core/Async/SemaphoreSlimAsyncLocker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Tasks.h"

using Framework::Core::Async::IAsyncLocker;
using Framework::Core::Async::SemaphoreSlimAsyncLocker;
using Platform::Task;

namespace
{

using Log = std::vector<std::string>;

// Takes a lock (the anonymous one for an empty name) and writes `who` once it holds it.
Task<> Take(std::shared_ptr<IAsyncLocker> locker, std::string name, std::string who, std::shared_ptr<Log> log)
{
    if (name.empty())
        co_await locker->LockOrWaitAsync();
    else
        co_await locker->LockOrWaitAsync(name);
    log->push_back(who);
}

class AsyncLocker : public testing::Test
{
protected:
    // Forget leaves the coroutine pending while the test goes on. The scope operator is needed
    // because this member hides the free function.
    void Take(const std::string& name, const std::string& who) { ::Take(locker, name, who, log).Forget(); }

    std::shared_ptr<IAsyncLocker> locker = std::make_shared<SemaphoreSlimAsyncLocker>();
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

} // namespace

TEST_F(AsyncLocker, WaitersOfTheAnonymousLockGetItInTheOrderTheyBeganToWait)
{
    Take("", "a");
    Take("", "b");
    Take("", "c");
    EXPECT_EQ(*log, (Log{"a"}));
    locker->Unlock();
    EXPECT_EQ(*log, (Log{"a", "b"})) << "the next waiter resumes inside Unlock";
    locker->Unlock();
    EXPECT_EQ(*log, (Log{"a", "b", "c"}));
    locker->Unlock();
    EXPECT_THROW(locker->Unlock(), Platform::SemaphoreFullException) << "unlocking a free lock";
}

TEST_F(AsyncLocker, NamedLocksAreIndependentOfEachOtherAndOfTheAnonymousOne)
{
    Take("", "anonymous");
    Take("cache_1.png", "first");
    Take("cache_1.png", "second");
    Take("cache_2.png", "other");
    // The second taker is absent because its name is still held; the other name and the anonymous
    // lock did not hold it up.
    EXPECT_EQ(*log, (Log{"anonymous", "first", "other"}));
    locker->Unlock("never-locked"); // does nothing
    locker->Unlock("cache_2.png");
    EXPECT_EQ(*log, (Log{"anonymous", "first", "other"}));
    locker->Unlock("cache_1.png");
    EXPECT_EQ(*log, (Log{"anonymous", "first", "other", "second"}));
    locker->Unlock("cache_1.png");
    // A name that has been used keeps its lock, so one unlock too many throws, unlike a name never
    // locked.
    EXPECT_THROW(locker->Unlock("cache_1.png"), Platform::SemaphoreFullException);
}

TEST_F(AsyncLocker, DestroyingTheLockerEndsItsWaitersAsCanceled)
{
    // Calls the locker directly because a pending Take would hold its own shared pointer and keep
    // the locker alive past the reset. The second call gets the free named lock at once; only the
    // third waits.
    auto holder = locker->LockOrWaitAsync();
    auto waiter = locker->LockOrWaitAsync("name");
    auto named = locker->LockOrWaitAsync("name");
    locker.reset();
    EXPECT_TRUE(holder.IsCompletedSuccessfully());
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
    EXPECT_TRUE(named.IsCanceled());
}
