#pragma once

#include <cstdint>
#include <string>

namespace Framework::Advertising::AdvertisingService
{

// The reward the ad network granted for a shown video (the type name is spelled so).
class RewardedVideRewardInfo
{
public:
    RewardedVideRewardInfo(std::string placementName, std::string rewardName, int32_t rewardAmount)
        : _placementName(std::move(placementName)), _rewardName(std::move(rewardName)), _rewardAmount(rewardAmount)
    {
    }

    const std::string& PlacementName() const { return _placementName; }
    const std::string& RewardName() const { return _rewardName; }
    int32_t RewardAmount() const { return _rewardAmount; }

private:
    std::string _placementName;
    std::string _rewardName;
    int32_t _rewardAmount;
};

} // namespace Framework::Advertising::AdvertisingService
