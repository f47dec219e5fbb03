#pragma once

#include "Platform/Text/EnumTraits.h"

#include <cstdint>

namespace Drapo::Api::Bank
{

// Where free currency came from (sent lower-cased with its analytics event).
enum class FreeOfferType : std::int32_t
{
    Video = 0,
    Offer = 1,
};

constexpr auto EnumMembers(FreeOfferType)
{
    using enum FreeOfferType;
    return Platform::Text::Enumeration<FreeOfferType>({
        {Video, "Video"},
        {Offer, "Offer"},
    });
}

} // namespace Drapo::Api::Bank
