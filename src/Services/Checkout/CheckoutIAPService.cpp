/*
 * Turns the configured packs into the short list offered for a missing amount of diamonds: a copy
 * is sorted, filtered, shortened, marked and finally joined to store products. Without a model
 * from UpdateModel the result is empty.
 */
#include "Services/Checkout/CheckoutIAPService.h"

#include <algorithm>
#include <utility>

namespace Drapo::ApplicationLayer::Checkout
{

using Bank::BankPurchaseModel;

CheckoutIAPService::CheckoutIAPService(std::shared_ptr<Bank::IIapService> iapService)
    : _iapService(std::move(iapService))
{
}

std::vector<BankPurchaseModel> CheckoutIAPService::GetIapProducts(int diamondsNeeded) const
{
    if (!_model)
        return {};
    std::vector<BankPurchaseModel> packs = _model->Purchases;
    std::stable_sort(packs.begin(), packs.end(),
                     [](const BankPurchaseModel& a, const BankPurchaseModel& b) { return a.Amount < b.Amount; });
    std::erase_if(packs, [diamondsNeeded](const BankPurchaseModel& pack) { return pack.Amount < diamondsNeeded; });
    if (packs.size() > static_cast<size_t>(std::max(0, _model->NumToShow)))
        packs.resize(static_cast<size_t>(std::max(0, _model->NumToShow)));
    // The index counts within the filtered and shortened list. With amounts 50, 100 and 200, a
    // need of 80 and index 0, the 100 pack is marked; an index outside the list marks none.
    if (_model->HighlightIndex >= 0 && static_cast<size_t>(_model->HighlightIndex) < packs.size())
    {
        auto& highlighted = packs[static_cast<size_t>(_model->HighlightIndex)];
        highlighted.IsMostPopular = true;
        highlighted.Discount = _model->HighlightDiscount;
    }
    const auto store = _iapService->GetAppPurchases();
    for (auto& pack : packs)
        pack.Product = store.GetProductByName(pack.ProductName);
    return packs;
}

} // namespace Drapo::ApplicationLayer::Checkout
