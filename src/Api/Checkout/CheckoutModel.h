#pragma once

#include "Api/Checkout/CheckoutResult.h"
#include "Api/DressUp/CheckoutLook.h"

#include <memory>
#include <string>

namespace Drapo::ApplicationLayer::Checkout
{

// The content of the checkout dialog and the priced look its buttons act on. The look is the one
// of the `Calculate` the model was read after; later calls never change it.
struct CheckoutModel
{
    Checkout::CheckoutType CheckoutType = Checkout::CheckoutType::Exchange;
    std::string Message;
    std::string Title;
    std::shared_ptr<const DressUpServices::CheckoutLook> CheckoutLook;
};

} // namespace Drapo::ApplicationLayer::Checkout
