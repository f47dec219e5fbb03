#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"

namespace Platform::DI
{

// A handle that resolves T from its container on every `Get()`, for a dependency that would close
// a cycle if it were resolved at construction: the handle is made at once, the object is looked
// up only when used (after the container is complete, it gives the single). As a dependency
// (`DI::Lazy<IFoo>`) it comes from the container that builds the object. It watches its container:
// once the container is gone, `Get()` raises `ObjectDisposedException`.
template <typename T>
class Lazy
{
public:
    explicit Lazy(DiContainer& container, std::string id = {})
        : _container(container._anchor), _id(std::move(id))
    {
    }

    std::shared_ptr<T> Get() const
    {
        auto anchor = _container.lock();
        if (!anchor)
            throw ObjectDisposedException("The container behind this lazy handle is gone.");
        return anchor->container->template Resolve<T>(_id);
    }

private:
    std::weak_ptr<Detail::ContainerAnchor> _container;
    std::string _id;
};

} // namespace Platform::DI
