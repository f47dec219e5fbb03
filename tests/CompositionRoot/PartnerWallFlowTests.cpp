// The survey wall and the offer wall in the whole game, in this process, against the local
// server: once the boot has ended the player's part puts the partner buttons into a host of its
// own, taps one once its wall can open, completes the survey or offer in the partner's wall and
// closes it. The partner's stand-in reports it to the local server's partner stand-in, which
// credits the player. The survey credit is exchanged after the wall closes and shown in the
// reward dialog; the offer credit is exchanged by the start-up step of the next boot (called here
// as the start-up chain's step calls it) and shown in the gift dialog; both wallets agree, and a
// lost reply pays nothing twice.

#include "BootEndSubscription.h"
#include "Framework/Wallet/IWallet.h"
#include "GiftDialogCollector.h"
#include "OperationSwitches.h"
#include "OperationTable.h"
#include "Operations.h"
#include "PartnerStandIn.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Sdk/Partners/PartnerWall.h"
#include "Platform/Sdk/TapResearch/TapResearch.h"
#include "Platform/Sdk/Tapjoy/Tapjoy.h"
#include "PlayerLedger.h"
#include "RemoteConfigDocument.h"
#include "ServerClock.h"
#include "Api/User/IUserData.h"
#include "Support/GlobalResets.h"
#include "Support/TempFolder.h"
#include "Services/TapResearch/TapResearchService.h"
#include "Services/Tapjoy/ShowTapJoyExchangeService.h"
#include "Services/Tapjoy/TapjoyService.h"
#include "Views/Bank/PartnerButtonTemplates.h"
#include "WholeGameRun.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{

using Drapo::Shared::Models::Balance::Currency;
using Platform::Engine::GameObject;
namespace Surveys = Platform::Sdk::TapResearch;
namespace Offers = Platform::Sdk::Tapjoy;

// The SDKs keep their state for the process, as on a phone; each run of the game stands for a
// process of its own.
void ResetSdks()
{
    Surveys::TapResearch::Reset();
    Offers::Tapjoy::Reset();
}

const Support::GlobalReset partnersReset{ResetSdks};

// What the player saw; outlives the component, which ends with the engine.
struct Seen : Support::GiftDialogRecord
{
    bool bootEnded = false;
    int profileId = 0;
    int clientDiamonds = -1;
    int diamondsBefore = -1;
    int clientSurveyCredit = -1;
    int clientOfferCredit = -1;
    // The input blocker stood while the start-up exchange ran.
    bool blockerSeen = false;
    // The steps of the script done so far.
    int step = 0;
};

// A control's button, when its object is active.
Platform::Engine::Button* ActiveButton(const char* name, const char* under = nullptr)
{
    GameObject* root = under != nullptr ? GameObject::Find(under) : nullptr;
    if (under != nullptr && (root == nullptr || !root->ActiveInHierarchy()))
        return nullptr;
    if (root != nullptr)
    {
        for (auto* button : root->GetComponentsInChildren<Platform::Engine::Button>())
            if (button->GetGameObject().Name() == name && button->GetGameObject().ActiveInHierarchy())
                return button;
        return nullptr;
    }
    auto* object = GameObject::Find(name);
    return object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<Platform::Engine::Button>() : nullptr;
}

