#pragma once

// The engine's bookkeeping of the life cycle: the behaviours that are active and enabled (in the
// order they became so), those waiting for Start, the objects waiting for their deferred
// destruction, and the destroyed objects whose memory waits until no hook runs any more. One per
// engine; main thread only. Engine room only.

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Forward.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Ref.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

namespace Platform::Engine::Detail
{

class LifeCycle
{
public:
    LifeCycle();
    ~LifeCycle();
    LifeCycle(const LifeCycle&) = delete;
    LifeCycle& operator=(const LifeCycle&) = delete;

    // The running engine's; InvalidOperationException without one.
    static LifeCycle& Require();
    static LifeCycle* Current();

    // Held by every engine call that may run hooks. Destroyed objects are freed when the last
    // scope ends, so no hook still on the stack runs on freed memory.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LifeCycle* _lifeCycle;
    };

    void BecameLive(Behaviour& behaviour);
    void BecameIdle(Behaviour& behaviour);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

    void QueueDestroy(Object& object);
    void RunDeferredDestroys();
    void Bury(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Component> component);
    // From now on every handle to the object reads as gone.
    static void KillHandles(Object& object) { object._anchor->alive = false; }

    // Runs a hook; a failure is logged with `context` and goes no further (a cancellation is not
    // logged).
    template <typename F> static void CallHook(const Object& context, F&& hook) noexcept
    {
        try
        {
            hook();
        }
        catch (...)
        {
            LogHookFailure(std::current_exception(), context);
        }
    }
    static void LogHookFailure(const std::exception_ptr& failure, const Object& context) noexcept;

private:
    void Compact();
    void FlushGraveyard();

    std::vector<Behaviour*> _live;
    std::size_t _holes = 0;
    bool _iterating = false;
    std::vector<Ref<Behaviour>> _pendingStart;
    std::vector<Ref<Object>> _destroyQueue;
    std::vector<std::unique_ptr<GameObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
    int _depth = 0;
    bool _flushing = false;
};

// The engine's side of components: injection state and activity changes.
class ComponentAccess
{
public:
    static void Inject(Component& component, DI::DiContainer& container);
    static void MarkInjected(Component& component);
    static bool Injected(const Component& component);
};

} // namespace Platform::Engine::Detail
