#pragma once

// `WithCancellation(task, token)`: waiting for work that does not take a token itself, bound to a
// token. The result ends with the task's outcome, or as canceled (OperationCanceledException)
// inside the token's Cancel call, whichever comes first; the task itself then runs on,
// unobserved, and frees itself at its end. Whoever awaits it owns the token: a presenter passes
// its lifetime token, so its continuation never runs after it ended. Main thread only.

#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/CancellationTokenRegistration.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace Platform
{

namespace Detail
{

// Hands the outcome of `task` to `target` (which may already be canceled: then it is dropped).
template <typename T> Task<> RelayOutcome(Task<T> task, TaskCompletionSource<T> target)
{
    std::exception_ptr failure;
    try
    {
        if constexpr (std::is_void_v<T>)
        {
            co_await task;
            target.TrySetResult();
        }
        else
        {
            T value = co_await task;
            target.TrySetResult(std::move(value));
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        target.TrySetException(failure);
}

} // namespace Detail

template <typename T> Task<T> WithCancellation(Task<T> task, CancellationToken token)
{
    if (task.IsCompleted() || !token.CanBeCanceled())
        co_return co_await task;
    TaskCompletionSource<T> outcome;
    auto registration = token.Register([outcome] { outcome.TrySetCanceled(); });
    Detail::RelayOutcome(task, outcome).Forget();
    co_return co_await outcome.Task();
}

} // namespace Platform
