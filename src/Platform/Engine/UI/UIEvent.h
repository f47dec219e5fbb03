#pragma once

#include "Platform/Rx/Disposable.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::Engine
{

// An event of a UI control (a click, a value change) with two kinds of listeners: the ones a
// template sets when it builds the control (they belong to the control, like the wiring of an
// authored screen), and the ones code adds at run time, each with a handle that removes it.
// `RemoveAllListeners` removes the run-time listeners only. `Invoke` calls the template listeners,
// then the run-time ones, each kind in the order added, over a snapshot: a listener added during
// an invocation hears from the next one, one removed during it is not called any more. A listener
// that throws ends the invocation with its error (the event system logs what reaches it). A
// handle may outlive the event; disposing it then does nothing. Main thread only.
template <typename... TArgs> class UIEvent
{
public:
    using Listener = std::function<void(TArgs...)>;

    UIEvent() : _state(std::make_shared<State>()) {}
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    Rx::Disposable AddListener(Listener listener) { return Add(std::move(listener), false); }
    // A listener of the control's template: RemoveAllListeners keeps it.
    Rx::Disposable AddTemplateListener(Listener listener) { return Add(std::move(listener), true); }
    void RemoveAllListeners()
    {
        std::erase_if(_state->entries, [](const Entry& entry) { return !entry.fromTemplate; });
    }
    std::size_t ListenerCount() const { return _state->entries.size(); }

    void Invoke(TArgs... args)
    {
        // The state stays alive for the call: a listener may destroy the control that owns it.
        std::shared_ptr<State> state = _state;
        std::vector<std::uint64_t> order;
        for (bool fromTemplate : {true, false})
        {
            for (const Entry& entry : state->entries)
            {
                if (entry.fromTemplate == fromTemplate)
                    order.push_back(entry.id);
            }
        }
        for (std::uint64_t id : order)
        {
            auto found = std::find_if(state->entries.begin(), state->entries.end(),
                                      [id](const Entry& entry) { return entry.id == id; });
            if (found == state->entries.end())
                continue;
            Listener listener = found->listener;
            listener(args...);
        }
    }

private:
    struct Entry
    {
        std::uint64_t id;
        Listener listener;
        bool fromTemplate;
    };
    struct State
    {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
    };

    Rx::Disposable Add(Listener listener, bool fromTemplate)
    {
        const std::uint64_t id = _state->nextId++;
        _state->entries.push_back(Entry{id, std::move(listener), fromTemplate});
        std::weak_ptr<State> weak = _state;
        return Rx::Disposable::Create(
            [weak, id]
            {
                if (auto state = weak.lock())
                    std::erase_if(state->entries, [id](const Entry& entry) { return entry.id == id; });
            });
    }

    std::shared_ptr<State> _state;
};

} // namespace Platform::Engine
