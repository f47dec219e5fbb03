#pragma once

#include "Api/Advertising/PlacementInfo.h"
#include "Api/Advertising/PlacementState.h"
#include "Api/Advertising/RewardedVideoEventType.h"
#include "Platform/Rx/Observable.h"

#include <string>

namespace Drapo::ApplicationLayer::Advertising
{

// A life-cycle event of the video being shown, with the ads placement of the `ShowAd` that asked
// for it: every event is attributed to the last `ShowAd`, and listeners keep the events of their
// own placement.
struct RewardedVideoChange
{
    Framework::Advertising::AdvertisingService::RewardedVideoEventType Type =
        Framework::Advertising::AdvertisingService::RewardedVideoEventType::None;
    std::string AdsPlacement;
};

// The one rewarded-video front of the screens: availability, the placements' caps, pacing and
// promised rewards, and showing a video. A shown video that both closed and rewarded starts the
// exchange of the earned credit into game currency; the screens only show and listen. Main
// thread only; the events are raised synchronously as the ad network reports.
class IAdvertisingProvider
{
public:
    virtual ~IAdvertisingProvider() = default;

    // A video is loaded, or no longer.
    virtual Platform::Rx::Observable<bool> AvailabilityChanged() const = 0;
    virtual Platform::Rx::Observable<RewardedVideoChange> RewardedVideoChanged() const = 0;
    // A video is loaded and can be shown now.
    virtual bool CanShowAdvertising() const = 0;
    virtual Framework::Advertising::AdvertisingService::PlacementState
    GetPlacementState(const std::string& placement) const = 0;
    // The configured seconds between two videos of a button of the placement; 0 when the
    // placement is not configured.
    virtual float GetPlacementPacing(const std::string& placement) const = 0;
    virtual Framework::Advertising::AdvertisingService::PlacementInfo
    GetPlacementInfo(const std::string& placement) const = 0;
    // Remembers the three texts for the events and the exchange, then shows the video of
    // `adsPlacement`.
    virtual void ShowAd(const std::string& adsPlacement, const std::string& analyticPlacement,
                        const std::string& partner) = 0;
};

} // namespace Drapo::ApplicationLayer::Advertising
