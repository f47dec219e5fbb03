#pragma once

#include <string>

#include "Platform/Tasks/Task.h"

namespace Framework::Core::Async
{

// An awaitable mutual-exclusion lock: one anonymous lock and any number of named ones, each
// independent of the others. A wait ends when the caller holds the lock; waiters are served in
// the order in which they began to wait. The lock is not re-entrant (a holder must not ask for a
// lock it holds) and does not know its holder: whoever holds it releases it on every path of its
// own, the failure paths included. Each consumer has its own locker, so the locks of two
// consumers never interact.
class IAsyncLocker
{
public:
    virtual ~IAsyncLocker() = default;

    virtual Platform::Task<> LockOrWaitAsync() = 0;
    virtual Platform::Task<> LockOrWaitAsync(const std::string& name) = 0;
    virtual void Unlock() = 0;
    virtual void Unlock(const std::string& name) = 0;
};

} // namespace Framework::Core::Async
