#pragma once

#include "Platform/DI/Forward.h"

namespace Platform::DI
{

// The base of every installer: a class whose `InstallBindings` adds a group of bindings to a
// container. The container runs it (`DiContainer::Install`), so an installer made through the
// container may take services in its constructor. `Container()` is the container it was run on;
// the installer must not use it once that container is gone.
class Installer
{
public:
    virtual ~Installer() = default;

protected:
    virtual void InstallBindings() = 0;
    DiContainer& Container() const;

private:
    friend class DiContainer;
    DiContainer* _container = nullptr;
};

} // namespace Platform::DI
