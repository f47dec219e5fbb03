#pragma once

#include "Drapo/Shared/Models/FlashSales/SaleType.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"
#include "Platform/Text/OrderedMap.h"

namespace Drapo::Shared::Models::FlashSales
{

// One flash sale: between its two dates, each item of `DiscountedItems` (identifier to price)
// costs its discounted price.
struct FlashSaleModel final
{
    Platform::DateTimeOffset StartDate;
    Platform::DateTimeOffset EndDate;
    FlashSales::SaleType SaleType = FlashSales::SaleType::Clothes;
    Platform::Nullable<Platform::Text::OrderedMap<int, int>> DiscountedItems = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("StartDate", &FlashSaleModel::StartDate),
            Field("EndDate", &FlashSaleModel::EndDate),
            Field("SaleType", &FlashSaleModel::SaleType),
            Field("DiscountedItems", &FlashSaleModel::DiscountedItems),
        };
    }
};

} // namespace Drapo::Shared::Models::FlashSales
