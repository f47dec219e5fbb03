#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Forward.h"

#include <cstddef>
#include <memory>

namespace Platform::Engine
{

// A component with the engine's life cycle, the base of every view and script. The engine calls
// its hooks in this order (see Engine.h for the frame they fall in):
//
//   Awake        once, when the object is first active in the hierarchy (at once for an object
//                made active; an inactive one waits for its first activation). An object made
//                through the container is injected before.
//   OnEnable     every time the behaviour becomes active and enabled.
//   Start        once, before its first Update, on the first frame at which it is active and
//                enabled (deferred while it is not); never in the frame that enabled it after
//                that frame's starts ran.
//   Update, LateUpdate   every frame while it is active and enabled, once started.
//   OnDisable    every time it stops being active and enabled; always before OnDestroy.
//   OnDestroy    once, when it is destroyed, if it was ever awake.
//
// "Active and enabled" is the game object's in-hierarchy activity and the behaviour's own flag.
// A hook that throws is logged with the behaviour as its context and the engine goes on (a
// cancellation is not logged); Start counts as done even when it throws.
class Behaviour : public Component
{
public:
    ~Behaviour() override;

    // The behaviour's own flag; it takes part in the hooks only while its object is active too.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // OnEnable has run and OnDisable not yet: the object is active and the behaviour enabled.
    bool IsActiveAndEnabled() const { return _live; }

    // A token cancelled when the behaviour is destroyed (after OnDestroy): work the behaviour
    // starts passes it, so that nothing of it runs on for a behaviour that is gone.
    CancellationToken DestroyCancellationToken();

protected:
    Behaviour();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Detail::LifeCycle;

    static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);

    void RefreshLifeCycle() override;
    void RunDestroyHooks() override;

    bool _enabled = true;
    bool _awakened = false;
    bool _live = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyHookRan = false;
    std::size_t _liveIndex = NotListed;
    std::unique_ptr<CancellationTokenSource> _destroyCancellation;
};

} // namespace Platform::Engine
