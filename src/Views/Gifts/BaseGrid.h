#pragma once

#include "Api/Cache/IRewardConverterService.h"
#include "Api/Rewards/GiftDialogModel.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Views/Gifts/GiftView.h"

#include <memory>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::Gifts
{

// A grid of full reward cards: `Show` readies the rewards (hair folded into hair groups), orders
// the gifts by stars (lowest first, those without a threshold first and bordered), takes one
// `GiftView` per gift from the pool `PoolId` under `container` (each later card drawn behind the
// earlier ones) and has the grid arrange them before they show. Main thread only.
class BaseGrid : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> container;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                   std::shared_ptr<ApplicationLayer::Cache::IRewardConverterService> rewardConverterService);
    using InjectMethod = Platform::DI::Method<&BaseGrid::Construct>;

    void Show(const std::vector<::Drapo::Api::Rewards::GiftViewModel>& giftModels);
    // Gives every placed view back to the pool.
    void Hide();
    // Places the views as the grid lays them out.
    virtual void UpdateArrangment() = 0;

    const std::vector<Platform::Engine::Ref<GiftView>>& Active() const { return _active; }

protected:
    // The pool the views come from ("" is the default pool).
    virtual std::string PoolId() const { return {}; }

    std::vector<Platform::Engine::Ref<GiftView>>& ActiveViews() { return _active; }

private:
    ApplicationLayer::ViewPool::IGameObjectsPool* _pool = nullptr;
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    std::shared_ptr<ApplicationLayer::Cache::IRewardConverterService> _rewardConverter;
    std::vector<Platform::Engine::Ref<GiftView>> _active;
};

} // namespace Drapo::PresentationLayer::Views::Gifts
