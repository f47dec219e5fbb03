/*
 * Carries the currency, price and optional sale price of one item. The constructors for catalogue
 * records all delegate to the three-value constructor, so the fields are set in one place.
 */
#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"

#include <optional>

namespace Drapo::DressUpServices
{

// The price an item card shows; the sale price only when one applies.
struct ItemCostModel
{
    // The values are stored as given, with no check that the sale price is the lower one: 100 and
    // 80 give Price 100 and DiscountedPrice 80. A caller with a sale price uses this constructor,
    // since the record constructors pass none.
    ItemCostModel(Shared::Models::Balance::Currency currency, int price, std::optional<int> discountedPrice)
        : Currency(currency), Price(price), DiscountedPrice(discountedPrice)
    {
    }
    // Explicit, so a catalogue record does not silently turn into a price where a cost model is
    // expected.
    explicit ItemCostModel(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& item)
        : ItemCostModel(item.Currency, item.Price, std::nullopt)
    {
    }
    explicit ItemCostModel(const Shared::Models::Dressup::Bidirectional::MakeupModel& item)
        : ItemCostModel(item.Currency, item.Price, std::nullopt)
    {
    }
    explicit ItemCostModel(const Shared::Models::Dressup::Bidirectional::HairModel& item)
        : ItemCostModel(item.Currency, item.Price, std::nullopt)
    {
    }
    explicit ItemCostModel(const Shared::Models::Dressup::Bidirectional::StickerModel& item)
        : ItemCostModel(item.Currency, item.Price, std::nullopt)
    {
    }
    explicit ItemCostModel(const Shared::Models::Dressup::Bidirectional::TattooModel& item)
        : ItemCostModel(item.Currency, item.Price, std::nullopt)
    {
    }

    Shared::Models::Balance::Currency Currency;
    int Price;
    // Empty means that no sale applies, which differs from a sale price of 0: test for a value
    // before reading it.
    std::optional<int> DiscountedPrice;
};

} // namespace Drapo::DressUpServices
