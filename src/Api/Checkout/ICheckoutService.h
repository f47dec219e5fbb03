#pragma once

#include "Api/Checkout/CheckoutModel.h"
#include "Api/Checkout/CheckoutResult.h"

namespace Drapo::ApplicationLayer::Checkout
{

// Prices the look being edited before it is submitted to the selected challenge (or saved as the
// profile look): the clothes, stickers, tattoos, hair colour and make-up to buy, the worn clothes
// to renew so that the look reaches the challenge's glam requirement, and the keys of the entry,
// against the wallet. The message properties are read after `Calculate` and build a new model
// over its look at every read. Nothing is caught: a failure of a service it reads reaches the
// caller. Main thread only.
class ICheckoutService
{
public:
    virtual ~ICheckoutService() = default;

    // Replaces the priced look and the wallet snapshot. Sets the glam requirement of the shared
    // glam service to the selected challenge's (0 without one).
    virtual CheckoutResult Calculate() = 0;
    virtual CheckoutModel ExchangeMessage() const = 0;
    virtual CheckoutModel SpendMessage() const = 0;
    virtual CheckoutModel PurchaseMessage() const = 0;
};

} // namespace Drapo::ApplicationLayer::Checkout
