#pragma once

#include "Framework/ViewPool/GameObjectsPool.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Drapo::PresentationLayer::Views::ViewPool
{

// The one pool service of the run. At its making it creates the hidden object "ViewPool", the
// inactive root under which given-back instances of every pool wait, and moves it to the scene
// that survives scene changes. Needs a running engine; main thread only.
class PoolService : public ApplicationLayer::ViewPool::IPoolService
{
public:
    static constexpr const char* RootName = "ViewPool";

    explicit PoolService(Platform::Engine::Instantiator instantiator);

    ApplicationLayer::ViewPool::IGameObjectsPool& GetPool(std::string_view id = {}) override;
    void ClearAll() override;

protected:
    ApplicationLayer::ViewPool::IGameObjectsPool& FindOrCreatePool(std::string_view id) override;

private:
    Platform::Engine::Ref<Platform::Engine::Transform> _objectsContainer;
    Platform::Engine::Instantiator _instantiator;
    std::map<std::string, std::unique_ptr<ApplicationLayer::ViewPool::GameObjectsPool>, std::less<>>
        _objectPools;
};

} // namespace Drapo::PresentationLayer::Views::ViewPool
