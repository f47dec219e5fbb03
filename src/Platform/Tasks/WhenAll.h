#pragma once

// Waiting for several tasks.
// - WhenAll waits for every task, then fails with the first failure in argument order; when none
//   failed but some were canceled, it is canceled with the first cancellation. With results it
//   gives them in argument order (a vector for a vector of tasks, a tuple for a fixed set, where
//   a `Task<>` gives `Unit`).
// - WhenAllFailFast ends at the first failure or cancellation, in completion order, while the
//   other tasks run on; otherwise as WhenAll.
// Every task's outcome counts as observed by the combinator. Main-thread only.

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform
{

namespace Detail
{

template <typename T> TaskStateBase* BaseStateOf(const Task<T>& task) noexcept
{
    return StateOf(task);
}

// The first fault among `states` in order, else the first cancellation, else null; all count
// as observed.
inline std::exception_ptr FirstFailure(const TaskStateBase* const* states, std::size_t count) noexcept
{
    std::exception_ptr canceled;
    std::exception_ptr faulted;
    for (std::size_t i = 0; i < count; ++i)
    {
        auto* state = const_cast<TaskStateBase*>(states[i]);
        if (state == nullptr)
            continue;
        auto status = state->Status();
        if (status == TaskStatus::Faulted && !faulted)
            faulted = state->ObserveException();
        else if (status == TaskStatus::Canceled && !canceled)
            canceled = state->ObserveException();
        else if (status == TaskStatus::Faulted)
            state->ObserveException();
    }
    return faulted ? faulted : canceled;
}

template <typename T> StoredResult<T> ResultOrUnit(const Task<T>& task)
{
    if constexpr (std::is_void_v<T>)
        return Unit{};
    else
        return task.Result();
}

// The shared end of a fail-fast wait: the first failure wins, or the last success completes.
struct FailFastCore
{
    TaskCompletionSource<> source;
    std::size_t remaining = 0;
};

inline Task<> WatchFailFast(TaskRef task, std::shared_ptr<FailFastCore> core)
{
    co_await SettleAwaiter{task.Get(), {}};
    auto* state = task.Get();
    if (state != nullptr && state->Status() != TaskStatus::RanToCompletion)
        core->source.TrySetException(state->ObserveException());
    else if (--core->remaining == 0)
        core->source.TrySetResult();
}

// Ends when all of `states` succeeded, or at the first failure or cancellation.
inline Task<> FailFastAll(std::vector<TaskRef> tasks)
{
    if (tasks.empty())
        co_return;
    auto core = std::make_shared<FailFastCore>();
    core->remaining = tasks.size();
    auto done = core->source.Task();
    for (auto& task : tasks)
        WatchFailFast(task, core).Forget();
    co_await done;
}

template <typename... Ts> using WhenAllTuple = std::tuple<StoredResult<Ts>...>;

template <typename... Ts> inline constexpr bool AllVoid = (std::is_void_v<Ts> && ...);

template <typename... Ts>
using WhenAllFixedResult = std::conditional_t<AllVoid<Ts...>, void, WhenAllTuple<Ts...>>;

template <typename T> std::vector<TaskRef> RefsOf(const std::vector<Task<T>>& tasks)
{
    std::vector<TaskRef> refs;
    refs.reserve(tasks.size());
    for (const auto& task : tasks)
        refs.emplace_back(BaseStateOf(task));
    return refs;
}

} // namespace Detail

template <typename T>
auto WhenAll(std::vector<Task<T>> tasks) -> Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>>
{
    std::vector<const Detail::TaskStateBase*> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks)
    {
        co_await Detail::SettleAwaiter{Detail::BaseStateOf(task), {}};
        states.push_back(Detail::BaseStateOf(task));
    }
    if (auto failure = Detail::FirstFailure(states.data(), states.size()))
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
    {
        std::vector<T> results;
        results.reserve(tasks.size());
        for (const auto& task : tasks)
            results.push_back(task.Result());
        co_return results;
    }
}

template <typename... Ts>
requires(sizeof...(Ts) > 0) auto WhenAll(Task<Ts>... tasks) -> Task<Detail::WhenAllFixedResult<Ts...>>
{
    const Detail::TaskStateBase* states[] = {Detail::BaseStateOf(tasks)...};
    for (auto* state : states)
        co_await Detail::SettleAwaiter{const_cast<Detail::TaskStateBase*>(state), {}};
    if (auto failure = Detail::FirstFailure(states, sizeof...(Ts)))
        std::rethrow_exception(failure);
    if constexpr (!Detail::AllVoid<Ts...>)
        co_return Detail::WhenAllTuple<Ts...>(Detail::ResultOrUnit(tasks)...);
}

template <typename T>
auto WhenAllFailFast(std::vector<Task<T>> tasks)
    -> Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>>
{
    co_await Detail::FailFastAll(Detail::RefsOf(tasks));
    if constexpr (!std::is_void_v<T>)
    {
        std::vector<T> results;
        results.reserve(tasks.size());
        for (const auto& task : tasks)
            results.push_back(task.Result());
        co_return results;
    }
}

template <typename... Ts>
requires(sizeof...(Ts) > 0) auto WhenAllFailFast(Task<Ts>... tasks) -> Task<Detail::WhenAllFixedResult<Ts...>>
{
    std::vector<Detail::TaskRef> refs;
    refs.reserve(sizeof...(Ts));
    (refs.emplace_back(Detail::BaseStateOf(tasks)), ...);
    co_await Detail::FailFastAll(std::move(refs));
    if constexpr (!Detail::AllVoid<Ts...>)
        co_return Detail::WhenAllTuple<Ts...>(Detail::ResultOrUnit(tasks)...);
}

} // namespace Platform
