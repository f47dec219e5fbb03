#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Bank/BankDialog.h"
#include "Views/Bank/ExchangeItem.h"
#include "Views/Bank/PurchaseDialog.h"
#include "Views/Bank/SmallCurrencyItemView.h"
#include "Views/Common/Dialogs/OutOfCashDialog.h"

namespace Drapo::PresentationLayer::Views::Bank
{

// The bank's templates, made in code.
class BankTemplates
{
public:
    static constexpr Platform::Engine::Vector2 SmallCurrencyItemSize{140.0f, 150.0f};
    static constexpr Platform::Engine::Vector2 ExchangeItemSize{300.0f, 400.0f};
    static constexpr float PanelHeight = 900.0f;

    // The pooled small currency item ("smallCurrencyItem"): a reward card of
    // `SmallCurrencyItemSize` without its description, the amount under the currency's picture.
    static Platform::Engine::TypedTemplate<SmallCurrencyItemView> SmallCurrencyItem();
    // The pooled exchange pack ("exchangeItem"): the reward card over the price, all one button.
    static Platform::Engine::TypedTemplate<ExchangeItem> ExchangeItemView();
    // The bank over the whole screen: its title and close button over the scroll area, which holds
    // from the top the daily gift button, the exchange section (heading and packs, three a row)
    // and the free-diamonds block's place; the free-gems menu's place floats over it.
    static Platform::Engine::TypedTemplate<BankDialog> Dialog();
    // The out-of-cash notice along the bottom edge, over a dimming fade.
    static Platform::Engine::TypedTemplate<Common::Dialogs::OutOfCashDialog> OutOfCash();
    // The item-purchase dialog along the bottom edge, over a dimming fade: title, message, the
    // exchange offer's `get` button or the packs, and the bank button.
    static Platform::Engine::TypedTemplate<PurchaseDialog> Purchase();
};

} // namespace Drapo::PresentationLayer::Views::Bank
