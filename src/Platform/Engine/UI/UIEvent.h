#pragma once

#include "Platform/Core/ListenerList.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/Disposable.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Platform::Engine
{

// An event of a UI control (a click, a value change) with two kinds of listeners: the ones a
// template sets when it builds the control (they belong to the control, like the wiring of an
// authored screen), and the ones code adds at run time, each with a handle that removes it (see
// Platform/Core/Disposable.h for who keeps it). `RemoveAllListeners` removes the run-time
// listeners only. `Invoke` calls the template listeners, then the run-time ones, each kind in the
// order added, by the platform's one listener rule (Platform/Core/ListenerList.h): over a
// snapshot, so a listener added during an invocation hears from the next one and one removed
// during it is not called any more; a listener that throws is logged with the control as its
// context and the others still run. A handle may outlive the event; disposing it then does
// nothing. Main thread only.
template <typename... TArgs> class UIEvent
{
public:
    using Listener = std::function<void(TArgs...)>;

    // `owner`: the control whose event this is, named in the line of a listener that throws.
    explicit UIEvent(Object* owner = nullptr) : _state(std::make_shared<State>())
    {
        if (owner != nullptr)
            _state->owner.Reset(owner);
    }
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    Rx::Disposable AddListener(Listener listener)
    {
        return _state->listeners.Add(std::move(listener), RunTime);
    }
    // A listener of the control's template: RemoveAllListeners keeps it.
    Rx::Disposable AddTemplateListener(Listener listener)
    {
        return _state->listeners.Add(std::move(listener), FromTemplate);
    }
    void RemoveAllListeners() { _state->listeners.RemoveGroup(RunTime); }
    std::size_t ListenerCount() const { return _state->listeners.Count(); }

    void Invoke(TArgs... args)
    {
        // The state stays alive for the call: a listener may destroy the control that owns it.
        std::shared_ptr<State> state = _state;
        state->listeners.Raise([&](const Listener& listener) { listener(args...); },
                               [&state](const std::exception_ptr& failure)
                               { ReportListenerFailure(DefaultLogger(), failure, state->owner.Get()); });
    }

private:
    static constexpr int FromTemplate = 0;
    static constexpr int RunTime = 1;

    struct State
    {
        ListenerList<Listener> listeners;
        Ref<Object> owner;
    };

    std::shared_ptr<State> _state;
};

} // namespace Platform::Engine
