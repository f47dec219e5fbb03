#pragma once

namespace Drapo::ApplicationLayer::ViewPool
{

// A view that pools keep: it hears when it is made, taken again, given back and destroyed by a
// clear. Each hook does nothing unless the view overrides it. A pooled view is an engine
// component; its scene object (which the pool moves, activates and destroys) is that
// component's game object.
class IPoolingGameObject
{
public:
    virtual ~IPoolingGameObject() = default;
    // Once, right after the instance is made.
    virtual void OnCreate() {}
    // Just before a clear destroys the instance.
    virtual void OnDestroying() {}
    // When an instance given back is taken again.
    virtual void OnGet() {}
    // When the instance is given back.
    virtual void OnRelease() {}
};

} // namespace Drapo::ApplicationLayer::ViewPool
