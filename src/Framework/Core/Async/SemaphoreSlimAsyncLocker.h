#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Framework/Core/Async/IAsyncLocker.h"
#include "Platform/Tasks/AsyncSemaphore.h"
#include "Platform/Tasks/Task.h"

namespace Framework::Core::Async
{

// The bound locker: each lock is a semaphore of count 1 of 1. A named lock's semaphore is made on
// the name's first use and kept for the locker's life. Safe from several threads; waits resume on
// the main thread. Destroying the locker ends the waits still queued as canceled.
class SemaphoreSlimAsyncLocker final : public IAsyncLocker
{
public:
    SemaphoreSlimAsyncLocker();
    ~SemaphoreSlimAsyncLocker() override;
    SemaphoreSlimAsyncLocker(const SemaphoreSlimAsyncLocker&) = delete;
    SemaphoreSlimAsyncLocker& operator=(const SemaphoreSlimAsyncLocker&) = delete;

    Platform::Task<> LockOrWaitAsync() override;
    Platform::Task<> LockOrWaitAsync(const std::string& name) override;
    // Releasing a lock that is free throws SemaphoreFullException.
    void Unlock() override;
    // A name that was never locked does nothing.
    void Unlock(const std::string& name) override;

private:
    Platform::AsyncSemaphore _semaphore;
    std::mutex _semaphoreDicMutex;
    std::unordered_map<std::string, std::unique_ptr<Platform::AsyncSemaphore>> _semaphoreDic;
};

} // namespace Framework::Core::Async
