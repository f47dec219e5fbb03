#pragma once

#include "Api/Popups/CallBackExecutor.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Drapo::Api::Popups
{

// The raiser's handle on one popup: how it ends, by the action button (`OnAction`) or by being
// closed (`OnClose`). Only `GetCallback` makes one, together with the executor that the popup's
// buttons run; only the executor's first run counts: it calls that event's handlers in
// subscription order and drops the handlers of both, so a handler runs at most once and a later
// press calls nothing. A popup that leaves by itself raises neither. A handler may subscribe or
// dispose during the raise; disposing its handle silences it; `Dispose` silences every handler.
// Main thread only.
class PopupCallback
{
    struct Passkey
    {
    };

public:
    using Handler = std::function<void()>;

    explicit PopupCallback(Passkey) {}
    PopupCallback(const PopupCallback&) = delete;
    PopupCallback& operator=(const PopupCallback&) = delete;

    // A new callback, and in `executor` the pair of actions that raise it.
    static std::shared_ptr<PopupCallback> GetCallback(std::shared_ptr<CallBackExecutor>& executor)
    {
        auto callback = std::make_shared<PopupCallback>(Passkey{});
        // The executor keeps the handlers: a raiser may drop its callback and still expect the
        // popup's own bookkeeping to run on a press.
        std::shared_ptr<State> state = callback->_state;
        executor = std::make_shared<CallBackExecutor>([state] { Raise(state, &State::action); },
                                                      [state] { Raise(state, &State::close); });
        return callback;
    }

    [[nodiscard]] Platform::Rx::Disposable OnAction(Handler handler)
    {
        return Add(_state->action, std::move(handler));
    }
    [[nodiscard]] Platform::Rx::Disposable OnClose(Handler handler)
    {
        return Add(_state->close, std::move(handler));
    }

    // Drops every handler of both events without raising them.
    void Dispose()
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        // Moved out first: a handler's destruction may reach this callback again.
        auto action = std::move(_state->action);
        auto close = std::move(_state->close);
        _state->action.clear();
        _state->close.clear();
    }

    // True once either button was pressed.
    bool Fired() const { return _state->fired; }

private:
    struct Entry
    {
        std::uint64_t id;
        Handler handler;
    };
    struct State
    {
        std::vector<Entry> action;
        std::vector<Entry> close;
        std::uint64_t lastId = 0;
        bool fired = false;
    };

    Platform::Rx::Disposable Add(std::vector<Entry>& list, Handler handler)
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        if (!handler)
            throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'handler')");
        if (_state->fired)
            return {};
        const std::uint64_t id = ++_state->lastId;
        list.push_back({id, std::move(handler)});
        return Platform::Rx::Disposable::Create(
            [weak = std::weak_ptr<State>(_state), id]
            {
                if (auto state = weak.lock())
                {
                    std::erase_if(state->action, [id](const Entry& entry) { return entry.id == id; });
                    std::erase_if(state->close, [id](const Entry& entry) { return entry.id == id; });
                }
            });
    }

    static void Raise(std::shared_ptr<State> state, std::vector<Entry> State::*list)
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        // `state` is a copy: it stays alive for the raise, which may drop the executor.
        if (state->fired)
            return;
        state->fired = true;
        std::vector<Entry> handlers = std::move((*state).*list);
        state->action.clear();
        state->close.clear();
        for (auto& entry : handlers)
            entry.handler();
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Drapo::Api::Popups
