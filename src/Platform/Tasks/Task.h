#pragma once

// `Task<T>` (`Task<>` for no value): an eager C++20 coroutine task of the main thread.
//
// - A call runs the body at once, up to its first suspension, inside the call; fire-and-forget
//   code relies on it. A failure thrown before that point is stored in the task, never thrown
//   from the call.
// - The handle is a cheap copy over reference-counted state; any number of coroutines may await
//   one task. The running coroutine holds its own reference, so dropping every handle of a
//   suspended task does not free it: it runs on and frees itself at its end.
// - Awaiting a finished task continues inline. A task finishing on the main thread resumes its
//   awaiters inline, inside the call that finished it, oldest awaiter first; completion from
//   another thread (a completion source set there) is posted to the main-thread queue.
// - Failures reach the awaiter as exceptions. A task whose body ended with
//   `OperationCanceledException` (or a subtype) is canceled, not faulted.
// - A `Task<>` may be default-constructed: it is the task that already ran to completion
//   (`CompletedTask()`). A task with a value has no such form: it comes only from a coroutine, a
//   completion source or `FromResult` / `FromException`, so no code can await a value that nobody
//   produced. A moved-from handle with a value is empty: awaiting it or reading its result throws
//   InvalidOperationException.
//
// Awaiting is main-thread only (asserted in debug builds).

#include <exception>
#include <type_traits>
#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Tasks/TaskState.h"

namespace Platform
{

template <typename T = void> class Task;

namespace Detail
{
template <typename T> class TaskPromise;

template <typename T> TaskState<T>* StateOf(const Task<T>& task) noexcept;

// A reference to any task's state, whatever its result type (the combinators hold these).
class TaskRef
{
public:
    TaskRef() = default;
    explicit TaskRef(TaskStateBase* state) noexcept : _state(state)
    {
        if (_state)
            _state->AddRef();
    }
    TaskRef(const TaskRef& other) noexcept : TaskRef(other._state) {}
    TaskRef(TaskRef&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    TaskRef& operator=(TaskRef other) noexcept
    {
        std::swap(_state, other._state);
        return *this;
    }
    ~TaskRef()
    {
        if (_state)
            _state->Release();
    }
    TaskStateBase* Get() const noexcept { return _state; }

private:
    TaskStateBase* _state = nullptr;
};

// Waits for a task to finish without observing its outcome (the combinators inspect it after).
struct SettleAwaiter
{
    TaskStateBase* state;
    TaskWaiter waiter;

