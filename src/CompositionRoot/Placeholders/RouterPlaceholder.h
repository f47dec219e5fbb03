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
                                public ApplicationLayer::Routing::ICheckoutRouter,
                                public ApplicationLayer::Routing::IProfileRouter,
                                public Platform::IDisposable
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Routing::IRouter, ApplicationLayer::Routing::ICheckoutRouter,
                                                ApplicationLayer::Routing::IProfileRouter, Platform::IDisposable>;

    explicit RouterPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IRouter", std::move(loggerProvider))
    {
    }

    Platform::Task<> ExitToMenu() override { return Done("ExitToMenu"); }
    void ExitToDescription() override { Called("ExitToDescription"); }
    Platform::Task<> TryShowPurchaseRewards(std::shared_ptr<const ApplicationLayer::Bank::PurchaseResponse>) override
    {
        return Done("TryShowPurchaseRewards");
    }
    void CloseVotingScreen() override { Called("CloseVotingScreen"); }
    void OpenVotingScreenFromDressup() override { Called("OpenVotingScreenFromDressup"); }
    void CloseStarPassScreen() override { Called("CloseStarPassScreen"); }

    void Spend(ApplicationLayer::IProgress*, ApplicationLayer::DressUpServices::CheckoutLook) override { Called("Spend"); }
    void Exchange(ApplicationLayer::IProgress*, ApplicationLayer::DressUpServices::CheckoutLook) override { Called("Exchange"); }
    void ShowCheckoutDialog(ApplicationLayer::Checkout::CheckoutModel) override { Called("ShowCheckoutDialog"); }

    void CloseProfileScreen(bool) override { Called("CloseProfileScreen"); }

    void Dispose() override {}

private:
    Platform::Task<> Done(std::string_view operation)
    {
        Called(operation);
        return Platform::Task<>::CompletedTask();
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
