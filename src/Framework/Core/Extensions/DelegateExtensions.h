#pragma once

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Tasks/Task.h"

namespace Framework::Core::Extensions
{

class DelegateExtensions
{
public:
    // Raises an event of parameterless asynchronous handlers and awaits them together (see
    // Detail::InvokeHandlers). An event without handlers gives a completed task.
    static Platform::Task<> InvokeAsync(const AsyncEvent<>& delegates)
    {
        return Detail::InvokeHandlers(delegates);
    }
};

} // namespace Framework::Core::Extensions
