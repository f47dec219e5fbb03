/*
 * Joins a tattoo record, which supplies the currency, with an amount that the caller has already
 * worked out.
 */
#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/Core/Exceptions.h"

#include <memory>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::Shop
{

// A tattoo sold at the price its card gives (sale-aware). The catalogue's record is shared, never changed.
class TattooShopItem : public ::Framework::Shop::ShopItem
{
public:
    using Record = Shared::Models::Dressup::Bidirectional::TattooModel;

    // Require runs in the base initialiser, ahead of the move into _record, so a null record
    // throws before any part of the item is built.
    TattooShopItem(std::shared_ptr<const Record> record, int32_t value)
        : ShopItem(Require(record).Currency, value), _record(std::move(record))
    {
    }

    // Returns a reference to the member, valid only while the item lives; a copy shares ownership
    // of the record.
    const std::shared_ptr<const Record>& TattooModel() const { return _record; }
    std::string TypeName() const override { return "TattooShopItem"; }

private:
    static const Record& Require(const std::shared_ptr<const Record>& record)
    {
        if (!record)
            throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'tattooModel')");
        return *record;
    }

    std::shared_ptr<const Record> _record;
};

} // namespace Drapo::PresentationLayer::Presenters::Shop
