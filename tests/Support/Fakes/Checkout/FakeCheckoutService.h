#pragma once

#include "Api/Checkout/ICheckoutService.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The pricing of the look as a test sets it: `Calculate` answers `result`; the three messages
// are models of their own kind (spend, exchange, purchase). Every call is logged.
class FakeCheckoutService : public Drapo::ApplicationLayer::Checkout::ICheckoutService
{
public:
    using CheckoutModel = Drapo::ApplicationLayer::Checkout::CheckoutModel;
    using CheckoutResult = Drapo::ApplicationLayer::Checkout::CheckoutResult;
    using CheckoutType = Drapo::ApplicationLayer::Checkout::CheckoutType;

    CheckoutResult Calculate() override
    {
        calls.Record("Calculate");
        return result;
    }
    CheckoutModel ExchangeMessage() const override { return Of(CheckoutType::Exchange); }
    CheckoutModel SpendMessage() const override { return Of(CheckoutType::Spend); }
    CheckoutModel PurchaseMessage() const override { return Of(CheckoutType::Purchase); }

    CheckoutResult result = CheckoutResult::Success;
    CallLog calls;

private:
    static CheckoutModel Of(CheckoutType type)
    {
        CheckoutModel model;
        model.CheckoutType = type;
        return model;
    }
};

} // namespace Support::Fakes
