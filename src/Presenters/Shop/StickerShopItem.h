/*
 * Builds a shop item from a sticker record alone, passing the record's currency and price to the
 * base and keeping the record for callers to read.
 */
#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/Core/Exceptions.h"

#include <memory>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::Shop
{

// A sticker sold at its price. The catalogue's record is shared, never changed.
class StickerShopItem : public ::Framework::Shop::ShopItem
{
public:
    using Record = Shared::Models::Dressup::Bidirectional::StickerModel;

    // Both base arguments read the record through the parameter, which is moved from only
    // afterwards, when _record is initialised.
    explicit StickerShopItem(std::shared_ptr<const Record> record)
        : ShopItem(Require(record).Currency, record->Price), _record(std::move(record))
    {
    }

    const std::shared_ptr<const Record>& StickerModel() const { return _record; }
    std::string TypeName() const override { return "StickerShopItem"; }

private:
    // Needs no instance, so the constructor can call it in the base initialiser, before _record
    // exists.
    static const Record& Require(const std::shared_ptr<const Record>& record)
    {
        if (!record)
            throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'stickerModel')");
        return *record;
    }

    // Pointer to const: the item can share the record but not alter it.
    std::shared_ptr<const Record> _record;
};

} // namespace Drapo::PresentationLayer::Presenters::Shop
