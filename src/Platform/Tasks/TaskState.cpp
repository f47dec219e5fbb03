#include "Platform/Tasks/TaskState.h"

#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Tasks/MainThreadQueue.h"
#include "Platform/Tasks/UnobservedExceptions.h"

namespace Platform::Detail
{

namespace
{
// The resumption loop of this thread. Each active loop owns the part of the stack above the
// size it started at; a finishing task pushes its awaiters onto the innermost loop, which pops
// and resumes them once the finishing coroutine has returned to it. The result is the order of
// nested calls (first awaiter first, depth first) without their stack.
//
// States whose last reference went while another state was being freed are freed by the
// outermost free, so that a long chain of states holding each other does not recurse.
struct ThreadStacks
{
    std::vector<std::coroutine_handle<>> resumptions;
    std::vector<TaskStateBase*> doomed;
};

// The stacks are reached through a plain pointer and freed by their own guard, so that code
// running after the guard (at process exit the main thread's thread-locals go before the objects
// of static duration, whose destructors still cancel waits and finish tasks) gets fresh stacks
// instead of freed ones.
thread_local ThreadStacks* t_stacks = nullptr;
thread_local bool t_stacksReleased = false;

struct ThreadStacksGuard
{
    ~ThreadStacksGuard()
    {
        delete t_stacks;
        t_stacks = nullptr;
        t_stacksReleased = true;
    }
};
thread_local ThreadStacksGuard t_stacksGuard;

ThreadStacks& Stacks()
{
    if (t_stacks == nullptr)
    {
        // Touching the guard registers its destructor for this thread; once it has run, the
        // stacks made here live until the process ends.
        if (!t_stacksReleased)
            static_cast<void>(&t_stacksGuard);
        t_stacks = new ThreadStacks;
    }
    return *t_stacks;
}

thread_local int t_loops = 0;
thread_local bool t_destroying = false;

void RunLoopFrom(std::size_t base) noexcept
{
    ++t_loops;
    while (Stacks().resumptions.size() > base)
    {
        auto handle = Stacks().resumptions.back();
        Stacks().resumptions.pop_back();
        handle.resume();
    }
    --t_loops;
}

void PushWaiters(TaskWaiter* waiter)
{
    // The list is newest first; pushing it in that order leaves the oldest awaiter on top.
    for (; waiter != nullptr; waiter = waiter->next)
        Stacks().resumptions.push_back(waiter->handle);
}
} // namespace

std::exception_ptr MakeTaskCanceledException() noexcept
{
    return std::make_exception_ptr(TaskCanceledException());
}

void ResumeInline(std::coroutine_handle<> handle) noexcept
{
    auto base = Stacks().resumptions.size();
    Stacks().resumptions.push_back(handle);
    RunLoopFrom(base);
}

bool TaskStateBase::TryAddWaiter(TaskWaiter* waiter) noexcept
{
    PLATFORM_ASSERT_MAIN_THREAD();
    void* head = _waiters.load(std::memory_order_acquire);
    do
    {
        if (head == CompletedMarker())
            return false;
        waiter->next = static_cast<TaskWaiter*>(head);
    } while (
        !_waiters.compare_exchange_weak(head, waiter, std::memory_order_release, std::memory_order_acquire));
    return true;
}

std::exception_ptr TaskStateBase::ObserveException() noexcept
{
    if (!IsCompleted())
        return nullptr;
    _flags.fetch_or(ObservedFlag, std::memory_order_relaxed);
    return _exception;
}

void TaskStateBase::RethrowObserved()
{
    if (!IsCompleted())
        throw InvalidOperationException("The task has not completed yet.");
    _flags.fetch_or(ObservedFlag, std::memory_order_relaxed);
    std::rethrow_exception(_exception);
}

void TaskStateBase::MarkForgotten() noexcept
{
    _flags.fetch_or(ForgottenFlag, std::memory_order_acq_rel);
    ReportIfForgotten();
}

void TaskStateBase::ReportIfForgotten() noexcept
{
    if (Status() != TaskStatus::Faulted || !(_flags.load(std::memory_order_acquire) & ForgottenFlag))
        return;
    if (_flags.fetch_or(ObservedFlag, std::memory_order_acq_rel) & ObservedFlag)
        return;
    ReportUnobservedException(_exception);
}

void TaskStateBase::StoreException(std::exception_ptr exception) noexcept
{
    if (!exception)
        exception = std::make_exception_ptr(InvalidOperationException("A task failed without an exception."));
    _exceptionIsCancellation = IsCancellation(exception);
    _exception = std::move(exception);
}

void TaskStateBase::CompleteClaimedWithException(std::exception_ptr exception) noexcept
{
    StoreException(std::move(exception));
    CompleteClaimed(_exceptionIsCancellation ? TaskStatus::Canceled : TaskStatus::Faulted);
}

void TaskStateBase::CompleteClaimed(TaskStatus status) noexcept
{
    _status.store(status, std::memory_order_release);
    if (MainThread::IsCurrent())
    {
        ReportIfForgotten();
        ResumeWaitersOnMainThread(false);
        return;
    }
    // Awaiters are main-thread code: they resume at the next drain of the main-thread queue. The
    // status is already visible, so an awaiter arriving before that continues at once.
    AddRef();
    MainThreadQueue::Instance().Post(
        [this]
        {
            ReportIfForgotten();
            ResumeWaitersOnMainThread(false);
            Release();
        });
}

void TaskStateBase::CompleteFromCoroutine() noexcept
{
    PLATFORM_ASSERT_MAIN_THREAD();
    TaskStatus status = TaskStatus::RanToCompletion;
    if (_exception)
        status = _exceptionIsCancellation ? TaskStatus::Canceled : TaskStatus::Faulted;
    _status.store(status, std::memory_order_release);
    ReportIfForgotten();
    ResumeWaitersOnMainThread(true);
}

void TaskStateBase::ResumeWaitersOnMainThread(bool fromCoroutine) noexcept
{
    auto* waiters = static_cast<TaskWaiter*>(_waiters.exchange(CompletedMarker(), std::memory_order_acq_rel));
    if (waiters == nullptr)
        return;
    if (fromCoroutine && t_loops > 0)
    {
        // The loop that resumed this coroutine resumes the awaiters as soon as it returns there.
        PushWaiters(waiters);
        return;
    }
    auto base = Stacks().resumptions.size();
    PushWaiters(waiters);
    RunLoopFrom(base);
}

void TaskStateBase::DestroyIteratively(TaskStateBase* state) noexcept
{
    if (t_destroying)
    {
        Stacks().doomed.push_back(state);
        return;
    }
    t_destroying = true;
    state->Destroy();
    while (!Stacks().doomed.empty())
    {
        auto* next = Stacks().doomed.back();
        Stacks().doomed.pop_back();
        next->Destroy();
    }
    t_destroying = false;
}

} // namespace Platform::Detail
