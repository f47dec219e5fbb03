#pragma once

namespace Platform::DI
{

// The container's per-frame hook. A class bound to this contract is created when its container
// starts; from then on every `DiContainer::Tick` (once a frame, driven by the engine loop) calls
// `Tick`, in binding order.
class ITickable
{
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace Platform::DI
