#pragma once

#include "Api/Checkout/CheckoutModel.h"
#include "Api/Progress/IProgress.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::CheckOut
{

// One cell of the checkout's item strip: the item's picture (none for the keys' cell) and whether
// the item is renewed rather than bought.
struct CheckoutItemModel
{
    std::optional<std::string> ImageUrl;
    bool Worn = false;

    bool operator==(const CheckoutItemModel&) const = default;
};

// The checkout dialog as its presenter drives it; it is also the spinner the payment transitions
// turn on and off.
class ICheckOutView : public ApplicationLayer::IProgress
{
public:
    // Raised with the model each time the dialog shows one.
    virtual Platform::Rx::Observable<ApplicationLayer::Checkout::CheckoutModel> OnModelUpdate() const = 0;
    virtual void ShowCheckoutItems(std::vector<CheckoutItemModel> items) = 0;
    virtual void Hide() = 0;
    // Completes when the bank dialog has appeared.
    virtual Platform::Task<> ShowBankDialog() = 0;
};

} // namespace Drapo::PresentationLayer::CheckOut
