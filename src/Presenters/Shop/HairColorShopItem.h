/*
 * Pairs a hair record with an amount set by the caller, and gives the shop base the record's
 * currency with that amount.
 */
#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/Core/Exceptions.h"

#include <memory>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::Shop
{

// A hair colour sold at the price its card gives (sale-aware). The catalogue's record is shared, never changed.
class HairColorShopItem : public ::Framework::Shop::ShopItem
{
public:
    using Record = Shared::Models::Dressup::Bidirectional::HairModel;

    // The base is built before _record, so a null record throws here while the parameter still
    // holds its pointer; moving it earlier would leave Require an empty one.
    HairColorShopItem(std::shared_ptr<const Record> record, int32_t value)
        : ShopItem(Require(record).Currency, value), _record(std::move(record))
    {
    }

    // The reference lives as long as the item; copy the pointer to keep the record longer.
    const std::shared_ptr<const Record>& HairModel() const { return _record; }
    std::string TypeName() const override { return "HairColorShopItem"; }

private:
    static const Record& Require(const std::shared_ptr<const Record>& record)
    {
        if (!record)
            throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'hairModel')");
        return *record;
    }

    std::shared_ptr<const Record> _record;
};

} // namespace Drapo::PresentationLayer::Presenters::Shop
