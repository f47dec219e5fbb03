/*
 * Turns a make-up record into a shop item whose currency and amount are both read from that record
 * at construction.
 */
#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/Core/Exceptions.h"

#include <memory>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::Shop
{

// A make-up sold at its price. The catalogue's record is shared, never changed.
class MakeUpShopItem : public ::Framework::Shop::ShopItem
{
public:
    using Record = Shared::Models::Dressup::Bidirectional::MakeupModel;

    // The base is built before _record, so Currency and Price are read before the move empties the
    // parameter.
    explicit MakeUpShopItem(std::shared_ptr<const Record> record)
        : ShopItem(Require(record).Currency, record->Price), _record(std::move(record))
    {
    }

    // Hands out the item's own pointer by reference, so a caller that outlives the item must copy
    // it.
    const std::shared_ptr<const Record>& Model() const { return _record; }
    std::string TypeName() const override { return "MakeUpShopItem"; }

private:
    // Static, because it runs while the base is still being built and no member exists yet.
    static const Record& Require(const std::shared_ptr<const Record>& record)
    {
        if (!record)
            throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'model')");
        return *record;
    }

    std::shared_ptr<const Record> _record;
};

} // namespace Drapo::PresentationLayer::Presenters::Shop
