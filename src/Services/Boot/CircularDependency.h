#pragma once

#include "Platform/DI/Lazy.h"

#include <functional>
#include <memory>
#include <utility>

namespace Drapo::ApplicationLayer::Boot
{

// A handle to T for an object that T itself (through its dependencies) needs: it resolves T on
// every `Get()`, so it may be made before T exists and gives the single T once the container is
// complete. Bound as an instance.
template <typename T> class CircularDependency
{
public:
    explicit CircularDependency(std::function<std::shared_ptr<T>()> resolve) : _resolve(std::move(resolve)) {}
    explicit CircularDependency(Platform::DI::Lazy<T> lazy)
        : _resolve([lazy = std::move(lazy)]() { return lazy.Get(); })
    {
    }

    std::shared_ptr<T> Get() const { return _resolve(); }

private:
    std::function<std::shared_ptr<T>()> _resolve;
};

} // namespace Drapo::ApplicationLayer::Boot
