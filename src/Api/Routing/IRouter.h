#pragma once

#include "Api/Bank/IStorePurchaseService.h"
#include "Api/Checkout/CheckoutModel.h"
#include "Api/DressUp/CheckoutLook.h"
#include "Api/Progress/IProgress.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Drapo::ApplicationLayer::Routing
{

// The screen transitions a screen asks for. Each runs its steps by itself and reports its own
// failures; callers do not catch. Main thread only.
class IRouter
{
public:
    virtual ~IRouter() = default;

    // Leaves the dress-up screen for the home screen; completes when the home screen shows.
    virtual Platform::Task<> ExitToMenu() = 0;
    // Shows the selected challenge's full-description card over the dress-up screen, which stays
    // loaded under it.
    virtual void ExitToDescription() = 0;
    // Shows the currency gains of a granted purchase and applies its events after the player has
    // seen them; completes at once without a reply or its events.
    virtual Platform::Task<> TryShowPurchaseRewards(std::shared_ptr<const Bank::PurchaseResponse> response) = 0;
    virtual void CloseVotingScreen() = 0;
    // Opens the voting screen over the dress-up screen, which stays loaded under it.
    virtual void OpenVotingScreenFromDressup() = 0;
    virtual void CloseStarPassScreen() = 0;
};

// Paying for a look. The progress is a dialog's spinner (dialogs live for the run); the
// transitions turn it on, and the submit at their end turns it off.
class ICheckoutRouter
{
public:
    virtual ~ICheckoutRouter() = default;

    // Buys and renews the look's items with the currencies held, then submits the look (or saves
    // it as the profile look on the profile screen).
    virtual void Spend(IProgress* loader, DressUpServices::CheckoutLook checkoutLook) = 0;
    // Exchanges diamonds for the missing keys and coins first, then spends.
    virtual void Exchange(IProgress* loader, DressUpServices::CheckoutLook checkoutLook) = 0;
    virtual void ShowCheckoutDialog(Checkout::CheckoutModel checkoutModel) = 0;
};

} // namespace Drapo::ApplicationLayer::Routing
