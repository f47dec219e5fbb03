#pragma once

#include "Api/Advertising/RewardedVideoEventType.h"
#include "Framework/Advertising/AdvertisingService/IAdvertising.h"
#include "Framework/Advertising/AdvertisingService/RewardedVideRewardInfo.h"
#include "Platform/Rx/Observable.h"

namespace Framework::Advertising::AdvertisingService
{

// The rewarded-video format: its availability, the life-cycle events of the video shown and the
// reward granted, which may come before or after the close. Raised on the main thread as the
// network reports.
class IRewardedVideo : public IAdvertising
{
public:
    virtual Platform::Rx::Observable<bool> AvailabilityChanged() const = 0;
    virtual Platform::Rx::Observable<RewardedVideoEventType> RewardedVideoChanged() const = 0;
    virtual Platform::Rx::Observable<RewardedVideRewardInfo> RewardedVideoRewardGot() const = 0;
};

} // namespace Framework::Advertising::AdvertisingService
