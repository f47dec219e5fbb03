#pragma once

#include "Api/Routing/IRouter.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <memory>
#include <string>
#include <vector>

namespace CheckoutFakes
{

// The two routers the checkout dialog drives, writing what they were asked into one list: the
// voting screen, the rewards of a bought pack (open until `rewardsShown` completes), and the
// look's spending or exchange with the progress it was given.
class FakeCheckoutRouters final : public Drapo::ApplicationLayer::Routing::IRouter,
                                  public Drapo::ApplicationLayer::Routing::ICheckoutRouter
{
public:
    using IProgress = Drapo::ApplicationLayer::IProgress;
    using ProgressHandle = Drapo::ApplicationLayer::ProgressHandle;
    using CheckoutLook = Drapo::ApplicationLayer::DressUpServices::CheckoutLook;
    using PurchaseResponse = Drapo::ApplicationLayer::Bank::PurchaseResponse;

    void OpenVotingScreenFromDressup() override { calls.push_back("voting"); }
    Platform::Task<> TryShowPurchaseRewards(std::shared_ptr<const PurchaseResponse>) override
    {
        calls.push_back("rewards");
        return rewardsShown.Task();
    }
    void Spend(ProgressHandle loader, CheckoutLook) override { Paid(loader, "spend"); }
    void Exchange(ProgressHandle loader, CheckoutLook) override { Paid(loader, "exchange"); }

    Platform::Task<> ExitToMenu() override { return Platform::Task<>::CompletedTask(); }
    void ExitToMenuOnChallengeOver() override {}
    void OpenDetailedInfo(std::shared_ptr<const Drapo::Shared::Models::Rewards::Responses::ChallengeModel>) override {}
    void ExitToDescription() override {}
    void GoToSubmitScreen() override {}
    Platform::Task<> TryShowPurchaseOfferRewards(std::shared_ptr<const PurchaseResponse>) override
    {
        return Platform::Task<>::CompletedTask();
    }
    void ClaimLevelReward(int, std::vector<Drapo::Shared::Models::Rewards::Responses::UserRewardModel>) override {}
    void CloseVotingScreen() override {}
    void OpenVotingScreen() override {}
    void CloseStarPassScreen() override {}
    void Spend(ProgressHandle, std::shared_ptr<const Framework::Shop::ShopItem>) override {}
    void Exchange(ProgressHandle, std::shared_ptr<const Framework::Shop::ShopItem>, int) override {}
    void ShowCheckoutDialog(Drapo::ApplicationLayer::Checkout::CheckoutModel) override {}

    std::vector<std::string> calls;
    ProgressHandle lastProgress;
    Platform::TaskCompletionSource<> rewardsShown;

private:
    void Paid(ProgressHandle loader, const std::string& what)
    {
        calls.push_back(loader ? what : what + ", no loader");
        lastProgress = loader;
    }
};

} // namespace CheckoutFakes
