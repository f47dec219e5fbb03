// The web offer marketplace in the whole game, in this process, against the local server: once
// the boot has ended the player opens the bank from the currency bar, expands the free-gems menu
// and taps the marketplace's entry; the desktop's browser stands in as the test, which visits the
// signed link on the local server's marketplace stand-in (it checks the link against its own copy
// of the credential) and completes an offer there, which the stand-in credits to the player. The
// player comes back (the window's focus), closes the bank on the home screen and the reward
// dialog shows the diamonds the server exchanged; both wallets agree and nothing is left to
// exchange.

#include "BootEndSubscription.h"
#include "Framework/Wallet/IWallet.h"
#include "GiftDialogCollector.h"
#include "MarketplaceStandIn.h"
#include "OperationSwitches.h"
#include "OperationTable.h"
#include "Operations.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Net/HttpClient.h"
#include "PlayerLedger.h"
#include "ServerClock.h"
#include "Api/User/IUserData.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceRemoteConfig.h"
#include "Support/TempFolder.h"
#include "Views/Bank/BankDialog.h"
#include "Views/DressUp/TopBar/CurrenciesView.h"
#include "WholeGameRun.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace
{

using Drapo::Shared::Models::Balance::Currency;
using Platform::Engine::GameObject;

constexpr const char* PlacementId = "a1b2c3";
// A marker, not a key of any site.
constexpr const char* Secret = "5ec7e7000000000000000000000000000000abcd";

struct Seen : Support::GiftDialogRecord
{
    bool bootEnded = false;
    bool remoteEnabled = false;
    int remoteUnlockLevel = -1;
    int profileId = 0;
    int clientDiamonds = -1;
    int clientCredit = -1;
    int diamondsBefore = -1;
    std::string openedUrl;
    int visitStatus = 0;
    int offerStatus = 0;
    int step = 0;
};

// A control's button, when its object is active.
Platform::Engine::Button* ActiveButton(const char* name)
{
    auto* object = GameObject::Find(name);
    return object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<Platform::Engine::Button>() : nullptr;
}

// Plays the player's part (and the browser's), one step at a time once the previous one has
// shown its effect; Collect on the gift dialog; the quit once the dialog has closed.
class MarketplacePlayer final : public Platform::Engine::Behaviour
{
public:
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    std::function<int()> credited;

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
        Seen& s = *seen;
        auto wallet = container->Resolve<Framework::Wallet::IWallet>();
        s.clientDiamonds = wallet->GetAmountOf(Currency::Diamond);
        s.clientCredit = wallet->GetAmountOf(Currency::ZUDA);
        if (now < _waitUntil)
            return;
        switch (s.step)
        {
        case 0: // the currency bar's bank button
        {
            const auto& model =
                container->Resolve<Drapo::ApplicationLayer::ZUDAMarketplace::IGCOWMarketplaceRemoteConfig>()->Model();
            s.remoteEnabled = model.IsEnabled;
            s.remoteUnlockLevel = model.LevelToUnlockButton;
            s.profileId =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()->CachedProfileId().value_or(0);
            s.diamondsBefore = s.clientDiamonds;
            if (auto* bar = GameObject::Find("CurrencyBar"))
                if (auto* view = bar->GetComponent<Drapo::PresentationLayer::Views::DressUp::Views::TopBar::CurrenciesView>())
                    if (auto* button = view->currencyButton.Get())
                    {
                        button->OnClick().Invoke();
                        Next(now);
                    }
            break;
        }
        case 1: // the free-gems menu, expanded
            if (auto* button = ActiveButton("GemMenuButton"))
            {
                button->OnClick().Invoke();
                Next(now);
            }
            break;
        case 2: // the marketplace's entry: the link goes to the browser
            if (auto* button = ActiveButton("ZUDAMarketplaceSelectButton"))
            {
                engine.QueuePlatformEvent(Platform::Engine::PlatformEvent::Focus(false));
                button->OnClick().Invoke();
                Next(now);
            }
            break;
        case 3: // the browser visits the link
            if (!s.openedUrl.empty())
            {
                _request = Send("GET", s.openedUrl);
                Next(now);
            }
            break;
        case 4: // and the player completes an offer there
            if (_request->IsCompleted())
            {
                s.visitStatus = _request->IsCompletedSuccessfully() ? _request->Result().StatusCode : -1;
                const std::string query = s.openedUrl.substr(s.openedUrl.find('?'));
                const std::string site = s.openedUrl.substr(0, s.openedUrl.find('?'));
                _request = Send("POST", site + "offer-done" + query);
                Next(now);
            }
            break;
        case 5: // credited: back in the game
            if (_request->IsCompleted() && credited() == 1)
            {
                s.offerStatus = _request->IsCompletedSuccessfully() ? _request->Result().StatusCode : -1;
                engine.QueuePlatformEvent(Platform::Engine::PlatformEvent::Focus(true));
                Next(now, 1.5);
            }
            break;
        case 6: // the bank closed on the home screen
            if (auto* bank = GameObject::Find("BankDialog"))
                if (auto* dialog = bank->GetComponent<Drapo::PresentationLayer::Views::Bank::BankDialog>();
                    dialog != nullptr && dialog->IsShowing() && dialog->closeButton)
                {
                    dialog->closeButton->OnClick().Invoke();
                    Next(now);
                }
            break;
        default:
            if (s.dialogClosedAt >= 0.0 && now - s.dialogClosedAt > 0.5)
                Platform::Engine::Application::Quit();
            break;
        }
    }

    void OnDestroy() override { _http.reset(); }

private:
    void Next(double now, double pause = 0.5)
    {
        ++seen->step;
        _waitUntil = now + pause;
    }

    std::optional<Platform::Task<Platform::Net::HttpResponse>> Send(const std::string& method, const std::string& url)
    {
        if (!_http)
            _http = std::make_unique<Platform::Net::HttpClient>();
        Platform::Net::HttpRequest request;
        request.Method = method;
        request.Url = url;
        return _http->SendAsync(std::move(request));
    }

    Support::BootEndSubscription _bootEnd;
    Support::GiftDialogCollector _gifts;
    std::unique_ptr<Platform::Net::HttpClient> _http;
    std::optional<Platform::Task<Platform::Net::HttpResponse>> _request;
    double _waitUntil = 0.0;
};

