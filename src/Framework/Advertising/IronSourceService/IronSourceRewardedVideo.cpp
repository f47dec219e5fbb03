/*
 * Carries the SDK's shared events into three subjects, one each for show progress, availability
 * and rewards, which the accessors expose as observables. The constructor does all the wiring;
 * after that, showing and the queries go straight to the SDK. Disposal cuts the link to the SDK
 * but does not complete the subjects, so subscribers just stop hearing from it.
 */
#include "Framework/Advertising/IronSourceService/IronSourceRewardedVideo.h"

#include "Platform/Sdk/IronSource/IronSource.h"

namespace Framework::Advertising::IronSourceService
{

namespace Sdk = Platform::Sdk::IronSource;
using AdvertisingService::PlacementInfo;
using AdvertisingService::PlacementState;
using AdvertisingService::RewardedVideoEventType;
using AdvertisingService::RewardedVideRewardInfo;

IronSourceRewardedVideo::IronSourceRewardedVideo(std::shared_ptr<Platform::ILogger> logger)
    : _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared())
{
    // The handlers hold the subjects' observers (shared with the subjects), never `this`.
    auto changed = _rewardedVideoChanged.AsObserver();
    auto availability = _availabilityChanged.AsObserver();
    auto rewarded = _rewardedVideoRewardGot.AsObserver();
    // Fixes the event type when the handler is made: `relay(RewardedVideoEventType::Closed)`
    // returns a handler without arguments that sends `Closed` to the progress subject at each
    // call.
    auto relay = [changed](RewardedVideoEventType type) { return [changed, type] { changed->OnNext(type); }; };
    _sdkHandlers.Add(Sdk::IronSourceEvents::onRewardedVideoAdOpenedEvent().Add(relay(RewardedVideoEventType::Opened)));
    _sdkHandlers.Add(Sdk::IronSourceEvents::onRewardedVideoAdClosedEvent().Add(relay(RewardedVideoEventType::Closed)));
    _sdkHandlers.Add(Sdk::IronSourceEvents::onRewardedVideoAdStartedEvent().Add(relay(RewardedVideoEventType::Started)));
    _sdkHandlers.Add(Sdk::IronSourceEvents::onRewardedVideoAdEndedEvent().Add(relay(RewardedVideoEventType::Ended)));
    _sdkHandlers.Add(Sdk::IronSourceEvents::onRewardedVideoAvailabilityChangedEvent().Add(
        [logger = _logger, availability](bool available)
        {
            logger->Log(LogTag, std::string("Rewarded video availability changed to the ") +
                                    (available ? "True" : "False"));
            availability->OnNext(available);
        }));
    // The placement is copied into the format's own reward type, so subscribers do not depend on
    // SDK types.
    _sdkHandlers.Add(Sdk::IronSourceEvents::onRewardedVideoAdRewardedEvent().Add(
        [rewarded](const Sdk::IronSourcePlacement& placement)
        { rewarded->OnNext(RewardedVideRewardInfo(placement.placementName, placement.rewardName, placement.rewardAmount)); }));
    // The error text goes only to the log; subscribers get `ShowFailed` without a cause.
    _sdkHandlers.Add(Sdk::IronSourceEvents::onRewardedVideoAdShowFailedEvent().Add(
        [logger = _logger, changed](const Sdk::IronSourceError& error)
        {
            logger->LogError(LogTag, "IronSource agent complete with error : " + error.description);
            changed->OnNext(RewardedVideoEventType::ShowFailed);
        }));
}

IronSourceRewardedVideo::~IronSourceRewardedVideo()
{
    // Covers an owner that never called `Dispose`; otherwise the SDK's events would keep handlers
    // for an object that is gone.
    _sdkHandlers.Dispose();
}

bool IronSourceRewardedVideo::CanShow() const
{
    return Sdk::IronSource::isRewardedVideoAvailable();
}

void IronSourceRewardedVideo::Show(const std::string& placement)
{
    // An empty name becomes "DefaultRewardedVideo", while "shop" would pass unchanged. The two
    // placement queries below make no such replacement.
    Sdk::IronSource::showRewardedVideo(placement.empty() ? std::string(DefaultRewardedVideoKey) : placement);
}

PlacementState IronSourceRewardedVideo::GetPlacementState(const std::string& placement) const
{
    // `Available` means only that the placement is not capped; whether a video is ready to play is
    // answered by `CanShow`.
    return Sdk::IronSource::isRewardedVideoPlacementCapped(placement) ? PlacementState::Caped
                                                                       : PlacementState::Available;
}

PlacementInfo IronSourceRewardedVideo::GetPlacementInfo(const std::string& placement) const
{
    const auto info = Sdk::IronSource::getPlacementInfo(placement);
    // A placement for which the SDK returns nothing gives a default `PlacementInfo`, not an error.
    if (!info)
        return {};
    return PlacementInfo(info->placementName, info->rewardName, info->rewardAmount);
}

void IronSourceRewardedVideo::Dispose()
{
    _sdkHandlers.Dispose();
}

} // namespace Framework::Advertising::IronSourceService
