/*
 * Wraps a clothes record as a renewal, a type of its own with its own TypeName, with currency and
 * amount both taken from the record.
 */
#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/Core/Exceptions.h"

#include <memory>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::Shop
{

// The renewal of a worn clothes item, at the item's price. The catalogue's record is shared, never changed.
class RenewClothesShopItem : public ::Framework::Shop::ShopItem
{
public:
    using Record = Shared::Models::Dressup::Bidirectional::ShortClothesModel;

    // Price is copied into the base here, before the move into _record; the caller passes no
    // amount, so a discounted one cannot be given.
    explicit RenewClothesShopItem(std::shared_ptr<const Record> record)
        : ShopItem(Require(record).Currency, record->Price), _record(std::move(record))
    {
    }

    const std::shared_ptr<const Record>& Clothes() const { return _record; }
    std::string TypeName() const override { return "RenewClothesShopItem"; }

private:
    // Throws on null instead of returning, so the reference it gives always points at a record.
    static const Record& Require(const std::shared_ptr<const Record>& record)
    {
        if (!record)
            throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'clothes')");
        return *record;
    }

    // Shared ownership keeps the record alive for as long as the item exists.
    std::shared_ptr<const Record> _record;
};

} // namespace Drapo::PresentationLayer::Presenters::Shop
