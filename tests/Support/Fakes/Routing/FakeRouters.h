/*
 * Records requests for navigation, checkout, submitting, profiles and advertising instead of
 * acting on them. Each fake owns its `CallLog` and writes the entry before it runs a test's
 * callback, so the log already shows a call whose task is still pending. The checkout and submit
 * fakes also keep the progress handle they were given, so a test can reach it after the call has
 * returned.
 */
#pragma once

// The screen transitions a screen asks for, logged and not run: each completes at once unless
// the test hands a task through its `on…` answer. The three routers log apart; `CallLog::Journal`
// puts them in one order.

#include "Api/Routing/IProfileRouter.h"
#include "Api/Routing/IRouter.h"
#include "Framework/Shop/ShopItem.h"
#include "Support/Fakes/CallLog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Support::Fakes
{

// Calls that return a task can be held open through their callbacks; the void ones return as soon
// as they are recorded.
class FakeRouter : public Drapo::ApplicationLayer::Routing::IRouter
{
public:
    using ChallengeModel = Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
    using PurchaseResponse = Drapo::ApplicationLayer::Bank::PurchaseResponse;
    using UserRewardModel = Drapo::Shared::Models::Rewards::Responses::UserRewardModel;

    Platform::Task<> ExitToMenu() override
    {
        calls.Record("ExitToMenu");
        // An empty `std::function` throws when invoked, so the callback is tested first and an
        // unset one means a completed task.
        return onExitToMenu ? onExitToMenu() : Platform::Task<>::CompletedTask();
    }
    void ExitToMenuOnChallengeOver() override { calls.Record("ExitToMenuOnChallengeOver"); }
    void OpenDetailedInfo(std::shared_ptr<const ChallengeModel> challenge) override
    {
        calls.Record("OpenDetailedInfo", challenge);
    }
    void ExitToDescription() override { calls.Record("ExitToDescription"); }
    void GoToSubmitScreen() override { calls.Record("GoToSubmitScreen"); }
    Platform::Task<> TryShowPurchaseRewards(std::shared_ptr<const PurchaseResponse> response) override
    {
        // Recorded before `response` is moved into the callback; after the move the pointer would
        // be null and the log would lose it.
        calls.Record("TryShowPurchaseRewards", response);
        return onTryShowPurchaseRewards ? onTryShowPurchaseRewards(std::move(response))
                                        : Platform::Task<>::CompletedTask();
    }
    Platform::Task<> TryShowPurchaseOfferRewards(std::shared_ptr<const PurchaseResponse> response) override
    {
        calls.Record("TryShowPurchaseOfferRewards", response);
        // Offers have a callback of their own, so a test can hold this task open while
        // `TryShowPurchaseRewards` still completes at once, or the reverse.
        return onTryShowPurchaseOfferRewards ? onTryShowPurchaseOfferRewards(std::move(response))
                                             : Platform::Task<>::CompletedTask();
    }
    void ClaimLevelReward(int level, std::vector<UserRewardModel> rewards) override
    {
        // The count is taken before the list is moved into `claimedRewards`: three rewards for
        // level 5 are recorded as 5 and 3, and an empty list as 0.
        calls.Record("ClaimLevelReward", level, static_cast<int>(rewards.size()));
        claimedRewards.push_back(std::move(rewards));
    }
    void CloseVotingScreen() override { calls.Record("CloseVotingScreen"); }
    void OpenVotingScreen() override { calls.Record("OpenVotingScreen"); }
    void OpenVotingScreenFromDressup() override { calls.Record("OpenVotingScreenFromDressup"); }
    void CloseStarPassScreen() override { calls.Record("CloseStarPassScreen"); }

    // These callbacks run on every call, so one that returns the same pending task makes all its
    // callers wait for that task.
    std::function<Platform::Task<>()> onExitToMenu;
    std::function<Platform::Task<>(std::shared_ptr<const PurchaseResponse>)> onTryShowPurchaseRewards;
    std::function<Platform::Task<>(std::shared_ptr<const PurchaseResponse>)> onTryShowPurchaseOfferRewards;
    // The rewards of each `ClaimLevelReward`, in order.
    std::vector<std::vector<UserRewardModel>> claimedRewards;
    CallLog calls;
};

// Paying: a look is logged with its progress ("set" or "null") as "Spend(set, look)", a shop item
// with its value as "Spend(null, 40)".
class FakeCheckoutRouter : public Drapo::ApplicationLayer::Routing::ICheckoutRouter
{
public:
    using ProgressHandle = Drapo::ApplicationLayer::ProgressHandle;
    using CheckoutLook = Drapo::ApplicationLayer::DressUpServices::CheckoutLook;
    using ShopItem = Framework::Shop::ShopItem;

    void Spend(ProgressHandle loader, CheckoutLook) override
    {
        // The look's content is not recorded: the fixed word "look" takes its place and tells this
        // overload from the shop item's, which records a number.
        calls.Record("Spend", loader.Get(), std::string("look"));
        // `Exchange` and both item overloads write the same field, so a later call replaces this
        // handle; a test that needs an earlier one must copy it in between.
        lastProgress = loader;
    }
    void Exchange(ProgressHandle loader, CheckoutLook) override
    {
        calls.Record("Exchange", loader.Get(), std::string("look"));
        lastProgress = loader;
    }
    void Spend(ProgressHandle loader, std::shared_ptr<const ShopItem> item) override
    {
        // A null item is recorded as 0 instead of being dereferenced, so in the log it looks the
        // same as an item whose value is 0.
        calls.Record("Spend", loader.Get(), item ? item->Value() : 0);
        lastProgress = loader;
    }
    void Exchange(ProgressHandle loader, std::shared_ptr<const ShopItem> item, int neededCoins) override
    {
        // The item's value comes before the coins: a value of 40 with 15 coins needed is recorded
        // as the progress, 40, 15.
        calls.Record("Exchange", loader.Get(), item ? item->Value() : 0, neededCoins);
        lastProgress = loader;
    }
    // Logged with the model's kind.
    void ShowCheckoutDialog(Drapo::ApplicationLayer::Checkout::CheckoutModel model) override
    {
        // The enum is cast to its number, so reordering the kinds changes the logged text. No
        // progress comes with this call, and `lastProgress` stays as it was.
        calls.Record("ShowCheckoutDialog", static_cast<int>(model.CheckoutType));
    }

    // The progress of the last spending or exchange.
    ProgressHandle lastProgress;
    CallLog calls;
};

// Submitting the look: logged with its progress ("set" or "null") as "Submit(set)".
class FakeSubmitRouter : public Drapo::ApplicationLayer::Routing::ISubmitRouter
{
public:
    void Submit(Drapo::ApplicationLayer::ProgressHandle loader) override
    {
        calls.Record("Submit", loader.Get());
        // Overwritten by each `Submit`, so it holds the handle of the latest one.
        lastProgress = loader;
    }

    Drapo::ApplicationLayer::ProgressHandle lastProgress;
    CallLog calls;
};

// Profile requests leave nothing but log entries: `UpdateName` and `SaveProfile` record their
// progress but, unlike the checkout and submit fakes, do not keep the handle.
class FakeProfileRouter : public Drapo::ApplicationLayer::Routing::IProfileRouter
{
public:
    using ProgressHandle = Drapo::ApplicationLayer::ProgressHandle;

    void GoToProfile(int profileId) override { calls.Record("GoToProfile", profileId); }
    void CloseProfileScreen(bool showHistory) override { calls.Record("CloseProfileScreen", showHistory); }
    void UpdateName(ProgressHandle progress, std::string name) override
    {
        calls.Record("UpdateName", progress.Get(), name);
    }
    void SaveProfile(ProgressHandle progress) override { calls.Record("SaveProfile", progress.Get()); }

    CallLog calls;
};

// The rewarded-video exchange: logged with its placement and partner; completes at once
// unless `onAdvertisingExchange` hands a task.
class FakeAdvertisingRouter : public Drapo::ApplicationLayer::Routing::IAdvertisingRouter
{
public:
    Platform::Task<> AdvertisingExchange(std::string placement, std::string partner) override
    {
        calls.Record("AdvertisingExchange", placement, partner);
        // The callback gets no arguments, so one that must answer differently by placement or
        // partner has to find them in the log, where they already stand.
        return onAdvertisingExchange ? onAdvertisingExchange() : Platform::Task<>::CompletedTask();
    }

    std::function<Platform::Task<>()> onAdvertisingExchange;
    CallLog calls;
};

} // namespace Support::Fakes
