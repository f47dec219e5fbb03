/*
 * Takes the commands of five routing contracts in one object and moves to no screen. Commands
 * without a result just note their name, while awaited ones go through Done() and return a
 * completed task, so the calling flow goes on as if the transition had ended. No method keeps its
 * arguments or calls back into a progress object it is given.
 */
#pragma once

#include "Api/Routing/IProfileRouter.h"
#include "Api/Routing/IRouter.h"
#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Platform/Core/IDisposable.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the screen transitions until the router is built: no transition runs.
class RouterPlaceholder final : public Placeholder,
                                public ApplicationLayer::Routing::IRouter,
                                public ApplicationLayer::Routing::ISubmitRouter,
                                public ApplicationLayer::Routing::ICheckoutRouter,
                                public ApplicationLayer::Routing::IAdvertisingRouter,
                                public ApplicationLayer::Routing::IProfileRouter,
                                public Platform::IDisposable
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Routing::IRouter, ApplicationLayer::Routing::ISubmitRouter,
                                                ApplicationLayer::Routing::ICheckoutRouter,
                                                ApplicationLayer::Routing::IAdvertisingRouter,
                                                ApplicationLayer::Routing::IProfileRouter, Platform::IDisposable>;

    // A single contract name serves all the routing interfaces, so debug lines for submit,
    // checkout, advertising and profile commands also begin with "IRouter.".
    explicit RouterPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IRouter", std::move(loggerProvider))
    {
    }

    // The returned task is complete before the caller awaits it, yet the current screen is still
    // the one shown.
    Platform::Task<> ExitToMenu() override { return Done("ExitToMenu"); }
    void ExitToMenuOnChallengeOver() override { Called("ExitToMenuOnChallengeOver"); }
    void OpenDetailedInfo(std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>) override
    {
        Called("OpenDetailedInfo");
    }
    void ExitToDescription() override { Called("ExitToDescription"); }
    void GoToSubmitScreen() override { Called("GoToSubmitScreen"); }
    // The response is not inspected, so a null one and one full of rewards are answered alike,
    // with no reward shown.
    Platform::Task<> TryShowPurchaseRewards(std::shared_ptr<const ApplicationLayer::Bank::PurchaseResponse>) override
    {
        return Done("TryShowPurchaseRewards");
    }
    Platform::Task<> TryShowPurchaseOfferRewards(std::shared_ptr<const ApplicationLayer::Bank::PurchaseResponse>) override
    {
        return Done("TryShowPurchaseOfferRewards");
    }
    // The level and the reward list are discarded: no reward is granted here.
    void ClaimLevelReward(int, std::vector<Shared::Models::Rewards::Responses::UserRewardModel>) override
    {
        Called("ClaimLevelReward");
    }
    void CloseVotingScreen() override { Called("CloseVotingScreen"); }
    void OpenVotingScreen() override { Called("OpenVotingScreen"); }
    void OpenVotingScreenFromDressup() override { Called("OpenVotingScreenFromDressup"); }
    void CloseStarPassScreen() override { Called("CloseStarPassScreen"); }

    // The progress pointer is never dereferenced, here or in the other commands that take one, so
    // null is accepted, and no progress is started or ended on it.
    void Spend(ApplicationLayer::IProgress*, ApplicationLayer::DressUpServices::CheckoutLook) override { Called("Spend"); }
    void Exchange(ApplicationLayer::IProgress*, ApplicationLayer::DressUpServices::CheckoutLook) override { Called("Exchange"); }
    // Shares the name "Spend" with the look overload above. The base records names, not
    // signatures, so whichever overload is called first writes the line and the other stays
    // silent.
    void Spend(ApplicationLayer::IProgress*, std::shared_ptr<const Framework::Shop::ShopItem>) override { Called("Spend"); }
    // Also noted under the same name as its look overload, so the line does not tell which of the
    // two ran.
    void Exchange(ApplicationLayer::IProgress*, std::shared_ptr<const Framework::Shop::ShopItem>, int) override
    {
        Called("Exchange");
    }
    void ShowCheckoutDialog(ApplicationLayer::Checkout::CheckoutModel) override { Called("ShowCheckoutDialog"); }

    void Submit(ApplicationLayer::IProgress*) override { Called("Submit"); }
    // Completion means only that the call returned: neither string is used and no exchange takes
    // place.
    Platform::Task<> AdvertisingExchange(std::string, std::string) override { return Done("AdvertisingExchange"); }

    void GoToProfile(int) override { Called("GoToProfile"); }
    void CloseProfileScreen(bool) override { Called("CloseProfileScreen"); }
    void UpdateName(ApplicationLayer::IProgress*, std::string) override { Called("UpdateName"); }
    void SaveProfile(ApplicationLayer::IProgress*) override { Called("SaveProfile"); }

    // Owns nothing that needs releasing, and does not go through Called(), so disposal leaves no
    // debug line. Repeated calls have no effect.
    void Dispose() override {}

private:
    // Hides the base class's Done() for calls made inside this class. It does the same work but is
    // not const, so a const method added here could not call it.
    Platform::Task<> Done(std::string_view operation)
    {
        Called(operation);
        return Platform::Task<>::CompletedTask();
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