// Plays the player's part: the partner buttons in a host once the boot has ended, then the
// script's steps in turn (each a condition that acts and answers true once done), Collect on every
// gift dialog, and the quit once the script is done and a dialog has closed a moment ago.
class PartnerPlayer final : public Platform::Engine::Behaviour
{
public:
    std::vector<std::function<bool(Platform::DI::DiContainer&, Seen&)>> script;
    // The run ends at the script's end, or once the dialog it brings has closed.
    bool awaitsDialog = true;
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    void Update() override
    {
        auto& engine = Platform::Engine::Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        const double now = engine.Driver().UnscaledTime().TotalSeconds();
        _bootEnd.Once(*this, *container, [seen = seen](const Platform::Unit&) { seen->bootEnded = true; });
        _gifts.Step(now, *seen);
        if (!seen->bootEnded)
            return;
        auto wallet = container->Resolve<Framework::Wallet::IWallet>();
        seen->clientDiamonds = wallet->GetAmountOf(Currency::Diamond);
        seen->clientSurveyCredit = wallet->GetAmountOf(Currency::TapResearch);
        seen->clientOfferCredit = wallet->GetAmountOf(Currency::Tapjoy);
        if (auto* blocker = GameObject::Find("UIBlocker"); blocker != nullptr && blocker->ActiveInHierarchy())
            seen->blockerSeen = true;
        if (seen->profileId == 0)
        {
            seen->profileId =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()->CachedProfileId().value_or(0);
            seen->diamondsBefore = seen->clientDiamonds;
            MakeHost(*container);
        }
        if (seen->step < static_cast<int>(script.size()))
        {
            if (script[seen->step](*container, *seen))
                ++seen->step;
            return;
        }
        if (!awaitsDialog || (seen->dialogClosedAt >= 0.0 && now - seen->dialogClosedAt > 0.5))
            Platform::Engine::Application::Quit();
    }

private:
    // The free-gems menu's partner buttons, in a canvas of the test's own (the run does not open
    // the bank, whose menu holds them too).
    static void MakeHost(Platform::DI::DiContainer& container)
    {
        GameObject& host = GameObject::CreateWithTransform<Platform::Engine::RectTransform>("PartnerButtonsHost");
        host.AddComponent<Platform::Engine::Canvas>().SetSortingOrder(500);
        Platform::Engine::Object::DontDestroyOnLoad(host);
        using Drapo::PresentationLayer::Views::Bank::PartnerButtonTemplates;
        Platform::Engine::Instantiator(container).InstantiateTemplateForComponent(
            PartnerButtonTemplates::TapResearchButton(), &host.GetTransform());
        Platform::Engine::Instantiator(container).InstantiateTemplateForComponent(PartnerButtonTemplates::TapJoyButton(),
                                                                                   &host.GetTransform());
    }

    Support::BootEndSubscription _bootEnd;
    Support::GiftDialogCollector _gifts;
};

// Taps the named control once it is active (inside `under` when named).
std::function<bool(Platform::DI::DiContainer&, Seen&)> TapWhenShown(const char* name, const char* under = nullptr)
{
    return [name, under](Platform::DI::DiContainer&, Seen&)
    {
        auto* button = ActiveButton(name, under);
        if (button == nullptr)
            return false;
        button->OnClick().Invoke();
        return true;
    };
}

