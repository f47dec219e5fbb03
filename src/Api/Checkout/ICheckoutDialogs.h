#pragma once

#include "Api/Checkout/CheckoutModel.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::ApplicationLayer::Checkout
{

// The checkout dialog as the transitions drive it (the dialog lives above them). A failing show
// is logged and completes; the wait completes at the dialog's next hide, at once when it is not
// showing. Main thread only.
class ICheckoutDialogs
{
public:
    virtual ~ICheckoutDialogs() = default;

    virtual Platform::Task<> ShowCheckoutDialog(CheckoutModel checkoutModel) = 0;
    virtual Platform::Task<> HideCheckoutDialog() = 0;
    virtual Platform::Task<> WaitCheckoutDialogClose() = 0;
};

} // namespace Drapo::ApplicationLayer::Checkout
