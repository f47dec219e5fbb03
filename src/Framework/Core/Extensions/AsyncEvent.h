#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Core/Assert.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/WhenAll.h"

namespace Framework::Core::Extensions
{

// An event whose handlers are asynchronous: an ordered list of functions returning tasks, raised
// with `InvokeAsync` (DelegateExtensions, AsyncExtensions), which awaits all of them together.
// `Subscribe` returns the handle that removes the handler; a raise in progress keeps the handlers
// of the moment it began. Main thread only.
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
        auto id = ++_state->lastId;
        _state->entries.push_back({id, std::move(handler)});
        return Platform::Rx::Disposable::Create(
            [weak = std::weak_ptr<State>(_state), id]
            {
                if (auto state = weak.lock())
                    std::erase_if(state->entries, [id](const Entry& entry) { return entry.id == id; });
            });
    }

    bool IsEmpty() const { return _state->entries.empty(); }

    // The handlers of this moment, in subscription order.
    std::vector<Handler> Handlers() const
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        std::vector<Handler> handlers;
        handlers.reserve(_state->entries.size());
        for (const auto& entry : _state->entries)
            handlers.push_back(entry.handler);
        return handlers;
    }

private:
    struct Entry
    {
        std::uint64_t id;
        Handler handler;
    };
    struct State
    {
        std::vector<Entry> entries;
        std::uint64_t lastId = 0;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

namespace Detail
{

// Calls every handler in order, each up to its first suspension, then awaits their tasks
// together: the result ends when all have ended, or fails at the first failure while the others
// run on. A handler that throws instead of returning a task stops the calls and fails the result.
template <typename... TArgs>
Platform::Task<> InvokeHandlers(const AsyncEvent<TArgs...>& event, const std::type_identity_t<TArgs>&... args)
{
    auto handlers = event.Handlers();
    if (handlers.empty())
        return Platform::Task<>::CompletedTask();
    std::vector<Platform::Task<>> tasks;
    tasks.reserve(handlers.size());
    try
    {
        for (const auto& handler : handlers)
            tasks.push_back(handler(args...));
    }
    catch (...)
    {
        return Platform::Task<>::FromException(std::current_exception());
    }
    return Platform::WhenAllFailFast(std::move(tasks));
}

} // namespace Detail

} // namespace Framework::Core::Extensions
