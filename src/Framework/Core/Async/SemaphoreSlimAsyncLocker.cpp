#include "Framework/Core/Async/SemaphoreSlimAsyncLocker.h"

namespace Framework::Core::Async
{

SemaphoreSlimAsyncLocker::SemaphoreSlimAsyncLocker() : _semaphore(1, 1) {}

SemaphoreSlimAsyncLocker::~SemaphoreSlimAsyncLocker() = default;

Platform::Task<> SemaphoreSlimAsyncLocker::LockOrWaitAsync()
{
    return _semaphore.WaitAsync();
}

Platform::Task<> SemaphoreSlimAsyncLocker::LockOrWaitAsync(const std::string& name)
{
    Platform::AsyncSemaphore* semaphore;
    {
        std::lock_guard lock(_semaphoreDicMutex);
        auto& entry = _semaphoreDic[name];
        if (!entry)
            entry = std::make_unique<Platform::AsyncSemaphore>(1, 1);
        // Entries are never removed, so the pointer stays valid for the locker's life.
        semaphore = entry.get();
    }
    return semaphore->WaitAsync();
}

void SemaphoreSlimAsyncLocker::Unlock()
{
    _semaphore.Release();
}

void SemaphoreSlimAsyncLocker::Unlock(const std::string& name)
{
    Platform::AsyncSemaphore* semaphore = nullptr;
    {
        std::lock_guard lock(_semaphoreDicMutex);
        auto found = _semaphoreDic.find(name);
        if (found == _semaphoreDic.end())
            return;
        semaphore = found->second.get();
    }
    // NOTE: released outside the map's lock: the next waiter resumes inside this call and may
    // lock another name of this locker.
    semaphore->Release();
}

} // namespace Framework::Core::Async
