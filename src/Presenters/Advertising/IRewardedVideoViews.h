#pragma once

#include "Api/Advertising/RewardedVideoEventType.h"
#include "Presenters/Advertising/AdsPlacementInfo.h"
#include "Presenters/Advertising/RewardedVideoStateType.h"

#include <string>

namespace Drapo::PresentationLayer::Presenters::Advertising
{

// A view that offers a rewarded video of its placement.
class IBaseRewardedVideoView
{
public:
    virtual ~IBaseRewardedVideoView() = default;
    virtual const AdsPlacementInfo& PlacementInfo() const = 0;
    virtual void ChangeViewState(RewardedVideoStateType state) = 0;
};

// The card of the reward screens: told of every life-cycle event of its placement's video.
class IRewardedVideoWithCardView : public virtual IBaseRewardedVideoView
{
public:
    virtual void AdsStateChanged(::Framework::Advertising::AdvertisingService::RewardedVideoEventType type) = 0;
};

// A button that waits the placement's pacing after each video, with the time left as text.
class IRewardedVideoWithDelayView : public virtual IBaseRewardedVideoView
{
public:
    virtual void Tick(const std::string& formattedTime) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::Advertising