    bool await_ready() const noexcept { return state == nullptr || state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> handle) noexcept
    {
        waiter.handle = handle;
        return state->TryAddWaiter(&waiter);
    }
    void await_resume() const noexcept {}
};
} // namespace Detail

template <typename T> class [[nodiscard]] Task
{
public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    Task() noexcept requires std::is_void_v<T> = default;
    Task(const Task& other) noexcept : _state(other._state)
    {
        if (_state)
            _state->AddRef();
    }
    Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Task& operator=(Task other) noexcept
    {
        std::swap(_state, other._state);
        return *this;
    }
    ~Task()
    {
        if (_state)
            _state->Release();
    }

    static Task FromResult(Detail::StoredResult<T> value) requires(!std::is_void_v<T>)
    {
        return Task(Detail::HeapTaskState<T>::CreateCompleted(std::move(value)), Adopt{});
    }
    static Task CompletedTask() noexcept requires std::is_void_v<T> { return Task(); }
    // A failed task; a cancellation exception makes it canceled.
    static Task FromException(std::exception_ptr exception)
    {
        return Task(Detail::HeapTaskState<T>::CreateFailed(std::move(exception)), Adopt{});
    }
    // A canceled task (`TaskCanceledException`).
    static Task FromCanceled() { return FromException(std::make_exception_ptr(TaskCanceledException())); }

    bool IsCompleted() const noexcept { return !_state || _state->IsCompleted(); }
    bool IsCompletedSuccessfully() const noexcept
    {
        return !_state || _state->Status() == Detail::TaskStatus::RanToCompletion;
    }
    bool IsFaulted() const noexcept { return _state && _state->Status() == Detail::TaskStatus::Faulted; }
    bool IsCanceled() const noexcept { return _state && _state->Status() == Detail::TaskStatus::Canceled; }

    // The failure of a faulted task or the cancellation of a canceled one (null otherwise).
    // Reading it counts as observing the failure.
    std::exception_ptr Exception() const noexcept { return _state ? _state->ObserveException() : nullptr; }

    // The value of a finished task; a failure or cancellation is rethrown, and a task still
    // running throws InvalidOperationException.
    decltype(auto) Result() const
    {
        if constexpr (std::is_void_v<T>)
        {
            if (_state)
                _state->Value();
        }
        else
        {
            if (!_state)
                throw InvalidOperationException(EmptyHandleMessage);
            return static_cast<const T&>(_state->Value());
        }
    }

    // Runs the task on without an awaiter: a failure nobody observed goes, once, to the
    // unobserved-failure handler; a cancellation does not.
    void Forget() const noexcept
    {
        if (_state)
            _state->MarkForgotten();
    }

    struct Awaiter
    {
        Detail::TaskState<T>* state;
        Detail::TaskWaiter waiter;

        bool await_ready() const noexcept { return state == nullptr || state->IsCompleted(); }
        bool await_suspend(std::coroutine_handle<> handle) noexcept
        {
            waiter.handle = handle;
            return state->TryAddWaiter(&waiter);
        }
        T await_resume() const
        {
            if constexpr (std::is_void_v<T>)
            {
                if (state && state->Status() != Detail::TaskStatus::RanToCompletion)
                    state->RethrowObserved();
            }
            else
            {
                if (!state)
                    throw InvalidOperationException(EmptyHandleMessage);
                // Several coroutines may await one task: each gets a copy, unless the value
                // can only move (such a task has one awaiter by contract).
                if constexpr (std::is_copy_constructible_v<T>)
                    return state->Value();
                else
                    return std::move(state->Value());
            }
        }
    };

    Awaiter operator co_await() const noexcept { return Awaiter{_state, {}}; }

private:
    friend class Detail::TaskPromise<T>;
    template <typename U> friend class TaskCompletionSource;
    template <typename U> friend Detail::TaskState<U>* Detail::StateOf(const Task<U>& task) noexcept;

    struct Adopt
    {
    };
    Task(Detail::TaskState<T>* state, Adopt) noexcept : _state(state) {}

    static constexpr const char* EmptyHandleMessage = "A moved-from task handle has no value.";

    Detail::TaskState<T>* _state = nullptr;
};

namespace Detail
{

template <typename T> TaskState<T>* StateOf(const Task<T>& task) noexcept
{
    return task._state;
}

template <typename T> class TaskPromiseBase : public TaskState<T>
{
public:
    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        template <typename Promise> void await_suspend(std::coroutine_handle<Promise> handle) const noexcept
        {
            auto& promise = handle.promise();
            promise.CompleteFromCoroutine();
            // The coroutine's own reference; the frame may be freed here, so nothing after this
            // line touches it.
            promise.Release();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { this->StoreException(std::current_exception()); }

protected:
    void Destroy() noexcept override
    {
        std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this)).destroy();
    }
};

template <typename T> class TaskPromise final : public TaskPromiseBase<T>
{
public:
    Task<T> get_return_object() noexcept
    {
        // One reference for the handle, one (the initial count) for the running coroutine.
        this->AddRef();
        return Task<T>(this, typename Task<T>::Adopt{});
    }

    template <typename U = T> void return_value(U&& value) { this->_result.emplace(std::forward<U>(value)); }
};

template <> class TaskPromise<void> final : public TaskPromiseBase<void>
{
public:
    Task<void> get_return_object() noexcept
    {
        this->AddRef();
        return Task<void>(this, Task<void>::Adopt{});
    }
    void return_void() noexcept { _result.emplace(); }
};

} // namespace Detail

} // namespace Platform
