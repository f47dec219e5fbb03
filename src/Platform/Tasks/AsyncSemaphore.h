#pragma once

// The platform's counting semaphore with an awaitable wait, on which the system's asynchronous
// lockers sit. `WaitAsync` takes a unit at once while the count is above zero; otherwise it waits
// in FIFO order. `Release` hands its unit straight to the oldest waiter (which resumes inline
// when released on the main thread, at the next queue drain otherwise) or adds it to the count.
// Thread-safe. A cancelled wait leaves the queue and ends with OperationCanceledException;
// destroying the semaphore ends the waits still queued as canceled.

#include <climits>
#include <memory>

#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform
{

class AsyncSemaphore
{
public:
    // ArgumentOutOfRangeException unless 0 <= initialCount <= maxCount and maxCount > 0.
    explicit AsyncSemaphore(int initialCount, int maxCount = INT_MAX);
    ~AsyncSemaphore();
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    int CurrentCount() const;
    // A token already cancelled gives a canceled task even when a unit is free.
    Task<> WaitAsync(CancellationToken cancellationToken = {});
    // Returns the count before the call; SemaphoreFullException when the count would pass the
    // maximum.
    int Release();

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Platform
