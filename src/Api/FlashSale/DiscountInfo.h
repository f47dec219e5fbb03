#pragma once

#include "Platform/Core/DateTimeOffset.h"

namespace Drapo::ApplicationLayer::FlashSaleService
{

// One item's flash-sale discount: its price during the sale (in the item's own currency) and when
// the sale that gives it ends. Made by the sale service; callers only read it.
struct DiscountInfo
{
    int DiscountedPrice = 0;
    Platform::DateTimeOffset DiscountEndTime;
};

} // namespace Drapo::ApplicationLayer::FlashSaleService
