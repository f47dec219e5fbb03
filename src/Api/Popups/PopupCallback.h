#pragma once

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

// How a shown blocking popup ends: by its button (`OnAction`) or by being closed another way
// (`OnClose`). The popup view raises one of them; only the first raise counts: it calls that
// event's handlers in subscription order and drops the handlers of both, so a handler runs at
// most once and a later raise calls nothing. A handler may subscribe or dispose during the raise.
// Main thread only.
class PopupCallback
{
public:
    using Handler = std::function<void()>;

    PopupCallback() = default;
    PopupCallback(const PopupCallback&) = delete;
    PopupCallback& operator=(const PopupCallback&) = delete;

    [[nodiscard]] Platform::Rx::Disposable OnAction(Handler handler)
    {
        return Add(_state->action, std::move(handler));
    }
    [[nodiscard]] Platform::Rx::Disposable OnClose(Handler handler)
    {
        return Add(_state->close, std::move(handler));
    }

    // Raised by the popup view.
    void InvokeAction() { Raise(&State::action); }
    void InvokeClose() { Raise(&State::close); }
    // True once either event was raised.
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

    void Raise(std::vector<Entry> State::*list)
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        // The state stays alive for the raise: a handler may drop the callback.
        std::shared_ptr<State> state = _state;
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
