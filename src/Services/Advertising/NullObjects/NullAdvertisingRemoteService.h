#pragma once

#include "Api/Advertising/IAdvertisingRemoteService.h"
#include "Platform/DI/Injection.h"

namespace Drapo::ApplicationLayer::Advertising::NullObjects
{

// The placements' configuration consumer of a build without an ad network: it takes the key and
// keeps nothing.
class NullAdvertisingRemoteService final : public IAdvertisingRemoteService
{
public:
    using Interfaces = Platform::DI::Interfaces<IAdvertisingRemoteService>;
    using Inject = Platform::DI::Constructor<>;

    std::string RemoteConfigKey() const override { return "advertisingPlacements"; }
    void UpdateModel(const AdvertisingPlacementModel&) override {}
};

} // namespace Drapo::ApplicationLayer::Advertising::NullObjects
