#pragma once

// The producer side of a `Task<T>` for work that is not a coroutine: a callback, the network
// thread, a wait list. Thread-safe: the first `TrySet*` wins, from any thread. Set on the main
// thread, the task's awaiters resume inline inside the call; set on another thread, they resume
// at the next drain of the main-thread queue. The source is a copyable handle; when the last
// handle goes while the task is still pending, the task ends as canceled, so nobody waits for
// a source that can no longer be set.

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Task.h"

namespace Platform
{

template <typename T = void>
class TaskCompletionSource
{
public:
    TaskCompletionSource() : _core(std::make_shared<Core>()) {}

    Platform::Task<T> Task() const
    {
        _core->state->AddRef();
        return Platform::Task<T>(_core->state, typename Platform::Task<T>::Adopt{});
    }

    bool TrySetResult() const requires std::is_void_v<T> { return Hold()->state->TrySetResult(); }
    template <typename U = T>
    bool TrySetResult(U&& value) const requires(!std::is_void_v<T>)
    {
        return Hold()->state->TrySetResult(std::forward<U>(value));
    }
    // A cancellation exception ends the task as canceled rather than faulted.
    bool TrySetException(std::exception_ptr exception) const
    {
        if (!exception)
            throw ArgumentNullException("Value cannot be null. (Parameter 'exception')");
        return Hold()->state->TrySetException(std::move(exception));
    }
    bool TrySetCanceled() const { return Hold()->state->TrySetException(std::make_exception_ptr(TaskCanceledException())); }

    // As the Try forms, throwing InvalidOperationException when the task has already completed.
    void SetResult() const requires std::is_void_v<T> { ThrowIfLost(TrySetResult()); }
    template <typename U = T>
    void SetResult(U&& value) const requires(!std::is_void_v<T>)
    {
        ThrowIfLost(TrySetResult(std::forward<U>(value)));
    }
    void SetException(std::exception_ptr exception) const { ThrowIfLost(TrySetException(std::move(exception))); }
    void SetCanceled() const { ThrowIfLost(TrySetCanceled()); }

private:
    struct Core
    {
        Detail::HeapTaskState<T>* state = Detail::HeapTaskState<T>::Create();
        Core() = default;
        Core(const Core&) = delete;
        Core& operator=(const Core&) = delete;
        ~Core()
        {
            state->TrySetException(std::make_exception_ptr(TaskCanceledException()));
            state->Release();
        }
    };

    // Keeps the core alive for the call: a resumed awaiter may drop the last handle of this
    // source (the one the call is made on) before the call returns.
    std::shared_ptr<Core> Hold() const { return _core; }

    static void ThrowIfLost(bool won)
    {
        if (!won)
            throw InvalidOperationException(
                "An attempt was made to transition a task to a final state when it had already completed.");
    }

    std::shared_ptr<Core> _core;
};

} // namespace Platform
