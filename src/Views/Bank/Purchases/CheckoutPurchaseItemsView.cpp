/*
 * Lays out pooled cards in a centred row and forwards their taps with the list's place added. Show
 * always starts with Clear, so `_items` and `_clicks` describe only the current packs; derived
 * classes choose the pool and the place.
 */
#include "Views/Bank/Purchases/CheckoutPurchaseItemsView.h"

#include "Platform/Engine/UI/RectTransform.h"

namespace Drapo::PresentationLayer::Views::Bank::Purchases
{

void BasePurchaseItemsView::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService)
{
    _poolService = std::move(poolService);
}

void BasePurchaseItemsView::Show(const std::vector<ApplicationLayer::Bank::BankPurchaseModel>& packs)
{
    Clear();
    _packs = packs;
    if (!_poolService)
        return;
    auto& pool = _poolService->GetPool(PoolId());
    Platform::Engine::Transform* where = parent ? parent.Get() : &GetTransform();
    // Half the row's width to the left of the centre: three packs at 340 start at -340 and stand
    // at -340, 0 and 340; two stand at -170 and 170.
    const float first = -itemSpacing * static_cast<float>(packs.size() > 0 ? packs.size() - 1 : 0) / 2.0f;
    for (const auto& pack : packs)
    {
        auto& card = pool.Get<BankPurchaseItem>(where);
        card.Show(pack);
        // `_items` grows at the end of each pass, so its size is this card's index.
        const float x = first + itemSpacing * static_cast<float>(_items.size());
        if (auto* rect = dynamic_cast<Platform::Engine::RectTransform*>(&card.GetTransform()))
            rect->SetAnchoredPosition({x, 0.0f});
        else
            card.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        _clicks.push_back(card.Click().Subscribe(
            [this](const ApplicationLayer::Bank::BankPurchaseModel& chosen)
            { _purchaseClick.OnNext(ApplicationLayer::Bank::BankPurchaseModelWithPlace{chosen, Place()}); }));
        _items.emplace_back(card);
    }
}

void BasePurchaseItemsView::Clear()
{
    // Disposed before the cards are released; otherwise a card reused elsewhere would still report
    // its taps to this list.
    for (auto& click : _clicks)
        click.Dispose();
    _clicks.clear();
    if (_poolService)
    {
        auto& pool = _poolService->GetPool(PoolId());
        for (auto& card : _items)
            if (auto* view = card.Get())
                pool.Release(*view);
    }
    _items.clear();
    _packs.clear();
}

void BasePurchaseItemsView::OnDestroy()
{
    for (auto& click : _clicks)
        click.Dispose();
    _clicks.clear();
    _items.clear();
}

} // namespace Drapo::PresentationLayer::Views::Bank::Purchases
