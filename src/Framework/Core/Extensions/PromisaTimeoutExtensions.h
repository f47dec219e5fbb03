#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/DelayType.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAny.h"

namespace Sources::Framework::Extensions
{

namespace Detail
{

template <typename T> struct Nullable : std::false_type
{
};
template <typename T> struct Nullable<T*> : std::true_type
{
};
template <typename T> struct Nullable<std::shared_ptr<T>> : std::true_type
{
};
template <typename T> struct Nullable<std::unique_ptr<T>> : std::true_type
{
};
template <typename T> struct Nullable<std::optional<T>> : std::true_type
{
};

// False only for an empty pointer or optional: a value type's result is always present.
template <typename T> bool IsPresent(const T& value)
{
    if constexpr (Nullable<T>::value)
        return static_cast<bool>(value);
    else
        return true;
}

} // namespace Detail

// Races a task against a delay of scaled game time (the frame clock's normal update, which stands
// still while the application is paused). The task is never stopped: when the delay wins it is
// abandoned and runs on. A task that wins ends the delay's frame timer. Main thread only; without
// a frame driver the race fails with the delay's InvalidOperationException.
class PromisaTimeoutExtensions
{
public:
    // The task's result when the task ends first with a present (non-empty) result; its failure,
    // unchanged, when it fails first. Otherwise TimeoutException "Task abandoned because timeout
    // reached", also for an empty result that came in time.
    template <typename T>
    static Platform::Task<T> ThrowIfTimeout(Platform::Task<T> task, Platform::TimeSpan timeout)
    {
        Platform::CancellationTokenSource delayEnd;
        auto delay = Platform::Delay(timeout, Platform::DelayType::Scaled, delayEnd.Token());
        auto first = co_await Platform::WhenAny(task, delay);
        if (first == 0)
        {
            delayEnd.Cancel();
            auto result = co_await task;
            if (Detail::IsPresent(result))
                co_return result;
        }
        else
        {
            // A delay that could not run fails the race with its own error.
            co_await delay;
        }
        throw Platform::TimeoutException("Task abandoned because timeout reached");
    }

    // The source's result or failure when it ends first. When the delay ends first the source is
    // cancelled, so the call fails with TaskCanceledException and whoever completes the source
    // later finds it cancelled.
    template <typename T>
    static Platform::Task<T> CancelIfTimeout(Platform::TaskCompletionSource<T> taskSource,
                                             Platform::TimeSpan timeout)
    {
        auto task = taskSource.Task();
        Platform::CancellationTokenSource delayEnd;
        auto delay = Platform::Delay(timeout, Platform::DelayType::Scaled, delayEnd.Token());
        auto first = co_await Platform::WhenAny(task, delay);
        if (first == 0)
        {
            delayEnd.Cancel();
        }
        else
        {
            co_await delay;
            taskSource.TrySetCanceled();
        }
        co_return co_await task;
    }
};

} // namespace Sources::Framework::Extensions
