#pragma once

#include "Platform/Text/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::ExtraRewardsFlow
{

// One placement's pacing of the optional video of reward screens. In the configuration `AdsStep`
// is the number of occasions skipped between two offers (-1: never offer); in a stored counter
// it is the occasions skipped since the last offer. `SessionReuse`: the counter survives a
// restart of the game. `OfferAds`: the placement offers videos at all.
struct ExtraRewardFlow
{
    std::string Placement;
    int32_t AdsStep = 0;
    bool SessionReuse = false;
    bool OfferAds = false;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Placement", &ExtraRewardFlow::Placement), Field("AdsStep", &ExtraRewardFlow::AdsStep),
                       Field("SessionReuse", &ExtraRewardFlow::SessionReuse),
                       Field("OfferAds", &ExtraRewardFlow::OfferAds)};
    }
};

// The remote configuration's "extraRewardsFlow": a flow per placement, names unique; the flow
// "Common" stands for every placement without one of its own.
struct ExtraRewardsFlowModel
{
    std::vector<ExtraRewardFlow> RewardsFlow;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("RewardsFlow", &ExtraRewardsFlowModel::RewardsFlow)};
    }
};

} // namespace Drapo::ApplicationLayer::ExtraRewardsFlow
