/*
 * Hands out a fixed list of diamond packs and notes each amount asked for, so a test can check the
 * request apart from the answer.
 */
#pragma once

#include "Api/Checkout/ICheckoutIAPService.h"

#include <string>
#include <vector>

namespace Support::Fakes
{

// The checkout's diamond packs: `packs`, whatever the diamonds needed (kept in `asked`).
class FakeCheckoutIapService : public Drapo::ApplicationLayer::Checkout::ICheckoutIAPService
{
public:
    std::vector<Drapo::ApplicationLayer::Bank::BankPurchaseModel> GetIapProducts(int diamondsNeeded) const override
    {
        asked.push_back(diamondsNeeded);
        return packs;
    }
    std::string RemoteConfigKey() const override { return "checkoutIAP"; }
    void UpdateModel(const Drapo::ApplicationLayer::Checkout::CheckoutIAPModel&) override {}

    std::vector<Drapo::ApplicationLayer::Bank::BankPurchaseModel> packs;
    // Mutable because the const `GetIapProducts` appends here, once per call, repeats included.
    mutable std::vector<int> asked;
};

} // namespace Support::Fakes