class PartnerWallFlowTest : public testing::Test
{
protected:
    PartnerWallFlowTest()
    {
        std::ofstream(settings) << R"({"TapResearch":{"AndroidAppKey":"5f0c1e2d",)"
                                   R"("BankPlacementIdAndroid":"0123456789abcdef0123456789abcdef"},)"
                                   R"("Tapjoy":{"AndroidAppKey":"7e8f9a0b","PlacementName":"OfferWall"}})";
        std::filesystem::permissions(settings, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // Every new player sees the walls.
        server.Server().RemoteConfig().Set("tapResearch", R"({"IsEnabled":true,"StartLevel":1})");
        server.Server().RemoteConfig().Set("tapjoy", R"({"IsEnabled":true,"StartLevel":1})");
    }

    std::shared_ptr<Seen> Run(std::vector<std::function<bool(Platform::DI::DiContainer&, Seen&)>> script,
                              bool awaitsDialog = true)
    {
        if (runs++ > 0)
            ResetSdks();
        std::shared_ptr<Seen> seen;
        run = Support::RunWholeGameIn(server, 3600, data, settings,
                                      [&](Platform::Engine::Engine&, const std::filesystem::path&)
                                      {
                                          auto& object = GameObject::Create("PartnerPlayer");
                                          Platform::Engine::Object::DontDestroyOnLoad(object);
                                          auto& player = object.AddComponent<PartnerPlayer>();
                                          player.script = std::move(script);
                                          player.awaitsDialog = awaitsDialog;
                                          seen = player.seen;
                                      });
        return seen;
    }

    DevServer::LedgerState Ledger(int profileId)
    {
        return server.Server().Ledger().Read(profileId, *server.Server().Catalogue(), server.Server().Clock().UtcNow());
    }

    int Calls(const DevServer::OperationInfo& operation)
    {
        return server.Server().Operations().Switches(operation.HubMethod).Calls();
    }

    Support::InProcessDevServer server{DevServer::ServerOptions{.TutorialDone = true}};
    Support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "client";
    const std::filesystem::path settings = folder.Path() / "settings.json";
    Support::WholeGameRun run;
    int runs = 0;
};

TEST_F(PartnerWallFlowTest, ACompletedSurveyIsCreditedByTheNetworkAndExchangedIntoTheDiamondsTheDialogShows)
{
    auto seen = Run({
        // The button shows once its presenter has heard of a ready survey.
        [](Platform::DI::DiContainer& container, Seen& seen)
        {
            return container.Resolve<Drapo::ApplicationCore::Service::TapResearch::TapResearchService>()
                       ->IsPlacementReady() &&
                   TapWhenShown("TapResearchButton")(container, seen);
        },
        TapWhenShown(Surveys::TapResearch::DoneButtonName, Surveys::TapResearch::CanvasName),
        [](Platform::DI::DiContainer&, Seen&) { return Surveys::TapResearch::Records().Reported == 1; },
        TapWhenShown(Platform::Sdk::Partners::PartnerWall::CloseButtonName, Surveys::TapResearch::CanvasName),
    });
    ASSERT_TRUE(seen);
    ASSERT_EQ(seen->step, 4) << "the script stopped at its step " << seen->step << ": " << run.log;
    ASSERT_EQ(seen->dialogs, 1) << run.log;
    EXPECT_EQ(seen->gifts, (std::vector<std::pair<Currency, int>>{{Currency::Diamond, 40}}));
    EXPECT_EQ(server.Server().Partners().Credited("tapresearch"), 1);
    EXPECT_EQ(Calls(DevServer::Operations::IServerTapResearchExchange::TapResearchExchange.Info), 1)
        << "the credit had landed by the first request";
    const auto state = Ledger(seen->profileId);
    EXPECT_EQ(seen->clientDiamonds, seen->diamondsBefore + 40);
    EXPECT_EQ(state.Balance(Currency::Diamond), seen->clientDiamonds) << "client and server agree";
    EXPECT_EQ(state.Balance(Currency::TapResearch), 0);
    EXPECT_EQ(seen->clientSurveyCredit, 0);
    EXPECT_EQ(Support::LinesWith(run.log, " ERROR ").size(), 0u) << run.log;
    EXPECT_EQ(run.log.find("5f0c1e2d"), std::string::npos) << "the network's key is never logged";
}

// The offer wall's run: the button tapped once the wall is available, the offer completed, its
// report taken and the wall closed; no exchange follows the close.
std::vector<std::function<bool(Platform::DI::DiContainer&, Seen&)>> CompleteAnOffer()
{
    return {
        [](Platform::DI::DiContainer& container, Seen& seen)
        {
            return container.Resolve<Drapo::ApplicationCore::Service::Tapjoy::TapjoyService>()->IsAvailable() &&
                   TapWhenShown("TapJoySelectButton")(container, seen);
        },
        TapWhenShown(Offers::Tapjoy::DoneButtonName, Offers::Tapjoy::CanvasName),
        [](Platform::DI::DiContainer&, Seen&) { return Offers::Tapjoy::Records().Reported == 1; },
        TapWhenShown(Platform::Sdk::Partners::PartnerWall::CloseButtonName, Offers::Tapjoy::CanvasName),
    };
}

// The start-up chain's step, called once the boot has ended; done when it has ended. The blocker
// shows within the step's start: looked at there too, since a server call answered within the
// same main-thread turn hides it again before the next frame's look.
std::function<bool(Platform::DI::DiContainer&, Seen&)> ExchangeOnBoot(std::shared_ptr<std::optional<Platform::Task<>>> step)
{
    return [step](Platform::DI::DiContainer& container, Seen& seen)
    {
        if (!*step)
        {
            *step = container.Resolve<Drapo::ApplicationCore::Service::Tapjoy::ShowTapJoyExchangeService>()->Show();
            if (auto* blocker = GameObject::Find("UIBlocker"); blocker != nullptr && blocker->ActiveInHierarchy())
                seen.blockerSeen = true;
        }
        return (*step)->IsCompleted();
    };
}

TEST_F(PartnerWallFlowTest, ACompletedOfferIsExchangedByTheNextBootsStepBehindTheBlockerAndShownInTheGiftDialog)
{
    auto first = Run(CompleteAnOffer(), false);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->step, 4) << "the script stopped at its step " << first->step << ": " << run.log;
    EXPECT_EQ(first->dialogs, 0) << "closing the offer wall exchanges nothing";
    EXPECT_EQ(Calls(DevServer::Operations::IServerTapJoy::ExchangeTapJoyRewards.Info), 0);
    EXPECT_EQ(Ledger(first->profileId).Balance(Currency::Tapjoy), 250) << "the partner credited the offer";

