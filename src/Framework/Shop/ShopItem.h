#pragma once

// Framework/Shop: the game-currency shop, a small generic pipeline. An item to buy (`ShopItem`)
// carries only a currency and a price; the kind-specific work (the server call, applying its
// answer) is done by item processors that other rooms register. The shop picks the first
// registered processor that accepts the item, tests the wallet, lets the processor buy, and
// charges the wallet only when it reports success, before its `OnSuccess` (whose server events
// then set the server's balance). Main thread only; the shop takes no lock, so two purchases
// that overlap each test the wallet on their own.

#include "Drapo/Shared/Models/Balance/Currency.h"

#include <cstdint>
#include <string>

namespace Framework::Shop
{

// The base of every item sold for game currency. Immutable.
class ShopItem
{
public:
    ShopItem(Drapo::Shared::Models::Balance::Currency currency, int32_t value) : _currency(currency), _value(value) {}
    virtual ~ShopItem() = default;

    Drapo::Shared::Models::Balance::Currency Currency() const { return _currency; }
    // The price.
    int32_t Value() const { return _value; }
    // The name of the item's type, as messages show an item.
    virtual std::string TypeName() const = 0;

private:
    Drapo::Shared::Models::Balance::Currency _currency;
    int32_t _value;
};

} // namespace Framework::Shop
