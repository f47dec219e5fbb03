#pragma once

#include "Api/FlashSale/DiscountInfo.h"
#include "Drapo/Shared/Models/FlashSales/SaleType.h"

#include <memory>
#include <optional>

namespace Drapo::PresentationLayer::Views::DressUp::Views
{

// A card that may stand on sale: its flash-sale kind (none for kinds never on sale) and its
// current discount (none without one).
class ISaleable
{
public:
    virtual ~ISaleable() = default;

    virtual std::optional<Shared::Models::FlashSales::SaleType> AssociatedSaleType() const = 0;
    virtual std::shared_ptr<const ApplicationLayer::FlashSaleService::DiscountInfo> DiscountInfo() const = 0;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views
