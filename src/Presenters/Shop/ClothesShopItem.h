#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/Core/Exceptions.h"

#include <memory>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::Shop
{

// The clothes item sold at the price its card gives (the flash-sale price when discounted). The catalogue's record is shared, never changed.
class ClothesShopItem : public ::Framework::Shop::ShopItem
{
public:
    using Record = Shared::Models::Dressup::Bidirectional::ShortClothesModel;

    ClothesShopItem(std::shared_ptr<const Record> record, int32_t value)
        : ShopItem(Require(record).Currency, value), _record(std::move(record))
    {
    }

    const std::shared_ptr<const Record>& Clothes() const { return _record; }
    std::string TypeName() const override { return "ClothesShopItem"; }

private:
    static const Record& Require(const std::shared_ptr<const Record>& record)
    {
        if (!record)
            throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'clothes')");
        return *record;
    }

    std::shared_ptr<const Record> _record;
};

} // namespace Drapo::PresentationLayer::Presenters::Shop
