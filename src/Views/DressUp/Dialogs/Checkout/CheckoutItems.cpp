/*
 * Fills the strip with pooled cells, one per model in the given order, and keeps references to
 * them in `_shown` so that the next show can return them.
 */
#include "Views/DressUp/Dialogs/Checkout/CheckoutItems.h"

#include "Platform/Engine/UI/RectTransform.h"

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
{

using ApplicationLayer::ViewPool::IPoolService;

void CheckoutItems::Construct(std::shared_ptr<IPoolService> poolService)
{
    _poolService = std::move(poolService);
}

void CheckoutItems::Show(const std::vector<PresentationLayer::CheckOut::CheckoutItemModel>& items)
{
    ReleaseAll();
    // The old cells are already gone from `_shown` here, so without a pool service the strip is
    // simply empty.
    if (!_poolService)
        return;
    auto& pool = _poolService->GetPool(IPoolService::DefaultPoolId);
    for (const auto& model : items)
    {
        auto& cell = pool.Get<CheckoutItem>(parent.Get());
        cell.Show(model);
        // The cell isn't in `_shown` yet, so the size is its index: the third cell gets 200 × 2 =
        // 400.
        const float x = cellSpacing * static_cast<float>(_shown.size());
        if (auto* rect = dynamic_cast<Platform::Engine::RectTransform*>(&cell.GetTransform()))
            rect->SetAnchoredPosition({x, 0.0f});
        else
            cell.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        _shown.emplace_back(cell);
    }
}

void CheckoutItems::ReleaseAll()
{
    if (!_poolService)
    {
        _shown.clear();
        return;
    }
    auto& pool = _poolService->GetPool(IPoolService::DefaultPoolId);
    for (auto& cell : _shown)
        if (auto* view = cell.Get())
            pool.Release(*view);
    _shown.clear();
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
