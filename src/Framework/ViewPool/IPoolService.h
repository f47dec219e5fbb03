#pragma once

#include "Framework/ViewPool/IGameObjectsPool.h"
#include "Platform/Engine/Template.h"

#include <string_view>

namespace Drapo::ApplicationLayer::ViewPool
{

// The registry of view pools, keyed by a string id; an empty id means "default". Main thread only.
class IPoolService
{
public:
    static constexpr const char* DefaultPoolId = "default";

    virtual ~IPoolService() = default;

    // Registers the template under the type argument TPoolingObject (not the template's own
    // component class) in the pool `id`, made when missing.
    template <typename TPoolingObject>
    void Bind(const Platform::Engine::TypedTemplate<TPoolingObject>& poolingObject, std::string_view id = {})
    {
        FindOrCreatePool(id).template Add<TPoolingObject>(poolingObject);
    }
    // The pool `id`; KeyNotFoundException "Can't get pool <id>" when none was bound.
    virtual IGameObjectsPool& GetPool(std::string_view id = {}) = 0;
    // Clears every pool; the pools and their templates stay.
    virtual void ClearAll() = 0;

protected:
    virtual IGameObjectsPool& FindOrCreatePool(std::string_view id) = 0;
};

} // namespace Drapo::ApplicationLayer::ViewPool
