/*
 * Hands out a bounded number of units, parking callers that find none in a FIFO list of waiters
 * until a unit is released to them. One mutex guards the count, the list and each waiter's
 * `queued` flag. Release, cancellation and destruction compete for a waiter by clearing that flag
 * under the mutex, and the winner completes its task after unlocking. Waiters are queued only at
 * count 0, and the count grows only while the list is empty, so a positive count means nobody
 * waits.
 */
#include "Platform/Tasks/AsyncSemaphore.h"

#include <list>
#include <mutex>

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform
{

namespace
{
struct Waiter
{
    TaskCompletionSource<> source;
    CancellationTokenRegistration registration;
    bool queued = false;
    // Valid only while `queued` is true. List iterators survive changes to other elements, so a
    // cancelled wait is erased from the middle without a search.
    std::list<std::shared_ptr<Waiter>>::iterator position;
};
} // namespace

struct AsyncSemaphore::State
{
    std::mutex mutex;
    int count = 0;
    int maxCount = 0;
    std::list<std::shared_ptr<Waiter>> waiters;

    // Removes `waiter` if it is still queued; true when this call removed it.
    bool Dequeue(Waiter& waiter)
    {
        std::lock_guard lock(mutex);
        if (!waiter.queued)
            return false;
        waiter.queued = false;
        waiters.erase(waiter.position);
        return true;
    }
};

AsyncSemaphore::AsyncSemaphore(int initialCount, int maxCount) : _state(std::make_shared<State>())
{
    if (maxCount <= 0)
        throw ArgumentOutOfRangeException("The maximum count must be positive. (Parameter 'maxCount')");
    if (initialCount < 0 || initialCount > maxCount)
        throw ArgumentOutOfRangeException(
            "The initial count must be between 0 and the maximum count. (Parameter 'initialCount')");
    _state->count = initialCount;
    _state->maxCount = maxCount;
}

AsyncSemaphore::~AsyncSemaphore()
{
    // The waiters are swapped out so that their tasks end without the mutex held. With `queued`
    // cleared, a cancellation arriving meanwhile finds nothing to dequeue.
    std::list<std::shared_ptr<Waiter>> waiters;
    {
        std::lock_guard lock(_state->mutex);
        waiters.swap(_state->waiters);
        for (auto& waiter : waiters)
            waiter->queued = false;
    }
    for (auto& waiter : waiters)
    {
        waiter->registration.Dispose();
        waiter->source.TrySetCanceled();
    }
}

int AsyncSemaphore::CurrentCount() const
{
    std::lock_guard lock(_state->mutex);
    return _state->count;
}

Task<> AsyncSemaphore::WaitAsync(CancellationToken cancellationToken)
{
    if (cancellationToken.IsCancellationRequested())
        return Task<>::FromException(std::make_exception_ptr(OperationCanceledException()));
    auto waiter = std::make_shared<Waiter>();
    {
        std::lock_guard lock(_state->mutex);
        if (_state->count > 0)
        {
            --_state->count;
            return Task<>::CompletedTask();
        }
        _state->waiters.push_back(waiter);
        waiter->queued = true;
        waiter->position = std::prev(_state->waiters.end());
    }
    auto task = waiter->source.Task();
    if (cancellationToken.CanBeCanceled())
    {
        // Weak references keep a long-lived token from holding the semaphore's state or a finished
        // waiter alive.
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Waiter> weakWaiter = waiter;
        auto registration = cancellationToken.RegisterOnMainThread(
            [weakState, weakWaiter]
            {
                auto state = weakState.lock();
                auto self = weakWaiter.lock();
                if (state && self && state->Dequeue(*self))
                    self->source.TrySetException(std::make_exception_ptr(OperationCanceledException()));
            });
        std::lock_guard lock(_state->mutex);
        // The waiter may have been released or cancelled since it was queued. The registration
        // then stays in the local, which is destroyed after the lock is released.
        if (waiter->queued)
            waiter->registration = std::move(registration);
    }
    return task;
}

int AsyncSemaphore::Release()
{
    // Keeps the state alive for the call: the resumed waiter may destroy the semaphore.
    auto state = _state;
    std::shared_ptr<Waiter> next;
    int previous = 0;
    {
        std::lock_guard lock(state->mutex);
        previous = state->count;
        if (state->waiters.empty())
        {
            if (state->count >= state->maxCount)
                throw SemaphoreFullException();
            ++state->count;
            return previous;
        }
        // The count stays untouched when a unit passes directly to a waiter: with count 0 and two
        // waiters, Release returns 0, leaves the count at 0 and one waiter queued. A newcomer
        // therefore can't take the unit first.
        next = state->waiters.front();
        state->waiters.pop_front();
        next->queued = false;
    }
    next->registration.Dispose();
    next->source.TrySetResult();
    return previous;
}

} // namespace Platform
