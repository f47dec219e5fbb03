#pragma once

#include "Api/Bank/IIapService.h"
#include "Api/Checkout/ICheckoutIAPService.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <optional>

namespace Drapo::ApplicationLayer::Checkout
{

// The packs offered to a player short of diamonds, from the last "checkoutIAP" model; none
// before the remote configuration delivers one.
class CheckoutIAPService final : public ICheckoutIAPService
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Bank::IIapService>>;

    explicit CheckoutIAPService(std::shared_ptr<Bank::IIapService> iapService);

    std::string RemoteConfigKey() const override { return "checkoutIAP"; }
    void UpdateModel(const CheckoutIAPModel& model) override { _model = model; }

    std::vector<Bank::BankPurchaseModel> GetIapProducts(int diamondsNeeded) const override;

private:
    std::shared_ptr<Bank::IIapService> _iapService;
    std::optional<CheckoutIAPModel> _model;
};

} // namespace Drapo::ApplicationLayer::Checkout
