#pragma once

#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Framework/Shop/ShopItem.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Bank
{

// The item-purchase dialog, shown with the item the wallet could not pay for: it offers to
// exchange diamonds for the missing coins or to buy currency.
class PurchaseDialog : public Framework::Dialogs::BaseTargetDialog<std::shared_ptr<const Framework::Shop::ShopItem>>
{
public:
    // The item it was shown with; none while hidden.
    const std::shared_ptr<const Framework::Shop::ShopItem>& Item() const { return Target(); }
};

} // namespace Drapo::PresentationLayer::Views::Bank
