/*
 * Keeps a list of masks taken from the default view pool and passes inversion and picture on to
 * those still alive. `SetMaskZones` swaps the whole list and gives each new mask only its range
 * and position, so `SetInverted` and `ApplyMaskSprite` have to be called after it to reach the new
 * masks.
 */
#include "Views/DressUp/Clothes/CategoryMaskContainer.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Views/DressUp/Clothes/CategoryMask.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

using ApplicationLayer::ViewPool::IPoolService;

void CategoryMaskContainer::Construct(std::shared_ptr<IPoolService> poolService)
{
    _poolService = std::move(poolService);
}

void CategoryMaskContainer::SetMaskZones(
    const std::vector<Shared::Models::Dressup::Bidirectional::AffectingLayersRange>& ranges)
{
    Clear();
    // Checked even when `ranges` is empty; the old list is already cleared by the time this
    // throws.
    if (!_poolService)
        throw Platform::InvalidOperationException(GetGameObject().Name() + " has no view pool to take masks from.");
    auto& pool = _poolService->GetPool(IPoolService::DefaultPoolId);
    for (const auto& range : ranges)
    {
        auto& mask = pool.Get<CategoryMask>(&GetGameObject().GetTransform());
        mask.Show(range);
        mask.GetGameObject().GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        _activeMasks.emplace_back(mask);
    }
}

void CategoryMaskContainer::SetInverted(bool inverted)
{
    _inverted = inverted;
    for (auto& mask : _activeMasks)
        if (auto* target = mask.Get())
            target->SetInverted(inverted);
}

void CategoryMaskContainer::ApplyMaskSprite(const std::optional<Platform::Engine::Sprite>& sprite)
{
    _sprite = sprite;
    for (auto& mask : _activeMasks)
        if (auto* target = mask.Get())
            target->SetSprite(sprite);
}

void CategoryMaskContainer::Clear()
{
    // Taking the list out first means the container no longer refers to a mask when that mask goes
    // back to the pool.
    auto masks = std::move(_activeMasks);
    _activeMasks.clear();
    if (!_poolService)
        return;
    auto& pool = _poolService->GetPool(IPoolService::DefaultPoolId);
    for (auto& mask : masks)
        if (auto* target = mask.Get())
        {
            // Without this a pooled mask would go back still holding the picture of its last use.
            target->SetSprite(std::nullopt);
            pool.Release(*target);
        }
}

void CategoryMaskContainer::OnDestroy()
{
    // The masks under this container are destroyed with it; the pool notices their handles die.
    _activeMasks.clear();
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
