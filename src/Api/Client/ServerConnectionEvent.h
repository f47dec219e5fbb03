#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Core/Assert.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Rx/Disposable.h"

namespace Drapo::Client
{

// One event of a server connection (`OnError`, `OnInformation`, ...). Subscribing returns the
// handle that removes the handler; the transport that owns the event raises it with `Invoke`.
// A raise calls the handlers of its moment in subscription order: one added meanwhile hears
// from the next raise, one removed meanwhile is not called. A handler runs inside the raising
// call, so one that throws makes that call fail with its error and the later handlers do not
// run. A handle may outlive the event; disposing it then does nothing. Main thread only.
template <typename TArgs> class ServerConnectionEvent
{
public:
    using Handler = std::function<void(const TArgs&)>;

    ServerConnectionEvent() = default;
    ServerConnectionEvent(const ServerConnectionEvent&) = delete;
    ServerConnectionEvent& operator=(const ServerConnectionEvent&) = delete;

    [[nodiscard]] Platform::Rx::Disposable Subscribe(Handler handler)
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        if (!handler)
            throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'handler')");
        const std::uint64_t id = ++_state->lastId;
        _state->entries.push_back({id, std::move(handler)});
        return Platform::Rx::Disposable::Create(
            [weak = std::weak_ptr<State>(_state), id]
            {
                if (auto state = weak.lock())
                    std::erase_if(state->entries, [id](const Entry& entry) { return entry.id == id; });
            });
    }

    bool HasHandlers() const { return !_state->entries.empty(); }
    // Drops every handler at once; their handles then do nothing.
    void Clear() { _state->entries.clear(); }

    void Invoke(const TArgs& args)
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        // The state stays alive for the raise: a handler may destroy the connection that owns it.
        std::shared_ptr<State> state = _state;
        std::vector<std::uint64_t> order;
        order.reserve(state->entries.size());
        for (const Entry& entry : state->entries)
            order.push_back(entry.id);
        for (std::uint64_t id : order)
        {
            auto found = std::find_if(state->entries.begin(), state->entries.end(),
                                      [id](const Entry& entry) { return entry.id == id; });
            if (found == state->entries.end())
                continue;
            Handler handler = found->handler;
            handler(args);
        }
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

} // namespace Drapo::Client
