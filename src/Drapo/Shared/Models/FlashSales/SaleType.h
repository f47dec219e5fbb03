#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::FlashSales
{

// The kind of items a flash sale discounts.
enum class SaleType : int32_t
{
    Clothes = 0,
    Hairs = 1,
    Tattoos = 2,
};

constexpr auto EnumMembers(SaleType)
{
    using enum SaleType;
    return Platform::Text::Enumeration<SaleType>({
        {Clothes, "Clothes"},
        {Hairs, "Hairs"},
        {Tattoos, "Tattoos"},
    });
}

} // namespace Drapo::Shared::Models::FlashSales
