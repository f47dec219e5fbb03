#pragma once

#include <cstdint>

namespace Framework::Advertising::AdvertisingService
{

// Whether a placement has reached the ad network's cap (the member is spelled so).
enum class PlacementState : int32_t
{
    Available = 0,
    Caped = 1,
};

} // namespace Framework::Advertising::AdvertisingService
