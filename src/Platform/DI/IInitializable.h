#pragma once

namespace Platform::DI
{

// The container's start hook. A class bound to this contract (usually through
// `BindInterfacesTo`) is created when its container starts and then initialized once, after every
// eager and hooked object of that container exists, in binding order.
class IInitializable
{
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace Platform::DI
