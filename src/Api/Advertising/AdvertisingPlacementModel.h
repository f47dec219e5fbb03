#pragma once

#include "Platform/Text/JsonRecord.h"

#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::Advertising
{

// One configured placement: the ad network's placement name (the ads placement of the ad
// buttons) and the seconds a button waits after one of its videos closed before it offers the
// next.
struct AdvertisingPlacement
{
    std::string PlacementName;
    float Pacing = 0.0f;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("PlacementName", &AdvertisingPlacement::PlacementName),
                       Field("Pacing", &AdvertisingPlacement::Pacing)};
    }
};

// The remote configuration's "advertisingPlacements": every configured placement, names unique.
struct AdvertisingPlacementModel
{
    std::vector<AdvertisingPlacement> Placements;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Placements", &AdvertisingPlacementModel::Placements)};
    }
};

} // namespace Drapo::ApplicationLayer::Advertising
