#pragma once

#include <cstdint>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// The two sections of a list with a header: what the player owns, first, then the shop.
enum class CategoryType : int32_t
{
    Owned = 0,
    Available = 1,
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
