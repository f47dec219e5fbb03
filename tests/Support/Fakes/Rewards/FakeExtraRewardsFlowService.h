#pragma once

#include "Api/Rewards/IExtraRewardsFlowService.h"
#include "Support/Fakes/CallLog.h"

#include <string>

namespace Support::Fakes
{

// The video pacing of reward screens: `CanShowAds` answers `canShowAds` for every placement.
// Calls are logged: "CanShowAds(placement)", "SaveData()", "OnFocusChanged(flag)",
// "UpdateModel()".
class FakeExtraRewardsFlowService : public Drapo::Api::Rewards::IExtraRewardsFlowService
{
public:
    std::string RemoteConfigKey() const override { return "extraRewardsFlow"; }
    void UpdateModel(const Drapo::ApplicationLayer::ExtraRewardsFlow::ExtraRewardsFlowModel&) override
    {
        calls.Record("UpdateModel");
    }
    bool CanShowAds(const std::string& placement) override
    {
        calls.Record("CanShowAds", placement);
        return canShowAds;
    }
    void SaveData() override { calls.Record("SaveData"); }
    void OnFocusChanged(bool hasFocus) override { calls.Record("OnFocusChanged", hasFocus); }

    bool canShowAds = false;
    CallLog calls;
};

} // namespace Support::Fakes
