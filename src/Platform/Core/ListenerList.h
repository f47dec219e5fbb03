#pragma once

// The one list of listeners behind every event of the client: the subjects and reactive
// properties of the streams, the events of UI controls, the asynchronous events, the hub's
// server-call and connection handlers and the engine's frame hooks.
//
// One rule for all of them:
//   - a raise calls the listeners of the moment it began, in the order they were added (within
//     a group: see Add), over a snapshot; a listener added during a raise is called from the next
//     raise on;
//   - a listener removed during a raise (its handle disposed, the list cleared or destroyed) is
//     not called any more, also later in that same raise;
//   - a listener that throws is reported with the raise's context and the rest still run;
//   - what a removed listener holds (its captures) is released at once, or at the end of the
//     raise when it is removed during one, so it never dies while it runs.
// Where an event keeps another outcome, it is a named policy of the same list:
//   StopAtThrow   the streams' rule: a throw ends the raise and reaches the code that raised
//                 (an error of a subscriber's handler goes back to whoever delivered the value).
//   CallSnapshot  a multicast call: every listener of the moment the raise began is called, one
//                 removed meanwhile too, and a throw ends the raise and reaches the code that
//                 raised (the asynchronous events: see AsyncEvent).
//
// Ownership: `Add` returns the listener's handle (see Disposable.h for the rule of owners). The
// list holds its listeners; a handle holds its entry only weakly to the list, so a handle may
// outlive the list (disposing it then does nothing) and a list may outlive its handles.
// Destroying the list ends every listener, as Clear does.
//
// Main thread only (the events that use it assert it). A raise allocates nothing.

