#pragma once

// WhenAny: the index of the first task to finish, whatever its outcome (read the task itself for
// it); the others run on. Tasks already finished at the call win in argument order. An empty set
// fails with ArgumentException. Main-thread only.

#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/WhenAll.h"

namespace Platform
{

namespace Detail
{

inline Task<> WatchAny(TaskRef task, std::size_t index, TaskCompletionSource<std::size_t> source)
{
    co_await SettleAwaiter{task.Get(), {}};
    source.TrySetResult(index);
}

inline Task<std::size_t> AnyOf(std::vector<TaskRef> tasks)
{
    if (tasks.empty())
        return Task<std::size_t>::FromException(
            std::make_exception_ptr(ArgumentException("The tasks argument contains no tasks.")));
    for (std::size_t i = 0; i < tasks.size(); ++i)
    {
        if (tasks[i].Get() == nullptr || tasks[i].Get()->IsCompleted())
            return Task<std::size_t>::FromResult(i);
    }
    TaskCompletionSource<std::size_t> source;
    auto result = source.Task();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        WatchAny(tasks[i], i, source).Forget();
    return result;
}

} // namespace Detail

template <typename T> Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks)
{
    return Detail::AnyOf(Detail::RefsOf(tasks));
}

template <typename... Ts> Task<std::size_t> WhenAny(const Task<Ts>&... tasks)
{
    std::vector<Detail::TaskRef> refs;
    refs.reserve(sizeof...(Ts));
    (refs.emplace_back(Detail::BaseStateOf(tasks)), ...);
    return Detail::AnyOf(std::move(refs));
}

} // namespace Platform
