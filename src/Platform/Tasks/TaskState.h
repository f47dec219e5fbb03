#pragma once

// The shared state behind every `Task<T>`: reference-counted, completed once, awaited by any
// number of coroutines. A coroutine task's state is its promise (it lives in the coroutine frame,
// which stays alive until the last reference goes); a completion source's state is a plain heap
// object. Completion is claimed by one caller, the value or exception is stored, the status is
// published, then the awaiters are resumed: inline when the completion happens on the main
// thread, through the main-thread queue otherwise.
//
// Resumption runs on a per-thread resumption loop instead of nested calls (see ResumeInline), so
// a chain of completions, each resuming the next awaiter, keeps a flat stack in every build; and
// a chain of states that each hold the previous one is freed iteratively for the same reason.

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "Platform/Core/Unit.h"

namespace Platform::Detail
{

enum class TaskStatus : std::uint8_t
{
    Pending,
    Completing, // claimed by one completer, value not yet published
    RanToCompletion,
    Faulted,
    Canceled,
};

// One awaiting coroutine, linked into the state's list; it lives in the awaiter's frame.
struct TaskWaiter
{
    TaskWaiter* next = nullptr;
    std::coroutine_handle<> handle;
};

// Resumes `handle` now, inside the caller, and runs every continuation the resumed code hands on
// (finishing tasks hand their awaiters to the innermost loop) before returning. Every resumption
// in this room goes through here.
void ResumeInline(std::coroutine_handle<> handle) noexcept;

class TaskStateBase
{
public:
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    void AddRef() noexcept { _refs.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept
    {
        if (_refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            DestroyIteratively(this);
    }

    TaskStatus Status() const noexcept { return _status.load(std::memory_order_acquire); }
    bool IsCompleted() const noexcept { return Status() >= TaskStatus::RanToCompletion; }

    // Links `waiter` to be resumed at completion; false when the task has already completed (the
    // caller then continues at once).
    bool TryAddWaiter(TaskWaiter* waiter) noexcept;

    // The failure or cancellation; counts as observed.
    std::exception_ptr ObserveException() noexcept;
    [[noreturn]] void RethrowObserved();

    // Marks the task as run without an awaiter: a failure nobody observed goes to the
    // unobserved-failure handler, once.
    void MarkForgotten() noexcept;

protected:
    TaskStateBase() = default;
    ~TaskStateBase() = default;

    virtual void Destroy() noexcept = 0;

    bool TryClaim() noexcept
    {
        auto expected = TaskStatus::Pending;
        return _status.compare_exchange_strong(expected, TaskStatus::Completing, std::memory_order_acq_rel);
    }
    // After a claim: stores the exception (a cancellation makes the task canceled) and completes.
    void CompleteClaimedWithException(std::exception_ptr exception) noexcept;
    // After a claim and the value stored: publishes and resumes (inline on the main thread,
    // posted otherwise).
    void CompleteClaimed(TaskStatus status) noexcept;
    // Coroutine end, always on the main thread: publishes and hands the awaiters to the
    // resumption loop.
    void CompleteFromCoroutine() noexcept;
    // A state made complete before anyone could see it (FromResult, FromException).
    void InitializeCompleted(TaskStatus status) noexcept { _status.store(status, std::memory_order_relaxed); }
    void StoreException(std::exception_ptr exception) noexcept;

    std::atomic<std::uint32_t> _refs{1};
    std::atomic<TaskStatus> _status{TaskStatus::Pending};
    std::atomic<std::uint8_t> _flags{0};
    std::atomic<void*> _waiters{nullptr};
    std::exception_ptr _exception;
    bool _exceptionIsCancellation = false;

private:
    static constexpr std::uint8_t ForgottenFlag = 1;
    static constexpr std::uint8_t ObservedFlag = 2;

    static void DestroyIteratively(TaskStateBase* state) noexcept;
    void* CompletedMarker() noexcept { return this; }
    void ReportIfForgotten() noexcept;
    void ResumeWaitersOnMainThread(bool fromCoroutine) noexcept;
};

template <typename T> using StoredResult = std::conditional_t<std::is_void_v<T>, Unit, T>;

template <typename T> class TaskState : public TaskStateBase
{
    static_assert(!std::is_reference_v<T>, "a task's result is a value");

public:
    template <typename... Args> bool TrySetResult(Args&&... args)
    {
        if (!TryClaim())
            return false;
        _result.emplace(std::forward<Args>(args)...);
        CompleteClaimed(TaskStatus::RanToCompletion);
        return true;
    }

    bool TrySetException(std::exception_ptr exception) noexcept
    {
        if (!TryClaim())
            return false;
        CompleteClaimedWithException(std::move(exception));
        return true;
    }

    // The value of a task that ran to completion; a failure or cancellation is rethrown.
    StoredResult<T>& Value()
    {
        if (Status() != TaskStatus::RanToCompletion)
            RethrowObserved();
        return *_result;
    }

protected:
    std::optional<StoredResult<T>> _result;
};

// A TaskCanceledException, for sources that end their task as canceled.
std::exception_ptr MakeTaskCanceledException() noexcept;

// A state owned only by its references: completion sources and ready-made tasks.
template <typename T> class HeapTaskState final : public TaskState<T>
{
public:
    static HeapTaskState* Create() { return new HeapTaskState(); }

    template <typename... Args> static HeapTaskState* CreateCompleted(Args&&... args)
    {
        auto* state = new HeapTaskState();
        state->_result.emplace(std::forward<Args>(args)...);
        state->InitializeCompleted(TaskStatus::RanToCompletion);
        return state;
    }

    static HeapTaskState* CreateFailed(std::exception_ptr exception)
    {
        auto* state = new HeapTaskState();
        state->StoreException(std::move(exception));
        state->InitializeCompleted(state->_exceptionIsCancellation ? TaskStatus::Canceled
                                                                   : TaskStatus::Faulted);
        return state;
    }

    // The completion-source handles, counted apart from the task references: when the last one
    // goes, nobody can complete the task any more, so it ends as canceled.
    void AddSource() noexcept
    {
        _sources.fetch_add(1, std::memory_order_relaxed);
        this->AddRef();
    }
    void ReleaseSource() noexcept
    {
        if (_sources.fetch_sub(1, std::memory_order_acq_rel) == 1 && this->Status() == TaskStatus::Pending)
            this->TrySetException(CanceledException());
        this->Release();
    }

private:
    static std::exception_ptr CanceledException() noexcept { return MakeTaskCanceledException(); }

    std::atomic<std::uint32_t> _sources{1}; // the creating source holds the first reference

    HeapTaskState() = default;
    void Destroy() noexcept override { delete this; }
};

} // namespace Platform::Detail
