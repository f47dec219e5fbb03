#pragma once

#include "Platform/Text/EnumTraits.h"

#include <cstdint>

namespace Drapo::Api::RateUs
{

// Where the rate-us prompt opens (the name is sent with its analytics event).
enum class RateUsPlacementType : std::int32_t
{
    OnClaimReward = 0,
    OnFirstPlace = 1,
    OnLevelUp = 2,
    OnAppStart = 3,
    OnSubmitLook = 4,
};

constexpr auto EnumMembers(RateUsPlacementType)
{
    using enum RateUsPlacementType;
    return Platform::Text::Enumeration<RateUsPlacementType>({
        {OnClaimReward, "OnClaimReward"},
        {OnFirstPlace, "OnFirstPlace"},
        {OnLevelUp, "OnLevelUp"},
        {OnAppStart, "OnAppStart"},
        {OnSubmitLook, "OnSubmitLook"},
    });
}

} // namespace Drapo::Api::RateUs
