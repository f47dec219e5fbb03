/*
 * Gives code one spelling of each clothes category name, as compile-time constants that need no
 * instance. The constants follow the order of the numbers in `CategoryType`, from Dresses at 1 to
 * Underwear at 16.
 */
#pragma once

#include <string_view>

namespace Drapo::Shared::Models::Looks::NotTransferred
{

// The fixed names of the clothes categories, compared with `CategoryModel.DefaultName`.
struct Categories
{
    // The views point at string literals, which live as long as the program. Comparing
    // `string_view` values is exact, so "dresses" does not equal this name.
    static constexpr std::string_view Dresses = "Dresses";
    static constexpr std::string_view Jumpsuits = "Jumpsuits";
    static constexpr std::string_view Tops = "Tops";
    static constexpr std::string_view Pants = "Pants";
    static constexpr std::string_view Shorts = "Shorts";
    static constexpr std::string_view Skirts = "Skirts";
    static constexpr std::string_view Shoes = "Shoes";
    static constexpr std::string_view Bags = "Bags";
    static constexpr std::string_view Sweaters = "Sweaters";
    static constexpr std::string_view Jackets = "Jackets";
    static constexpr std::string_view Overcoats = "Overcoats";
    static constexpr std::string_view Accessories = "Accessories";
    static constexpr std::string_view Legwear = "Legwear";
    static constexpr std::string_view Jewelry = "Jewelry";
    static constexpr std::string_view Swim = "Swim";
    static constexpr std::string_view Underwear = "Underwear";
};

} // namespace Drapo::Shared::Models::Looks::NotTransferred
