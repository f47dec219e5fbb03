// The daily gift in the whole game, in this process, against the local server: once the boot has
// ended the player opens the bank from the currency bar; the daily gift button at its top shows
// the claim look for a new player; its tap opens the daily bonus dialog, whose Collect claims the
// boosted gift: both wallets gain its rewards and the button counts down to the next day's moment.

#include "BootEndSubscription.h"
#include "CompositionRoot/RootScene.h"
#include "Framework/Wallet/IWallet.h"
#include "PlayerLedger.h"
#include "ServerClock.h"
#include "Api/DailyBonus/IDailyBonusScheduler.h"
#include "Api/User/IUserData.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/Bank/BankDialog.h"
#include "Views/Bank/DailyGift/DailyGiftView.h"
#include "Views/DressUp/TopBar/CurrenciesView.h"
#include "Views/Gifts/Dialogs/DailyBonusDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Drapo::PresentationLayer::Views::Bank::BankDialog;
using Drapo::PresentationLayer::Views::Bank::Views::DailyGift::DailyGiftView;
using Drapo::PresentationLayer::Views::Gifts::Dialogs::DailyBonusDialog;
using Drapo::Shared::Models::Balance::Currency;
using Platform::Engine::GameObject;

using Wallets = std::map<Currency, int>;

struct Seen
{
    bool bootEnded = false;
    int profileId = 0;
    std::vector<Wallets> beforeClaims;
    std::vector<Wallets> afterClaims;
    std::string timerAfterFirstClaim;
    bool counterAfterFirstClaim = false;
    int step = 0;
};

Wallets Read(Platform::DI::DiContainer& container)
{
    auto wallet = container.Resolve<Framework::Wallet::IWallet>();
    return {{Currency::Coin, wallet->GetAmountOf(Currency::Coin)}, {Currency::Diamond, wallet->GetAmountOf(Currency::Diamond)}};
}

template <typename T> T* Shown(const char* name)
{
    auto* object = GameObject::Find(name);
    auto* dialog = object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<T>() : nullptr;
    return dialog != nullptr && dialog->IsShowing() ? dialog : nullptr;
}

DailyGiftView* GiftButton()
{
    auto* object = GameObject::Find("DailyGiftButton");
    return object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<DailyGiftView>() : nullptr;
}

bool ClaimLook(const DailyGiftView& view)
{
    return view.readyLabel->GetGameObject().ActiveSelf() && view.button->Interactable();
}

// Plays the player's part, one step a frame once the previous one has shown its effect.
class Player final : public Platform::Engine::Behaviour
{
public:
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
        if (!seen->bootEnded || now < _waitUntil)
            return;
        Seen& s = *seen;
        const auto available = [&] { return container->Resolve<Drapo::Api::DailyBonus::IDailyBonusScheduler>()->CurrentDailyAvailability(); };
        switch (s.step)
        {
        case 0: // the currency bar's bank button
            if (auto* bar = GameObject::Find("CurrencyBar"))
                if (auto* view = bar->GetComponent<Drapo::PresentationLayer::Views::DressUp::Views::TopBar::CurrenciesView>())
                    if (auto* button = view->currencyButton.Get())
                    {
                        s.profileId = container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()
                                          ->CachedProfileId()
                                          .value_or(0);
                        button->OnClick().Invoke();
                        Next(now);
                    }
            break;
        case 1: // the bank's daily gift button, claimable
            if (Shown<BankDialog>("BankDialog") != nullptr)
                if (auto* gift = GiftButton(); gift != nullptr && ClaimLook(*gift) && available())
                {
                    s.beforeClaims.push_back(Read(*container));
                    gift->button->OnClick().Invoke();
                    Next(now);
                }
            break;
        case 2: // the dialog's Collect
            if (auto* dialog = Shown<DailyBonusDialog>("DailyBonusDialog"))
                if (auto* collect = dialog->boostedStage->collectButton.Get(); collect != nullptr && collect->GetGameObject().ActiveInHierarchy())
                {
                    collect->OnClick().Invoke();
                    Next(now);
                }
            break;
        case 3: // closed and paid
            if (Shown<DailyBonusDialog>("DailyBonusDialog") == nullptr && Read(*container) != s.beforeClaims.back())
            {
                s.afterClaims.push_back(Read(*container));
                if (auto* gift = GiftButton())
                {
                    s.counterAfterFirstClaim = !ClaimLook(*gift) && gift->timerLabel->GetGameObject().ActiveSelf();
                    s.timerAfterFirstClaim = gift->timerLabel->Text();
                }
                Platform::Engine::Application::Quit();
                ++s.step;
            }
            break;
        default:
            break;
        }
    }

private:
    void Next(double now)
    {
        ++seen->step;
        _waitUntil = now + 0.8;
    }

    Support::BootEndSubscription _bootEnd;
    double _waitUntil = 0.0;
};

class DailyGiftFlowTest : public testing::Test
{
protected:
    DailyGiftFlowTest()
    {
        std::filesystem::create_directories(data);
        std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    }

    std::shared_ptr<Seen> Run()
    {
        Drapo::CompositionRoot::RootScene root;
        std::shared_ptr<Seen> seen;
        std::vector<const char*> argv{"drapo",    "--headless",    "--frames",   "3000",
                                      "--server", address.c_str(), "--data-dir", dataText.c_str()};
        EXPECT_EQ(Platform::Engine::EngineHost::Main(
                      static_cast<int>(argv.size()), argv.data(),
                      [&](Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& options)
                      {
                          root.Start(engine, options);
                          auto& object = GameObject::Create("Player");
                          Platform::Engine::Object::DontDestroyOnLoad(object);
                          auto& player = object.AddComponent<Player>();
                          seen = player.seen;
                      }),
                  0);
        return seen;
    }

    int ServerBalance(int profileId, Currency currency)
    {
        return server.Server()
            .Ledger()
            .Read(profileId, *server.Server().Catalogue(), server.Server().Clock().UtcNow())
            .Balance(currency);
    }

    Support::InProcessDevServer server{DevServer::ServerOptions{.TutorialDone = true}};
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    Support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "client";
    const std::string dataText = data.string();
};

TEST_F(DailyGiftFlowTest, TheBanksButtonClaimsTheBoostedGiftIntoBothWalletsAndCountsToTheNextDay)
{
    auto seen = Run();
    ASSERT_TRUE(seen);
    const std::string log = Support::ClientLog(data);
    ASSERT_GE(seen->step, 4) << "stopped at step " << seen->step << ": " << log;
    ASSERT_GE(seen->afterClaims.size(), 1u);
    const Wallets& before = seen->beforeClaims[0];
    const Wallets& after = seen->afterClaims[0];
    EXPECT_EQ(after.at(Currency::Coin), before.at(Currency::Coin) + 100);
    EXPECT_EQ(after.at(Currency::Diamond), before.at(Currency::Diamond) + 2);
    EXPECT_TRUE(seen->counterAfterFirstClaim) << "the button counts to the next day";
    EXPECT_NE(seen->timerAfterFirstClaim.find("23:59:"), std::string::npos) << seen->timerAfterFirstClaim;
    for (Currency currency : {Currency::Coin, Currency::Diamond})
        EXPECT_EQ(ServerBalance(seen->profileId, currency), after.at(currency)) << "client and server agree";
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

} // namespace
