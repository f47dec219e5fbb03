#include "Platform/Engine/Detail/LifeCycle.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"

#include <algorithm>
#include <utility>

namespace Platform::Engine::Detail
{

namespace
{
LifeCycle* g_current = nullptr;

// Deferred destroys that keep queueing more from their hooks are a bug; the bound keeps it from
// hanging the frame.
constexpr int MaxDestroyRounds = 1000;
} // namespace

LifeCycle::LifeCycle()
{
    PLATFORM_ASSERT(g_current == nullptr, "only one engine may run at a time");
    g_current = this;
}

LifeCycle::~LifeCycle()
{
    FlushGraveyard();
    // Behaviours freed with their scenes at the very end unlist themselves; nothing is left here.
    g_current = nullptr;
}

LifeCycle& LifeCycle::Require()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (g_current == nullptr)
        throw InvalidOperationException("No engine is running: engine objects need one.");
    return *g_current;
}

LifeCycle* LifeCycle::Current()
{
    return g_current;
}

LifeCycle::Scope::Scope() : _lifeCycle(g_current)
{
    if (_lifeCycle != nullptr)
        ++_lifeCycle->_depth;
}

LifeCycle::Scope::~Scope()
{
    if (_lifeCycle != nullptr && --_lifeCycle->_depth == 0)
        _lifeCycle->FlushGraveyard();
}

void LifeCycle::BecameLive(Behaviour& behaviour)
{
    behaviour._liveIndex = _live.size();
    _live.push_back(&behaviour);
    if (!behaviour._started && !behaviour._startQueued)
    {
        behaviour._startQueued = true;
        _pendingStart.emplace_back(&behaviour);
    }
}

void LifeCycle::BecameIdle(Behaviour& behaviour)
{
    if (behaviour._liveIndex == Behaviour::NotListed)
        return;
    _live[behaviour._liveIndex] = nullptr;
    behaviour._liveIndex = Behaviour::NotListed;
    ++_holes;
    if (!_iterating)
        Compact();
}

void LifeCycle::Compact()
{
    if (_holes == 0)
        return;
    std::size_t kept = 0;
    for (auto* behaviour : _live)
    {
        if (behaviour == nullptr)
            continue;
        behaviour->_liveIndex = kept;
        _live[kept++] = behaviour;
    }
    _live.resize(kept);
    _holes = 0;
}

void LifeCycle::RunStarts()
{
    Scope scope;
    // Behaviours that become ready while these Start hooks run wait for the next frame.
    auto batch = std::move(_pendingStart);
    _pendingStart.clear();
    for (auto& entry : batch)
    {
        Behaviour* behaviour = entry.Get();
        if (behaviour == nullptr)
            continue;
        behaviour->_startQueued = false;
        if (behaviour->_started || !behaviour->_live)
            continue;
        behaviour->_started = true;
        CallHook(*behaviour, [behaviour] { behaviour->Start(); });
    }
}

void LifeCycle::RunUpdates()
{
    Scope scope;
    _iterating = true;
    // Behaviours listed during the loop (enabled by an Update) are not updated before the next
    // frame; those unlisted during it leave a hole, so indexes stay put until the loop ends.
    const std::size_t count = _live.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Behaviour* behaviour = _live[i];
        if (behaviour != nullptr && behaviour->_started)
            CallHook(*behaviour, [behaviour] { behaviour->Update(); });
    }
    _iterating = false;
    Compact();
}

void LifeCycle::RunLateUpdates()
{
    Scope scope;
    _iterating = true;
    const std::size_t count = _live.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Behaviour* behaviour = _live[i];
        if (behaviour != nullptr && behaviour->_started)
            CallHook(*behaviour, [behaviour] { behaviour->LateUpdate(); });
    }
    _iterating = false;
    Compact();
}

void LifeCycle::QueueDestroy(Object& object)
{
    if (object.DestroyQueued())
        return;
    object.MarkDestroyQueued();
    _destroyQueue.emplace_back(&object);
}

void LifeCycle::RunDeferredDestroys()
{
    Scope scope;
    for (int round = 0; round < MaxDestroyRounds && !_destroyQueue.empty(); ++round)
    {
        auto batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& entry : batch)
        {
            if (Object* object = entry.Get())
                object->DestroyNow();
        }
    }
}

void LifeCycle::Bury(std::unique_ptr<GameObject> object)
{
    _deadObjects.push_back(std::move(object));
    if (_depth == 0)
        FlushGraveyard();
}

void LifeCycle::Bury(std::unique_ptr<Component> component)
{
    _deadComponents.push_back(std::move(component));
    if (_depth == 0)
        FlushGraveyard();
}

void LifeCycle::FlushGraveyard()
{
    // Destructors of user components may destroy other objects, which lands here again.
    if (_flushing)
        return;
    _flushing = true;
    while (!_deadObjects.empty() || !_deadComponents.empty())
    {
        auto objects = std::move(_deadObjects);
        auto components = std::move(_deadComponents);
        _deadObjects.clear();
        _deadComponents.clear();
        components.clear();
        objects.clear();
    }
    _flushing = false;
}

void LifeCycle::LogHookFailure(const std::exception_ptr& failure, const Object& context) noexcept
{
    if (IsCancellation(failure))
        return;
    try
    {
        DefaultLogger().LogException(failure, &context);
    }
    catch (...)
    {
        // A failing log handler must not take the frame down.
    }
}

void ComponentAccess::Inject(Component& component, DI::DiContainer& container)
{
    if (component._injected)
        return;
    if (component._injector != nullptr)
        component._injector(component, container);
    component._injected = true;
}

void ComponentAccess::MarkInjected(Component& component)
{
    component._injected = true;
}

bool ComponentAccess::Injected(const Component& component)
{
    return component._injected;
}

} // namespace Platform::Engine::Detail