    auto step = std::make_shared<std::optional<Platform::Task<>>>();
    auto second = Run({ExchangeOnBoot(step)});
    ASSERT_TRUE(second);
    ASSERT_TRUE(*step && (*step)->IsCompletedSuccessfully()) << run.log;
    EXPECT_TRUE(second->blockerSeen);
    ASSERT_EQ(second->dialogs, 1) << run.log;
    EXPECT_EQ(second->gifts, (std::vector<std::pair<Currency, int>>{{Currency::Diamond, 125}, {Currency::Diamond, 125}}));
    const auto state = Ledger(second->profileId);
    EXPECT_EQ(second->clientDiamonds, first->clientDiamonds + 250);
    EXPECT_EQ(state.Balance(Currency::Diamond), second->clientDiamonds) << "client and server agree";
    EXPECT_EQ(state.Balance(Currency::Tapjoy), 0);
    EXPECT_EQ(second->clientOfferCredit, 0);
    EXPECT_EQ(Support::LinesWith(run.log, " ERROR ").size(), 0u) << run.log;
    EXPECT_EQ(run.log.find("7e8f9a0b"), std::string::npos) << "the network's key is never logged";
}

// The exchange's connection drops before its answer: the step's call is made again over the
// restored connection, the diamonds are paid and shown once, and the boot after finds nothing left.
TEST_F(PartnerWallFlowTest, AnOfferExchangeWhoseReplyIsLostPaysOnce)
{
    auto first = Run(CompleteAnOffer(), false);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->step, 4) << run.log;
    const auto& exchange = DevServer::Operations::IServerTapJoy::ExchangeTapJoyRewards.Info;
    server.Server().Operations().Switches(exchange.HubMethod).DropNext();
    auto step = std::make_shared<std::optional<Platform::Task<>>>();
    auto second = Run({ExchangeOnBoot(step)}, false);
    ASSERT_TRUE(second);
    ASSERT_TRUE(*step && (*step)->IsCompleted()) << run.log;
    auto again = std::make_shared<std::optional<Platform::Task<>>>();
    auto third = Run({ExchangeOnBoot(again)}, false);
    ASSERT_TRUE(third);
    EXPECT_LE(second->dialogs + third->dialogs, 1) << run.log;
    const auto state = Ledger(third->profileId);
    EXPECT_EQ(state.Balance(Currency::Diamond), first->clientDiamonds + 250) << "paid once: " << run.log;
    EXPECT_EQ(third->clientDiamonds, state.Balance(Currency::Diamond));
    EXPECT_EQ(state.Balance(Currency::Tapjoy), 0);
}

} // namespace
