#include "Platform/Engine/Behaviour.h"

#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tasks/CancellationTokenSource.h"

namespace Platform::Engine
{

Behaviour::Behaviour() = default;

Behaviour::~Behaviour()
{
    // Freed while still listed (the engine's final teardown frees what is left without hooks).
    if (_liveIndex != NotListed)
    {
        if (auto* lifeCycle = Detail::LifeCycle::Current())
            lifeCycle->BecameIdle(*this);
    }
}

void Behaviour::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    // Set in the constructor, before the behaviour is on an object: its first refresh reads it.
    if (_gameObject == nullptr)
        return;
    Detail::ChangeStamps::Mark(*this);
    Detail::LifeCycle::Scope scope;
    RefreshLifeCycle();
}

CancellationToken Behaviour::DestroyCancellationToken()
{
    if (!_destroyCancellation)
    {
        _destroyCancellation = std::make_unique<CancellationTokenSource>();
        if (_destroyHookRan)
            _destroyCancellation->Cancel();
    }
    return _destroyCancellation->Token();
}

void Behaviour::RefreshLifeCycle()
{
    GameObject& gameObject = GetGameObject();
    Ref<Behaviour> self(this);
    const bool objectActive = gameObject.ActiveInHierarchy() && !_destroying;
    if (objectActive && !_awakened)
    {
        _awakened = true;
        Detail::LifeCycle::CallHook(*this, [this] { Awake(); });
        // Awake may have destroyed or deactivated this very behaviour: the nested calls did what
        // was needed then.
        if (!self)
            return;
    }
    const bool live = _enabled && gameObject.ActiveInHierarchy() && !_destroying;
    if (live == _live)
        return;
    _live = live;
    Detail::ChangeStamps::Mark(*this);
    auto& lifeCycle = Detail::LifeCycle::Require();
    if (live)
    {
        lifeCycle.BecameLive(*this);
        Detail::LifeCycle::CallHook(*this, [this] { OnEnable(); });
    }
    else
    {
        lifeCycle.BecameIdle(*this);
        Detail::LifeCycle::CallHook(*this, [this] { OnDisable(); });
    }
}

void Behaviour::RunDestroyHooks()
{
    if (_destroyHookRan)
        return;
    _destroyHookRan = true;
    if (_awakened)
        Detail::LifeCycle::CallHook(*this, [this] { OnDestroy(); });
    // Work waiting on the token ends as canceled here, inside the destruction.
    if (_destroyCancellation)
        Detail::LifeCycle::CallHook(*this, [this] { _destroyCancellation->Cancel(); });
}

} // namespace Platform::Engine