#include "Platform/Core/Disposable.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Platform
{

enum class ListenerPolicy
{
    LogAndContinue,
    StopAtThrow,
    CallSnapshot,
};

// Reports a listener that threw during a LogAndContinue raise: an exception line on `logger`
// about `context` (may be null). A cancellation is an outcome, not a failure: it is not logged.
void ReportListenerFailure(ILogger& logger, const std::exception_ptr& failure,
                           const ILogContext* context) noexcept;

// A log context that is only a name ("the handler of the server call ...").
class NamedLogContext final : public ILogContext
{
public:
    explicit NamedLogContext(std::string name) : _name(std::move(name)) {}
    std::string LogContextName() const override { return _name; }

private:
    std::string _name;
};

namespace Detail
{

template <typename TListener> struct ListenerState;

template <typename TListener> struct ListenerNode final : IDisposable
{
    ListenerNode(TListener value, std::weak_ptr<ListenerState<TListener>> owner, int order)
        : listener(std::move(value)), state(std::move(owner)), group(order)
    {
    }

    void Dispose() override;

    TListener listener;
    std::weak_ptr<ListenerState<TListener>> state;
    int group;
    // Out of the list: disposed, cleared or destroyed with it. Not called by a raise from then on
    // (CallSnapshot raises excepted).
    bool removed = false;
};

template <typename TListener> struct ListenerState
{
    using Node = ListenerNode<TListener>;
    using Nodes = std::vector<std::shared_ptr<Node>>;

    // Null when there are none. A change makes a new vector, so a raise walks the one it took.
    std::shared_ptr<const Nodes> nodes;
    int raising = 0;
    // Removed during a raise: their listeners are released when the outermost raise ends.
    std::vector<std::shared_ptr<Node>> released;

    ~ListenerState()
    {
        if (nodes)
            for (const auto& node : *nodes)
                node->removed = true;
    }

    void Release(const std::shared_ptr<Node>& node)
    {
        if (raising > 0)
            released.push_back(node);
        else
            ReleaseNow(*node);
    }

    static void ReleaseNow(Node& node)
    {
        // Moved out first: the listener's destruction may reach this list again.
        TListener gone = std::move(node.listener);
        node.listener = TListener{};
    }

    void Remove(Node* node)
    {
        if (!nodes)
            return;
        auto found = std::find_if(nodes->begin(), nodes->end(),
                                  [node](const std::shared_ptr<Node>& n) { return n.get() == node; });
        if (found == nodes->end())
            return;
        std::shared_ptr<Node> kept = *found;
        if (nodes->size() == 1)
        {
            nodes = nullptr;
        }
        else
        {
            auto next = std::make_shared<Nodes>();
            next->reserve(nodes->size() - 1);
            for (const auto& n : *nodes)
                if (n.get() != node)
                    next->push_back(n);
            nodes = std::move(next);
        }
        Release(kept);
    }

    void EndRaise()
    {
        if (--raising > 0 || released.empty())
            return;
        auto done = std::exchange(released, {});
        for (const auto& node : done)
            ReleaseNow(*node);
    }
};

template <typename TListener> void ListenerNode<TListener>::Dispose()
{
    if (removed)
        return;
    removed = true;
    if (auto owner = state.lock())
        owner->Remove(this);
}

} // namespace Detail

template <typename TListener, ListenerPolicy Policy = ListenerPolicy::LogAndContinue> class ListenerList
{
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { Clear(); }

    // Adds `listener` after every listener of its group and of the groups before it: a raise
    // calls group 0 first, then 1, and so on (a UI control's template listeners before its
    // run-time ones). Disposing the handle removes it.
    Disposable Add(TListener listener, int group = 0)
    {
        if (!_state)
            _state = std::make_shared<State>();
        auto node = std::make_shared<Node>(std::move(listener), _state, group);
        auto next = std::make_shared<typename State::Nodes>();
        if (_state->nodes)
        {
            next->reserve(_state->nodes->size() + 1);
            *next = *_state->nodes;
        }
        auto at = std::find_if(next->begin(), next->end(),
                               [group](const std::shared_ptr<Node>& n) { return n->group > group; });
        next->insert(at, node);
        _state->nodes = std::move(next);
        return Disposable(std::move(node));
    }

    // Removes every listener.
    void Clear()
    {
        if (!_state || !_state->nodes)
            return;
        auto state = _state;
        auto nodes = std::exchange(state->nodes, nullptr);
        for (const auto& node : *nodes)
        {
            node->removed = true;
            state->Release(node);
        }
    }

    // Removes the listeners of one group.
    void RemoveGroup(int group)
    {
        if (!_state || !_state->nodes)
            return;
        auto state = _state;
        auto nodes = state->nodes;
        for (const auto& node : *nodes)
            if (node->group == group)
                node->Dispose();
    }

    std::size_t Count() const { return _state && _state->nodes ? _state->nodes->size() : 0; }
    bool Empty() const { return Count() == 0; }

    // Calls `call(listener)` for each listener by the list's rule; a listener that throws goes to
    // `onFailure(std::exception_ptr)` and the rest still run.
    template <typename Call, typename OnFailure>
    void Raise(Call&& call, OnFailure&& onFailure) const requires(Policy == ListenerPolicy::LogAndContinue)
    {
        RaiseOver(Snapshot(), call, &onFailure);
    }

    // The same, reporting a listener that throws on `logger` about `context`.
    template <typename Call>
    void Raise(Call&& call, const ILogContext* context = nullptr, ILogger& logger = DefaultLogger()) const
        requires(Policy == ListenerPolicy::LogAndContinue)
    {
        auto report = [&](const std::exception_ptr& failure)
        { ReportListenerFailure(logger, failure, context); };
        RaiseOver(Snapshot(), call, &report);
    }

    // Calls `call(listener)` for each listener by the policy; a throw ends the raise.
    template <typename Call> void Raise(Call&& call) const requires(Policy != ListenerPolicy::LogAndContinue)
    {
        RaiseOver(Snapshot(), call, static_cast<const int*>(nullptr));
    }

    // Takes every listener out of the list, then calls `call(listener)` for each by the policy:
    // the end of a stream, which its listeners hear once and after which the list is empty.
    template <typename Call>
    void RaiseAndClear(Call&& call) requires(Policy != ListenerPolicy::LogAndContinue)
    {
        if (!_state || !_state->nodes)
            return;
        auto state = _state;
        auto nodes = std::exchange(state->nodes, nullptr);
        RaiseScope scope(state);
        // Every taken listener is released at the end of the raise, however it ends.
        for (const auto& node : *nodes)
            state->released.push_back(node);
        for (const auto& node : *nodes)
        {
            if constexpr (Policy != ListenerPolicy::CallSnapshot)
                if (node->removed)
                    continue;
            node->removed = true;
            call(std::as_const(node->listener));
        }
    }

    // Copies of the listeners of this moment, in raise order.
    std::vector<TListener> Listeners() const
    {
        std::vector<TListener> listeners;
        if (_state && _state->nodes)
            for (const auto& node : *_state->nodes)
                listeners.push_back(node->listener);
        return listeners;
    }

private:
    using State = Detail::ListenerState<TListener>;
    using Node = Detail::ListenerNode<TListener>;

    struct Taken
    {
        std::shared_ptr<State> state;
        std::shared_ptr<const typename State::Nodes> nodes;
    };

    // Holds the state for the raise (a listener may destroy the list's owner) and releases the
    // listeners removed during it when the outermost raise ends, also when one throws.
    class RaiseScope
    {
    public:
        explicit RaiseScope(std::shared_ptr<State> state) : _state(std::move(state)) { ++_state->raising; }
        ~RaiseScope() { _state->EndRaise(); }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        std::shared_ptr<State> _state;
    };

    Taken Snapshot() const
    {
        if (!_state || !_state->nodes)
            return {};
        return Taken{_state, _state->nodes};
    }

    template <typename Call, typename OnFailure>
    static void RaiseOver(Taken taken, Call& call, OnFailure* onFailure)
    {
        if (!taken.nodes)
            return;
        RaiseScope scope(std::move(taken.state));
        for (const auto& node : *taken.nodes)
        {
            if constexpr (Policy != ListenerPolicy::CallSnapshot)
                if (node->removed)
                    continue;
            if constexpr (Policy == ListenerPolicy::LogAndContinue)
            {
                try
                {
                    call(std::as_const(node->listener));
                }
                catch (...)
                {
                    (*onFailure)(std::current_exception());
                }
            }
            else
            {
                call(std::as_const(node->listener));
            }
        }
    }

    std::shared_ptr<State> _state;
};

} // namespace Platform
