#pragma once

#include "Api/Advertising/IAdvertisingProvider.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

namespace Framework::Advertising::AdvertisingService::NullObjects
{

// The rewarded-video front of a build without an ad network: no video, every placement capped,
// no pacing, no reward; a show does nothing and no event is ever raised.
class NullAdvertisingProvider final : public Drapo::ApplicationLayer::Advertising::IAdvertisingProvider
{
public:
    using Interfaces = Platform::DI::Interfaces<Drapo::ApplicationLayer::Advertising::IAdvertisingProvider>;
    using Inject = Platform::DI::Constructor<>;

    Platform::Rx::Observable<bool> AvailabilityChanged() const override { return _availability.AsObservable(); }
    Platform::Rx::Observable<Drapo::ApplicationLayer::Advertising::RewardedVideoChange>
    RewardedVideoChanged() const override
    {
        return _changes.AsObservable();
    }
    bool CanShowAdvertising() const override { return false; }
    PlacementState GetPlacementState(const std::string&) const override { return PlacementState::Caped; }
    float GetPlacementPacing(const std::string&) const override { return 0.0f; }
    PlacementInfo GetPlacementInfo(const std::string&) const override { return {}; }
    void ShowAd(const std::string&, const std::string&, const std::string&) override {}

private:
    // Never raised.
    Platform::Rx::Subject<bool> _availability;
    Platform::Rx::Subject<Drapo::ApplicationLayer::Advertising::RewardedVideoChange> _changes;
};

} // namespace Framework::Advertising::AdvertisingService::NullObjects
