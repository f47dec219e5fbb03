#pragma once

#include "Api/Bank/BankPurchaseModel.h"
#include "Api/Bank/IPurchaseView.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Rx/Subject.h"
#include "Views/Bank/Purchases/BankPurchaseItem.h"

#include <string_view>
#include <vector>

namespace Drapo::PresentationLayer::Views::Bank::Purchases
{

// A row of diamond pack cards (`BankPurchaseItem`) taken from a view pool under `parent`, one
// beside the other `itemSpacing` apart and centred. `Show` replaces the cards (none for no
// packs), `Clear` gives them back to the pool; a card's tap raises `PurchaseClick` with its pack
// and the list's place. Main thread only.
class BasePurchaseItemsView : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> parent;
    float itemSpacing = 340.0f;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService);
    using InjectMethod = Platform::DI::Method<&BasePurchaseItemsView::Construct>;

    void Show(const std::vector<ApplicationLayer::Bank::BankPurchaseModel>& packs);
    void Clear();

    Platform::Rx::Observable<ApplicationLayer::Bank::BankPurchaseModelWithPlace> PurchaseClick() const
    {
        return _purchaseClick.AsObservable();
    }
    const std::vector<ApplicationLayer::Bank::BankPurchaseModel>& Packs() const { return _packs; }
    const std::vector<Platform::Engine::Ref<BankPurchaseItem>>& Items() const { return _items; }

protected:
    virtual std::string_view PoolId() const = 0;
    virtual ApplicationLayer::Bank::PurchasePlace Place() const = 0;
    void OnDestroy() override;

private:
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    Platform::Rx::Subject<ApplicationLayer::Bank::BankPurchaseModelWithPlace> _purchaseClick;
    std::vector<ApplicationLayer::Bank::BankPurchaseModel> _packs;
    std::vector<Platform::Engine::Ref<BankPurchaseItem>> _items;
    std::vector<Platform::Rx::Disposable> _clicks;
};

// The packs a checkout or an item purchase offers, from the pool "CheckoutIAP", at the place
// `Bulk_Purchase`.
class CheckoutPurchaseItemsView final : public BasePurchaseItemsView
{
public:
    static constexpr const char* PoolName = "CheckoutIAP";

protected:
    std::string_view PoolId() const override { return PoolName; }
    ApplicationLayer::Bank::PurchasePlace Place() const override
    {
        return ApplicationLayer::Bank::PurchasePlace::Bulk_Purchase;
    }
};

// The packs the item-purchase dialog offers, from the "default" pool, at the place
// `Bulk_Purchase`.
class PurchaseItemsView final : public BasePurchaseItemsView
{
protected:
    std::string_view PoolId() const override { return ApplicationLayer::ViewPool::IPoolService::DefaultPoolId; }
    ApplicationLayer::Bank::PurchasePlace Place() const override
    {
        return ApplicationLayer::Bank::PurchasePlace::Bulk_Purchase;
    }
};

} // namespace Drapo::PresentationLayer::Views::Bank::Purchases
