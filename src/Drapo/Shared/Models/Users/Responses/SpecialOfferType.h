/*
 * Defines the offer layouts and pairs each with its text name.
 */
#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Users::Responses
{

// The layout of an offer.
enum class SpecialOfferType : int32_t
{
    // Zero is also the value from which ViewType in SpecialOfferViewResponse starts.
    SpecialOffer = 0,
    BundleOffer = 1,
};

// The parameter is unnamed because only its type counts: it lets the overload be picked for this
// enum. A new enumerator needs a pair in the list too.
constexpr auto EnumMembers(SpecialOfferType)
{
    using enum SpecialOfferType;
    return Platform::Text::Enumeration<SpecialOfferType>({
        {SpecialOffer, "SpecialOffer"},
        {BundleOffer, "BundleOffer"},
    });
}

} // namespace Drapo::Shared::Models::Users::Responses
