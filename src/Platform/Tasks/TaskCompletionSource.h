#pragma once

// The producer side of a `Task<T>` for work that is not a coroutine: a callback, the network
// thread, a wait list. Thread-safe: the first `TrySet*` wins, from any thread. Set on the main
// thread, the task's awaiters resume inline inside the call; set on another thread, they resume
// at the next drain of the main-thread queue. The source is a copyable handle; when the last
// handle goes while the task is still pending, the task ends as canceled, so nobody waits for
// a source that can no longer be set.

#include <exception>
#include <type_traits>
#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Task.h"

namespace Platform
{

template <typename T = void> class TaskCompletionSource
{
public:
    TaskCompletionSource() : _state(Detail::HeapTaskState<T>::Create()) {}
    TaskCompletionSource(const TaskCompletionSource& other) noexcept : _state(other._state)
    {
        _state->AddSource();
    }
    // Copies rather than moves: a source handle always has a state.
    TaskCompletionSource& operator=(const TaskCompletionSource& other) noexcept
    {
        if (_state != other._state)
        {
            other._state->AddSource();
            std::exchange(_state, other._state)->ReleaseSource();
        }
        return *this;
    }
    ~TaskCompletionSource() { _state->ReleaseSource(); }

    Platform::Task<T> Task() const
    {
        _state->AddRef();
        return Platform::Task<T>(_state, typename Platform::Task<T>::Adopt{});
    }

    bool TrySetResult() const requires std::is_void_v<T> { return Hold(_state)->TrySetResult(); }
    template <typename U = T> bool TrySetResult(U&& value) const requires(!std::is_void_v<T>)
    {
        return Hold(_state)->TrySetResult(std::forward<U>(value));
    }
    // A cancellation exception ends the task as canceled rather than faulted.
    bool TrySetException(std::exception_ptr exception) const
    {
        if (!exception)
            throw ArgumentNullException("Value cannot be null. (Parameter 'exception')");
        return Hold(_state)->TrySetException(std::move(exception));
    }
    bool TrySetCanceled() const { return Hold(_state)->TrySetException(Detail::MakeTaskCanceledException()); }

    // As the Try forms, throwing InvalidOperationException when the task has already completed.
    void SetResult() const requires std::is_void_v<T> { ThrowIfLost(TrySetResult()); }
    template <typename U = T> void SetResult(U&& value) const requires(!std::is_void_v<T>)
    {
        ThrowIfLost(TrySetResult(std::forward<U>(value)));
    }
    void SetException(std::exception_ptr exception) const
    {
        ThrowIfLost(TrySetException(std::move(exception)));
    }
    void SetCanceled() const { ThrowIfLost(TrySetCanceled()); }

private:
    // Keeps the state alive for the call: a resumed awaiter may destroy the last handle of this
    // source (the one the call is made on) before the call returns.
    struct Hold
    {
        Detail::HeapTaskState<T>* state;
        explicit Hold(Detail::HeapTaskState<T>* held) noexcept : state(held) { state->AddRef(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { state->Release(); }
        Detail::HeapTaskState<T>* operator->() const noexcept { return state; }
    };

    static void ThrowIfLost(bool won)
    {
        if (!won)
            throw InvalidOperationException(
                "An attempt was made to transition a task to a final state when it had already completed.");
    }

    Detail::HeapTaskState<T>* _state;
};

} // namespace Platform
