#pragma once

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/WhenAll.h"

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Framework::Core::Extensions
{

// An event whose handlers are asynchronous: an ordered list of functions returning tasks, raised
// with `InvokeAsync` (DelegateExtensions, AsyncExtensions), which awaits all of them together.
// `Subscribe` returns the handle that removes the handler (see Platform/Core/Disposable.h for who
// keeps it). The handlers are the platform's one listener list under its multicast policy
// (Platform/Core/ListenerList.h, CallSnapshot): a raise calls the handlers of the moment it
// began, one removed meanwhile included, and a handler that throws while it is called ends the
// raise. Main thread only.
template <typename... TArgs> class AsyncEvent
{
public:
    using Handler = std::function<Platform::Task<>(TArgs...)>;

    AsyncEvent() = default;
    AsyncEvent(const AsyncEvent&) = delete;
    AsyncEvent& operator=(const AsyncEvent&) = delete;

    Platform::Rx::Disposable Subscribe(Handler handler)
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        if (!handler)
            throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'handler')");
        return _handlers.Add(std::move(handler));
    }

    bool IsEmpty() const { return _handlers.Empty(); }

    // The handlers of this moment, in subscription order.
    std::vector<Handler> Handlers() const
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        return _handlers.Listeners();
    }

    // Calls `call(handler)` for each handler of this moment by the rule above.
    template <typename Call> void Raise(Call&& call) const
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        _handlers.Raise(std::forward<Call>(call));
    }

private:
    Platform::ListenerList<Handler, Platform::ListenerPolicy::CallSnapshot> _handlers;
};

namespace Detail
{

// Calls every handler in order, each up to its first suspension, then awaits their tasks
// together: the result ends when all have ended, or fails at the first failure while the others
// run on. A handler that throws instead of returning a task stops the calls and fails the result;
// the handlers called before it run on.
template <typename... TArgs>
Platform::Task<> InvokeHandlers(const AsyncEvent<TArgs...>& event, const std::type_identity_t<TArgs>&... args)
{
    if (event.IsEmpty())
        return Platform::Task<>::CompletedTask();
    std::vector<Platform::Task<>> tasks;
    try
    {
        event.Raise([&](const typename AsyncEvent<TArgs...>::Handler& handler)
                    { tasks.push_back(handler(args...)); });
    }
    catch (...)
    {
        return Platform::Task<>::FromException(std::current_exception());
    }
    return Platform::WhenAllFailFast(std::move(tasks));
}

} // namespace Detail

} // namespace Framework::Core::Extensions
