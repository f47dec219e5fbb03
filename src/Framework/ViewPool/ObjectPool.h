#pragma once

#include "Framework/ViewPool/IObjectPool.h"
#include "Platform/Engine/Ref.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace Drapo::ApplicationLayer::ViewPool
{

// The instances of one component type: those given back and waiting (a stack: the last given
// back is taken first) and those taken (in the order taken). Instances are held by weak handles,
// so one destroyed elsewhere is simply skipped. Main thread only.
template <typename TPoolingObject> class ObjectPool final : public IObjectPool
{
    static_assert(std::is_base_of_v<IPoolingGameObject, TPoolingObject>,
                  "pooled objects are IPoolingGameObject");

public:
    // The last instance given back that is still alive, after `onGet` (when given) ran on it;
    // else a new one from `onCreate`. Either way it counts as taken.
    TPoolingObject& Get(const std::function<TPoolingObject&()>& onCreate,
                        const std::function<void(TPoolingObject&)>& onGet)
    {
        while (!_availableObjects.empty())
        {
            Platform::Engine::Ref<TPoolingObject> waiting = _availableObjects.back();
            _availableObjects.pop_back();
            TPoolingObject* reused = waiting.Get();
            if (reused == nullptr)
                continue;
            if (onGet)
                onGet(*reused);
            _spawnedObjects.push_back(waiting);
            return *reused;
        }
        TPoolingObject& made = onCreate();
        _spawnedObjects.emplace_back(made);
        return made;
    }

    // Moves a taken instance to the waiting ones. False, changing nothing, for an instance that is
    // not taken (a second release of it): it must not wait twice, or two takers would get it.
    bool Release(TPoolingObject& poolingObject)
    {
        const Platform::Engine::Ref<TPoolingObject> released(poolingObject);
        auto found = std::find(_spawnedObjects.begin(), _spawnedObjects.end(), released);
        if (found == _spawnedObjects.end())
            return false;
        _availableObjects.push_back(released);
        _spawnedObjects.erase(found);
        return true;
    }

    // Every taken instance, in the order taken, goes through `onRelease` (when given) and waits.
    void ReleaseAll(const std::function<void(TPoolingObject&)>& onRelease)
    {
        auto spawned = std::move(_spawnedObjects);
        _spawnedObjects.clear();
        for (auto& entry : spawned)
        {
            TPoolingObject* instance = entry.Get();
            if (instance == nullptr)
                continue;
            if (onRelease)
                onRelease(*instance);
            _availableObjects.push_back(entry);
        }
    }

    void Clear(const std::function<void(IPoolingGameObject&)>& onDelete) override
    {
        auto available = std::move(_availableObjects);
        auto spawned = std::move(_spawnedObjects);
        _availableObjects.clear();
        _spawnedObjects.clear();
        if (!onDelete)
            return;
        for (auto it = available.rbegin(); it != available.rend(); ++it)
        {
            if (TPoolingObject* instance = it->Get())
                onDelete(*instance);
        }
        for (auto& entry : spawned)
        {
            if (TPoolingObject* instance = entry.Get())
                onDelete(*instance);
        }
    }

    std::size_t AvailableCount() const { return _availableObjects.size(); }
    std::size_t SpawnedCount() const { return _spawnedObjects.size(); }

private:
    std::vector<Platform::Engine::Ref<TPoolingObject>> _availableObjects;
    std::vector<Platform::Engine::Ref<TPoolingObject>> _spawnedObjects;
};

} // namespace Drapo::ApplicationLayer::ViewPool
