#pragma once

#include <cstdint>
#include <string>

namespace Framework::Advertising::AdvertisingService
{

// What the ad network promises for one placement; no names and amount 0 for a placement it
// does not know.
struct PlacementInfo
{
    std::string RewardName;
    int32_t RewardAmount = 0;
    std::string PlacementName;

    PlacementInfo() = default;
    PlacementInfo(std::string placementName, std::string rewardName, int32_t rewardAmount)
        : RewardName(std::move(rewardName)), RewardAmount(rewardAmount), PlacementName(std::move(placementName))
    {
    }
};

} // namespace Framework::Advertising::AdvertisingService
