#pragma once

#include "Framework/ViewPool/IPoolingGameObject.h"

#include <functional>

namespace Drapo::ApplicationLayer::ViewPool
{

// The storage of the instances of one component type, seen without its type.
class IObjectPool
{
public:
    virtual ~IObjectPool() = default;
    // Calls `onDelete` (when given) on every instance still alive, the waiting ones from the last
    // given back, then the taken ones in the order taken; then forgets them all.
    virtual void Clear(const std::function<void(IPoolingGameObject&)>& onDelete) = 0;
};

} // namespace Drapo::ApplicationLayer::ViewPool
