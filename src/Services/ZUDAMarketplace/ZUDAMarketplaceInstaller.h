#pragma once

#include "Framework/Configs/BuildSettings.h"
#include "Platform/DI/DiContainer.h"

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

class ZUDAMarketplaceInstaller
{
public:
    // Binds, one each for the whole run by its contracts and its own type: the credential read
    // from `settings`, the exchange, the currency service, the remote configuration, the link,
    // the life cycle, the analytics and the service; then every `IGCOWMarketplaceService` asked
    // for is the switch over the service (the bank's close listeners reach the service itself).
    static Platform::DI::DiContainer& BindZUDAMarketplace(Platform::DI::DiContainer& container,
                                                         const ::Framework::Configs::BuildSettings& settings);
};

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
