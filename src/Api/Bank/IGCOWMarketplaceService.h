#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Api::Bank
{

// The web-offer marketplace: its button's eligibility, the signed link, the exchange when the
// player comes back and the reward it brings. Main thread only.
class IGCOWMarketplaceService
{
public:
    virtual ~IGCOWMarketplaceService() = default;

    // Whether the marketplace button may be shown.
    virtual bool EnableBankButton() const = 0;
    // After the start-up data has arrived.
    virtual void Initialize() = 0;
    // On reboot.
    virtual void Cleanup() = 0;
    // The start-up step: exchanges and shows credit earned while the game was closed.
    virtual Platform::Task<> TryShowOnBootAsync() = 0;
    // Opens the signed link in the desktop's browser.
    virtual void OpenMarketplace() = 0;
    // The application gained or lost the focus.
    virtual void FocusChange(bool onFocus) = 0;
    // Reads and clears the stored reminder "ZUDAExchangeOnBoot" (an exchange left pending by a
    // reboot from the bank); false without reading while the marketplace is switched off.
    virtual bool ShouldShowOnBoot() = 0;
};

} // namespace Drapo::Api::Bank
