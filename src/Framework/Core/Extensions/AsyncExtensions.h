#pragma once

#include <type_traits>

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::ApplicationLayer::Extensions
{

class AsyncExtensions
{
public:
    // Raises an event of asynchronous handlers with `argument` (each handler receives a copy) and
    // awaits them together, as DelegateExtensions::InvokeAsync does.
    template <typename T>
    static Platform::Task<> InvokeAsync(const ::Framework::Core::Extensions::AsyncEvent<T>& asyncEvent,
                                        std::type_identity_t<T> argument)
    {
        return ::Framework::Core::Extensions::Detail::InvokeHandlers(asyncEvent, argument);
    }
};

} // namespace Drapo::ApplicationLayer::Extensions
