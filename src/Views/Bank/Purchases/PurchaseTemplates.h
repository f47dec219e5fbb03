#pragma once

#include "Platform/Engine/Template.h"
#include "Views/Bank/Purchases/BankPurchaseItem.h"

namespace Drapo::PresentationLayer::Views::Bank::Purchases
{

// The diamond pack card, made in code.
class PurchaseTemplates
{
public:
    static Platform::Engine::TypedTemplate<BankPurchaseItem> Item();
};

} // namespace Drapo::PresentationLayer::Views::Bank::Purchases
