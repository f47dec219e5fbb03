#pragma once

namespace Drapo::Api::Bank
{

// The web-offer marketplace. Main thread only.
class IGCOWMarketplaceService
{
public:
    virtual ~IGCOWMarketplaceService() = default;

    // Reads and clears the stored reminder "ZUDAExchangeOnBoot" (an exchange left pending by a
    // reboot from the bank); false without reading while the marketplace is switched off.
    virtual bool ShouldShowOnBoot() = 0;
};

} // namespace Drapo::Api::Bank
