/*
 * Plays the ad network's video without showing anything: answers come from public fields, and
 * outcomes reach subscribers only through the three subjects. `Show` just writes the placement to
 * the log, so a test that wants a change or a reward to follow must raise it afterwards, in the
 * order it wants to try. The state and info queries leave no entry in the log.
 */
#pragma once

#include "Framework/Advertising/AdvertisingService/IRewardedVideo.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

#include <map>

namespace Support::Fakes
{

// The ad network's rewarded video as a test plays it: `canShow`, the capped placements and the
// placements' infos are set by the test, which raises the events itself (`Raise…`). Every call is
// logged.
class FakeRewardedVideo final : public Framework::Advertising::AdvertisingService::IRewardedVideo
{
public:
    using EventType = Framework::Advertising::AdvertisingService::RewardedVideoEventType;
    using PlacementInfo = Framework::Advertising::AdvertisingService::PlacementInfo;
    using PlacementState = Framework::Advertising::AdvertisingService::PlacementState;
    using RewardInfo = Framework::Advertising::AdvertisingService::RewardedVideRewardInfo;

    Platform::Rx::Observable<bool> AvailabilityChanged() const override { return availability.AsObservable(); }
    Platform::Rx::Observable<EventType> RewardedVideoChanged() const override { return changes.AsObservable(); }
    Platform::Rx::Observable<RewardInfo> RewardedVideoRewardGot() const override { return rewards.AsObservable(); }
    bool CanShow() const override { return canShow; }
    void Show(const std::string& placement) override { calls.Record("Show", placement); }
    PlacementState GetPlacementState(const std::string& placement) const override
    {
        // The flag stored with the key is not read; being in the map is what makes a placement
        // capped.
        return capped.contains(placement) ? PlacementState::Caped : PlacementState::Available;
    }
    PlacementInfo GetPlacementInfo(const std::string& placement) const override
    {
        const auto found = infos.find(placement);
        // An unknown placement gets a default-built info rather than an error.
        return found == infos.end() ? PlacementInfo{} : found->second;
    }
    void Dispose() override { calls.Record("Dispose"); }

    void Raise(EventType type) { changes.OnNext(type); }
    // `RaiseReward()` delivers 5 "Diamonds" for "Placement"; only the placement can be chosen, so
    // another amount has to go through `rewards.OnNext`. No change event is sent along with it.
    void RaiseReward(const std::string& placement = "Placement") { rewards.OnNext(RewardInfo(placement, "Diamonds", 5)); }

    bool canShow = false;
    std::map<std::string, bool> capped;
    std::map<std::string, PlacementInfo> infos;
    Platform::Rx::Subject<bool> availability;
    Platform::Rx::Subject<EventType> changes;
    Platform::Rx::Subject<RewardInfo> rewards;
    mutable CallLog calls;
};

} // namespace Support::Fakes
