#pragma once

#include "Api/Bank/IStorePurchaseService.h"
#include "Api/Checkout/CheckoutModel.h"
#include "Api/DressUp/CheckoutLook.h"
#include "Api/Progress/ProgressHandle.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserRewardModel.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Framework::Shop
{
class ShopItem;
} // namespace Framework::Shop

namespace Drapo::ApplicationLayer::Routing
{

// The screen transitions a screen asks for. Each runs its steps by itself and reports its own
// failures; callers do not catch. Main thread only.
class IRouter
{
public:
    virtual ~IRouter() = default;

    // Leaves the dress-up screen for the home screen, saving the look; completes when the home
    // screen shows.
    virtual Platform::Task<> ExitToMenu() = 0;
    // Leaves the dress-up screen of a challenge that has ended, without saving the look.
    virtual void ExitToMenuOnChallengeOver() = 0;
    // Opens the dress-up screen for `challenge`, with its full-description card over it.
    virtual void OpenDetailedInfo(std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> challenge) = 0;
    // Shows the selected challenge's full-description card over the dress-up screen, which stays
    // loaded under it.
    virtual void ExitToDescription() = 0;
    virtual void GoToSubmitScreen() = 0;
    // Shows the currency gains of a granted purchase and applies its events after the player has
    // seen them; completes at once without a reply or its events.
    virtual Platform::Task<> TryShowPurchaseRewards(std::shared_ptr<const Bank::PurchaseResponse> response) = 0;
    // As TryShowPurchaseRewards, with the granted clothes and stickers shown too.
    virtual Platform::Task<> TryShowPurchaseOfferRewards(std::shared_ptr<const Bank::PurchaseResponse> response) = 0;
    // Shows the level-up dialog with the level's rewards, claims them on the server and applies
    // them once the player has closed the dialog.
    virtual void ClaimLevelReward(int level,
                                  std::vector<Shared::Models::Rewards::Responses::UserRewardModel> userRewardModels) = 0;
    virtual void CloseVotingScreen() = 0;
    virtual void OpenVotingScreen() = 0;
    // Opens the voting screen over the dress-up screen, which stays loaded under it.
    virtual void OpenVotingScreenFromDressup() = 0;
    virtual void CloseStarPassScreen() = 0;
};

// Sends the dressed look of the selected challenge and walks the player home through what the
// submission brings. The loader is the spinner of the dialog that asked; a loader that is gone
// (its dialog destroyed) is no longer turned on or off. Returns at once.
class ISubmitRouter
{
public:
    virtual ~ISubmitRouter() = default;

    virtual void Submit(ProgressHandle loader) = 0;
};

// Paying for a look or a shop item. The progress is the spinner of the dialog that asked, held so
// that it is not used once its dialog is gone; the transitions turn it on, and the submit at their
// end turns it off.
class ICheckoutRouter
{
public:
    virtual ~ICheckoutRouter() = default;

    // Buys and renews the look's items with the currencies held, then submits the look (or saves
    // it as the profile look on the profile screen).
    virtual void Spend(ProgressHandle loader, DressUpServices::CheckoutLook checkoutLook) = 0;
    // Exchanges diamonds for the missing keys and coins first, then spends.
    virtual void Exchange(ProgressHandle loader, DressUpServices::CheckoutLook checkoutLook) = 0;
    // Buys the item in the shop; `loader` may be empty.
    virtual void Spend(ProgressHandle loader, std::shared_ptr<const Framework::Shop::ShopItem> shopItem) = 0;
    // Exchanges diamonds for `neededCoins` coins first, then buys the item; `loader` may be empty.
    virtual void Exchange(ProgressHandle loader, std::shared_ptr<const Framework::Shop::ShopItem> shopItem,
                          int neededCoins) = 0;
    virtual void ShowCheckoutDialog(Checkout::CheckoutModel checkoutModel) = 0;
};

// Turns the rewarded-video credit into currency on the server and shows the gifts.
class IAdvertisingRouter
{
public:
    virtual ~IAdvertisingRouter() = default;

    // Completes at once without credit; fails with the server's failure.
    virtual Platform::Task<> AdvertisingExchange(std::string placement, std::string partner) = 0;
};

} // namespace Drapo::ApplicationLayer::Routing
