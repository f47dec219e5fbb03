#pragma once

#include "Api/Advertising/AdvertisingPlacementModel.h"
#include "Api/RemoteConfig/IRemoteConfig.h"

namespace Drapo::ApplicationLayer::Advertising
{

// The placements' consumer of the remote configuration ("advertisingPlacements"): the contract
// under which the remote configuration is given the rewarded-video front.
class IAdvertisingRemoteService : public Api::RemoteConfig::IRemoteConfig<AdvertisingPlacementModel>
{
};

} // namespace Drapo::ApplicationLayer::Advertising
