#pragma once

#include "Framework/Advertising/AdvertisingService/IRewardedVideo.h"
#include "Platform/Core/Logger.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/Subject.h"

#include <memory>

namespace Framework::Advertising::IronSourceService
{

// The rewarded video over the mediation SDK: the SDK's seven rewarded-video events become this
// format's events, and availability and capping are asked of the SDK each time (nothing is kept
// here). A show the SDK fails is logged as an error and raised as `ShowFailed`, so that the
// screen that asked can give its place back; no close and no reward follow it. Handlers are
// added on construction and removed at disposal. Main thread only.
class IronSourceRewardedVideo final : public AdvertisingService::IRewardedVideo
{
public:
    static constexpr const char* DefaultRewardedVideoKey = "DefaultRewardedVideo";
    static constexpr const char* LogTag = "IronSourceRewardedVideo";

    explicit IronSourceRewardedVideo(std::shared_ptr<Platform::ILogger> logger);
    ~IronSourceRewardedVideo() override;

    Platform::Rx::Observable<bool> AvailabilityChanged() const override { return _availabilityChanged.AsObservable(); }
    Platform::Rx::Observable<AdvertisingService::RewardedVideoEventType> RewardedVideoChanged() const override
    {
        return _rewardedVideoChanged.AsObservable();
    }
    Platform::Rx::Observable<AdvertisingService::RewardedVideRewardInfo> RewardedVideoRewardGot() const override
    {
        return _rewardedVideoRewardGot.AsObservable();
    }

    bool CanShow() const override;
    // An empty placement shows the network's default one.
    void Show(const std::string& placement) override;
    AdvertisingService::PlacementState GetPlacementState(const std::string& placement) const override;
    AdvertisingService::PlacementInfo GetPlacementInfo(const std::string& placement) const override;
    void Dispose() override;

private:
    Platform::Rx::Subject<bool> _availabilityChanged;
    Platform::Rx::Subject<AdvertisingService::RewardedVideoEventType> _rewardedVideoChanged;
    Platform::Rx::Subject<AdvertisingService::RewardedVideRewardInfo> _rewardedVideoRewardGot;
    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Rx::CompositeDisposable _sdkHandlers;
};

} // namespace Framework::Advertising::IronSourceService