class MarketplaceFlowTest : public testing::Test
{
protected:
    MarketplaceFlowTest()
    {
        siteLink = "http://127.0.0.1:" + std::to_string(server.Port()) + DevServer::MarketplaceStandIn::Prefix + "?";
        std::ofstream(settings) << R"({"Marketplace":{"PlacementId":")" << PlacementId << R"(","Secret":")" << Secret
                                << R"(","SiteLink":")" << siteLink << R"("}})";
        std::filesystem::permissions(settings, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        server.Server().Marketplace().SetCredential(DevServer::MarketplaceStandIn::Credential{PlacementId, Secret});
    }

    DevServer::LedgerState Ledger(int profileId)
    {
        return server.Server().Ledger().Read(profileId, *server.Server().Catalogue(), server.Server().Clock().UtcNow());
    }

    Support::InProcessDevServer server{DevServer::ServerOptions{.TutorialDone = true}};
    Support::TempFolder folder;
    const std::filesystem::path settings = folder.Path() / "settings.json";
    std::string siteLink;
};

TEST_F(MarketplaceFlowTest, AnOfferDoneThroughTheSignedLinkIsExchangedOnTheReturnAndShownOnceTheBankCloses)
{
    std::shared_ptr<Seen> seen;
    const auto run = Support::RunWholeGameIn(
        server, 3600, folder.Path() / "client", settings,
        [&](Platform::Engine::Engine&, const std::filesystem::path&)
        {
            auto& object = GameObject::Create("MarketplacePlayer");
            Platform::Engine::Object::DontDestroyOnLoad(object);
            auto& player = object.AddComponent<MarketplacePlayer>();
            player.credited = [this] { return server.Server().Marketplace().Credited(); };
            seen = player.seen;
            Platform::Engine::Application::SetUrlOpener([seen](const std::string& url) { seen->openedUrl = url; });
        });
    Platform::Engine::Application::SetUrlOpener(nullptr);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->remoteEnabled) << "the packaged remote configuration switches the marketplace on";
    EXPECT_EQ(seen->remoteUnlockLevel, 1);
    ASSERT_EQ(seen->step, 7) << "the script stopped at its step " << seen->step << ": " << run.log;

    const std::string uid = std::to_string(seen->profileId);
    EXPECT_EQ(seen->openedUrl, siteLink + "id=" + PlacementId + "&uid=" + uid + "&token=" +
                                   Platform::Crypto::Sha1Hex(PlacementId + uid + Secret, Platform::Crypto::HexCase::Lower));
    EXPECT_EQ(seen->visitStatus, 200) << "the stand-in takes the game's link";
    EXPECT_EQ(seen->offerStatus, 200);
    ASSERT_EQ(seen->dialogs, 1) << run.log;
    EXPECT_NE(std::find(seen->gifts.begin(), seen->gifts.end(),
                        std::pair<Currency, int>{Currency::Diamond, DevServer::MarketplaceStandIn::OfferCredit}),
              seen->gifts.end());
    const auto state = Ledger(seen->profileId);
    EXPECT_EQ(seen->clientDiamonds, seen->diamondsBefore + DevServer::MarketplaceStandIn::OfferCredit);
    EXPECT_EQ(state.Balance(Currency::Diamond), seen->clientDiamonds) << "client and server agree";
    EXPECT_EQ(state.Balance(Currency::ZUDA), 0);
    EXPECT_EQ(seen->clientCredit, 0);
    EXPECT_EQ(Support::LinesWith(run.log, " ERROR ").size(), 0u) << run.log;
    EXPECT_EQ(run.log.find(Secret), std::string::npos) << "the secret is never logged";
    EXPECT_EQ(run.log.find("token="), std::string::npos) << "nor the signed link";
}

} // namespace
