/*
 * Lets a test script the advertising front's answers and see what was asked of it. Queries read
 * the public fields at the moment of the call, so a change made mid-test shows in the next answer.
 * Setting a field raises no event: code that listens hears of a change only when the test pushes a
 * value into the matching subject.
 */
#pragma once

#include "Api/Advertising/IAdvertisingProvider.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

#include <map>

namespace Support::Fakes
{

// The rewarded-video front as a test sets it: `canShow`, the capped placements, the pacings and
// the infos; the test raises the events (`availability`, `changes`). Shows are logged with
// their three texts.
class FakeAdvertisingProvider final : public Drapo::ApplicationLayer::Advertising::IAdvertisingProvider
{
public:
    using PlacementInfo = Framework::Advertising::AdvertisingService::PlacementInfo;
    using PlacementState = Framework::Advertising::AdvertisingService::PlacementState;
    using Change = Drapo::ApplicationLayer::Advertising::RewardedVideoChange;

    Platform::Rx::Observable<bool> AvailabilityChanged() const override { return availability.AsObservable(); }
    Platform::Rx::Observable<Change> RewardedVideoChanged() const override { return changes.AsObservable(); }
    bool CanShowAdvertising() const override
    {
        calls.Record("CanShowAdvertising");
        return canShow;
    }
    PlacementState GetPlacementState(const std::string& placement) const override
    {
        // Only the presence of the key counts: `capped["a"] = false` still makes "a" capped, and
        // erasing the entry makes it available again.
        return capped.contains(placement) ? PlacementState::Caped : PlacementState::Available;
    }
    float GetPlacementPacing(const std::string& placement) const override
    {
        const auto found = pacing.find(placement);
        // A placement without an entry has a pacing of 0. `find` is used because `operator[]`
        // would insert, which a const method cannot do.
        return found == pacing.end() ? 0.0f : found->second;
    }
    PlacementInfo GetPlacementInfo(const std::string& placement) const override
    {
        const auto found = infos.find(placement);
        return found == infos.end() ? PlacementInfo{} : found->second;
    }
    void ShowAd(const std::string& adsPlacement, const std::string& analyticPlacement,
                const std::string& partner) override
    {
        calls.Record("ShowAd", adsPlacement, analyticPlacement, partner);
    }

    bool canShow = false;
    std::map<std::string, bool> capped;
    std::map<std::string, float> pacing;
    std::map<std::string, PlacementInfo> infos;
    Platform::Rx::Subject<bool> availability;
    Platform::Rx::Subject<Change> changes;
    // Mutable because the const `CanShowAdvertising` records too.
    mutable CallLog calls;
};

} // namespace Support::Fakes
