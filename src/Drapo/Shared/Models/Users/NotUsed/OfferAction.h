#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Users::NotUsed
{

enum class OfferAction : int32_t
{
    Approved = 0,
    Cancelled = 1,
    Failed = 2,
};

constexpr auto EnumMembers(OfferAction)
{
    using enum OfferAction;
    return Platform::Text::Enumeration<OfferAction>({
        {Approved, "Approved"},
        {Cancelled, "Cancelled"},
        {Failed, "Failed"},
    });
}

} // namespace Drapo::Shared::Models::Users::NotUsed
