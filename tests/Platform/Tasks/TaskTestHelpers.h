#pragma once

// Small coroutines the task tests share. Named functions with by-value parameters, as the task
// layer's rules ask (a capturing lambda coroutine started as a temporary loses its captures).

#include <memory>
#include <string>
#include <vector>

#include "Platform/Tasks/Tasks.h"

namespace TaskTests
{

using Log = std::vector<std::string>;
// Shared, so that a coroutine still pending when the test body ends (the frame loop's teardown
// ends it) never writes into a dead local.
using LogPtr = std::shared_ptr<Log>;
inline LogPtr NewLog()
{
    return std::make_shared<Log>();
}

// Awaits `task` and gives its outcome back unchanged.
template <typename T> Platform::Task<T> Relay(Platform::Task<T> task)
{
    if constexpr (std::is_void_v<T>)
        co_await task;
    else
        co_return co_await task;
}

// Awaits `task`, then writes `name` and what happened to `log`: "name:ok", "name:canceled" or
// "name:failed <type>".
template <typename T> Platform::Task<> Record(Platform::Task<T> task, std::string name, LogPtr log)
{
    std::exception_ptr failure;
    try
    {
        co_await task;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
        log->push_back(name + ":ok");
    else if (Platform::IsCancellation(failure))
        log->push_back(name + ":canceled");
    else
        log->push_back(name + ":failed " +
                       Platform::VisitException(failure, [](const std::exception& e)
                                                { return Platform::ExceptionShortTypeName(e); }));
}

inline std::exception_ptr Failure(const std::string& message = "boom")
{
    return std::make_exception_ptr(Platform::InvalidOperationException(message));
}

} // namespace TaskTests
