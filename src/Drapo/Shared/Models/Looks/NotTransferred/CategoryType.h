/*
 * Numbers the clothes categories and ties each number to its text name for the enum support in
 * `EnumTraits.h`. The names are spelled as in `Categories`, so a category such as Tops is 3 here
 * and "Tops" there.
 */
#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Looks::NotTransferred
{

// The fixed identifiers of the clothes categories, compared with `CategoryModel.Id` and
// `ShortClothesModel.CategoryId`; `Categories` holds the matching fixed names. Client-side only.
enum class CategoryType : int32_t
{
    // Numbering starts at 1, so a zero-initialised value equals none of the categories.
    Dresses = 1,
    Jumpsuits = 2,
    Tops = 3,
    Pants = 4,
    Shorts = 5,
    Skirts = 6,
    Shoes = 7,
    Bags = 8,
    Sweaters = 9,
    Jackets = 10,
    Overcoats = 11,
    Accessories = 12,
    Legwear = 13,
    Jewelry = 14,
    Swim = 15,
    Underwear = 16,
};

// The unnamed parameter carries no data; its type alone selects this overload.
constexpr auto EnumMembers(CategoryType)
{
    using enum CategoryType;
    // A category added to the enum needs its own pair here, or the table has no name for it.
    return Platform::Text::Enumeration<CategoryType>({
        {Dresses, "Dresses"},
        {Jumpsuits, "Jumpsuits"},
        {Tops, "Tops"},
        {Pants, "Pants"},
        {Shorts, "Shorts"},
        {Skirts, "Skirts"},
        {Shoes, "Shoes"},
        {Bags, "Bags"},
        {Sweaters, "Sweaters"},
        {Jackets, "Jackets"},
        {Overcoats, "Overcoats"},
        {Accessories, "Accessories"},
        {Legwear, "Legwear"},
        {Jewelry, "Jewelry"},
        {Swim, "Swim"},
        {Underwear, "Underwear"},
    });
}

} // namespace Drapo::Shared::Models::Looks::NotTransferred
