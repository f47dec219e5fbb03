#pragma once

#include "Api/Bank/BankPurchaseModel.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Rx/Subject.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Bank
{

// The short list of diamond packs a dialog offers: one button per pack under `parent`, one under
// the other `itemSpacing` apart, each showing the pack's diamonds ("<sprite=0 tint=1>{0:N0}",
// sprite 0 being the diamond). A tap raises `PurchaseClick` with its pack. Main thread only.
class CheckoutPurchaseItemsView : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* AmountFormat = "<sprite=0 tint=1>{0:N0}";

    Platform::Engine::Ref<Platform::Engine::Transform> parent;
    float itemSpacing = 170.0f;

    void Show(const std::vector<ApplicationLayer::Bank::BankPurchaseModel>& packs);
    void Clear();

    Platform::Rx::Observable<ApplicationLayer::Bank::BankPurchaseModel> PurchaseClick() const
    {
        return _purchaseClick.AsObservable();
    }
    const std::vector<ApplicationLayer::Bank::BankPurchaseModel>& Packs() const { return _packs; }
    const std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>>& Items() const { return _items; }

private:
    Platform::Rx::Subject<ApplicationLayer::Bank::BankPurchaseModel> _purchaseClick;
    std::vector<ApplicationLayer::Bank::BankPurchaseModel> _packs;
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> _items;
};

} // namespace Drapo::PresentationLayer::Views::Bank
