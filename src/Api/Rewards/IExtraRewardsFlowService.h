#pragma once

#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Api/Rewards/ExtraRewardsFlowModel.h"

#include <string>

namespace Drapo::Api::Rewards
{

// The pacing of the optional video that reward screens (the voting reward, the daily bonus, the
// submit dialog) offer for extra currency: per placement, only every (`AdsStep` + 1)-th occasion
// with a video available offers it, by the remote configuration's "extraRewardsFlow"; counters
// of flows with `SessionReuse` are kept on the device across runs. Main thread only.
class IExtraRewardsFlowService
    : public RemoteConfig::IRemoteConfig<ApplicationLayer::ExtraRewardsFlow::ExtraRewardsFlowModel>
{
public:
    // Whether this occasion offers the video; advances the placement's counter. False before the
    // configuration is applied.
    virtual bool CanShowAds(const std::string& placement) = 0;
    // Stores the counters (the reward screens call it when they are destroyed).
    virtual void SaveData() = 0;
    // A focus loss stores the counters.
    virtual void OnFocusChanged(bool hasFocus) = 0;
};

} // namespace Drapo::Api::Rewards
