// A diamond pack bought in the whole game, in this process, against the local server over the hub
// and over REST: once the boot has ended the test buys the checkout's smallest pack, taps the
// store's sheet's "Buy" and the gift dialog's Collect. The store's servers credit the player on
// the server; the client reads the gain, finishes the purchase and shows the diamonds, and both
// wallets agree. A look that costs more diamonds than the player holds opens the checkout dialog
// with its packs (through the router, as the dress-up screen asks for it); a tapped pack card,
// "Buy" and Collect pay the pack and then the look. A game closed before the purchase is finished
// has it finished by the next boot, with the diamonds counted once on both sides and no dialog.

#include "Api/Bank/IStorePurchaseService.h"
#include "Api/Checkout/CheckoutModel.h"
#include "Api/Checkout/ICheckoutIAPService.h"
#include "Api/DressUp/CheckoutLook.h"
#include "Api/Routing/IRouter.h"
#include "Api/User/IUserData.h"
#include "BootEndSubscription.h"
#include "CompositionRoot/RootScene.h"
#include "Framework/Wallet/IWallet.h"
#include "GiftDialogCollector.h"
#include "PlayerLedger.h"
#include "RemoteConfigDocument.h"
#include "ServerClock.h"
#include "StoreStandIn.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Sdk/Store/StoreBilling.h"
#include "Services/Boot/Bootstrap.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/Bank/Purchases/BankPurchaseItem.h"
#include "Views/Gifts/Dialogs/GiftDialog.h"
#include "Views/Gifts/GiftViewWithPath.h"
#include "Views/Gifts/GiftsGridView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Drapo::Shared::Models::Balance::Currency;
using Platform::Engine::GameObject;
using Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
namespace Bank = Drapo::ApplicationLayer::Bank;

// What one run of the game showed, filled by Buyer and read by the test after the engine has
// ended. Times are engine seconds, and a negative time means that the step has not happened; Buyer
// uses those fields to take a step once.
struct Seen : Support::GiftDialogRecord
{
    bool bootEnded = false;
    double bootEndedAt = -1.0;
    int profileId = 0;
    // The first balance read after the boot's end, the base for the sums in the tests. It stays
    // fixed while clientDiamonds is read anew on each later frame.
    int diamondsAtBootEnd = -1;
    int clientDiamonds = -1;
    int packAmount = 0;
    double boughtAt = -1.0; // engine seconds of the tap on "Buy"
    // Empty while the purchase is under way, then true for a response and false for a null one.
    // The checkout path leaves it empty, as it starts no purchase task of its own.
    std::optional<bool> granted;
    // The look bought through the checkout dialog: its item, price and the pack card tapped.
    int lookItemId = 0;
    int lookPrice = 0;
    bool checkoutShown = false;
    double cardTappedAt = -1.0;
};

// The cheapest diamond-priced clothes item dearer than `diamonds`, none when every one is cheaper.
using LookPicker = std::function<std::shared_ptr<const ShortClothesModel>(int diamonds)>;

// Plays the player's part: buys the checkout's smallest pack once the boot has ended (when asked),
// taps the sheet's "Buy", then Collect on every gift dialog; quits once `done` holds. Given a look
// picker, it opens the checkout dialog for a look it cannot pay instead and taps its first pack card.
class Buyer final : public Platform::Engine::Behaviour
{
public:
    // When false no purchase is started, and the run merely collects gift dialogs and waits for
    // `done`.
    bool buy = true;
    LookPicker pickLook;
    // Asked on frames that reach the end of a step without an early return. `now` is on the same
    // clock as the times in Seen, so the two can be subtracted.
    std::function<bool(const Seen&, double now)> done;
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    // Takes the purchase one step further per frame, returning early while the next thing to tap
    // is not there yet. What has been done is kept in Seen and in the two tasks.
    void Update() override
    {
        auto& engine = Platform::Engine::Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        // Unscaled time, so the waits in `done` do not depend on the game's time scale.
        const double now = engine.Driver().UnscaledTime().TotalSeconds();
        // The callback holds the shared record and not this component.
        _bootEnd.Once(*this, *container, [seen = seen](const Platform::Unit&) { seen->bootEnded = true; });
        // Before the boot check, so a gift dialog that opens during the boot is collected and
        // counted too. The test of the second boot relies on this when it expects no dialog.
        _gifts.Step(now, *seen);
        if (!seen->bootEnded)
            return;
        seen->clientDiamonds = container->Resolve<Framework::Wallet::IWallet>()->GetAmountOf(Currency::Diamond);
        // Holds on the first frame after the boot's end alone, before this class has started a
        // purchase, so the balance kept here is the one the player started with.
        if (seen->bootEndedAt < 0.0)
        {
            seen->bootEndedAt = now;
            seen->diamondsAtBootEnd = seen->clientDiamonds;
            seen->profileId =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()->CachedProfileId().value_or(0);
        }
        // With a picker the checkout dialog starts the purchase itself. The direct path below must
        // be skipped, or a second pack would be bought beside it.
        if (buy && pickLook)
        {
            BuyThroughCheckout(*container, now);
            if (done && done(*seen, now))
                Platform::Engine::Application::Quit();
            return;
        }
        if (buy && !_purchase)
        {
            // The list may still be empty right after the boot; then it is asked for again on the
            // next frame. The tests expect the pack of 50 as the first one for a need of 30.
            auto packs = container->Resolve<Drapo::ApplicationLayer::Checkout::ICheckoutIAPService>()->GetIapProducts(30);
            if (packs.empty())
                return;
            seen->packAmount = packs.front().Amount;
            // The task is kept as a member because it finishes many frames later, and its presence
            // stops a second purchase.
            _purchase.emplace(container->Resolve<Bank::IStorePurchaseService>()->Purchase(packs.front()));
            return;
        }
        // Waits for the store's sheet. Until its button exists the frame ends here, so `done` is
        // not asked before "Buy" was tapped.
        if (_purchase && seen->boughtAt < 0.0)
        {
            if (auto* sheetBuy = GameObject::Find(Platform::Sdk::Store::StoreBilling::BuyButtonName))
            {
                seen->boughtAt = now;
                sheetBuy->GetComponent<Platform::Engine::Button>()->OnClick().Invoke();
            }
            return;
        }
        // `granted` is set on the first frame that sees the task completed, so the result is taken
        // and the rewards are shown once.
        if (_purchase && _purchase->IsCompleted() && !seen->granted)
        {
            auto response = _purchase->Result();
            seen->granted = response != nullptr;
            // Opens the gift dialog that _gifts then collects. A null response has nothing to
            // show, and the test fails on `granted`.
            if (response)
                _rewards.emplace(container->Resolve<Drapo::ApplicationLayer::Routing::IRouter>()->TryShowPurchaseRewards(response));
        }
        if (done && done(*seen, now))
            Platform::Engine::Application::Quit();
    }

private:
    // Three steps, at most one per frame: open the dialog, tap a pack card, tap the sheet's "Buy".
    // Each has its own mark in Seen, so it is taken once and in this order.
    void BuyThroughCheckout(Platform::DI::DiContainer& container, double now)
    {
        if (!seen->checkoutShown)
        {
            // With no item dear enough checkoutShown stays false and the run goes on to its frame
            // limit; the test then reports the missing item.
            auto item = pickLook(seen->clientDiamonds);
            if (!item)
                return;
            seen->checkoutShown = true;
            seen->lookItemId = item->Id;
            seen->lookPrice = item->Price;
            auto look = std::make_shared<Drapo::ApplicationLayer::DressUpServices::CheckoutLook>();
            look->Items.push_back(item);
            look->TotalDiamondsPrice = item->Price;
            // The shortfall, above zero because the picker returns an item dearer than the
            // balance: a price of 80 with 50 diamonds held leaves 30 to buy.
            look->DiamondsToPurchase = item->Price - seen->clientDiamonds;
            Drapo::ApplicationLayer::Checkout::CheckoutModel model;
            model.CheckoutType = Drapo::ApplicationLayer::Checkout::CheckoutType::Purchase;
            model.CheckoutLook = std::move(look);
            container.Resolve<Drapo::ApplicationLayer::Routing::ICheckoutRouter>()->ShowCheckoutDialog(std::move(model));
            return;
        }
        if (seen->cardTappedAt < 0.0)
        {
            auto* object = GameObject::Find("BankPurchaseItem");
            auto* card = object != nullptr
                             ? object->GetComponent<Drapo::PresentationLayer::Views::Bank::Purchases::BankPurchaseItem>()
                             : nullptr;
            // A card can exist before it is bound to a pack or can be tapped. Invoking OnClick
            // directly goes past the button's own check, so Interactable is asked here.
            if (card == nullptr || !card->Pack() || card->button.Get() == nullptr || !card->button->Interactable())
                return;
            seen->cardTappedAt = now;
            // Kept before the click, as the test's sums need the amount of the card that was
            // really tapped, whatever pack the dialog offers first.
            seen->packAmount = card->Pack()->Amount;
            card->button->OnClick().Invoke();
            return;
        }
        if (seen->boughtAt < 0.0)
            if (auto* sheetBuy = GameObject::Find(Platform::Sdk::Store::StoreBilling::BuyButtonName))
            {
                seen->boughtAt = now;
                sheetBuy->GetComponent<Platform::Engine::Button>()->OnClick().Invoke();
            }
    }

    Support::BootEndSubscription _bootEnd;
    std::optional<Platform::Task<std::shared_ptr<const Bank::PurchaseResponse>>> _purchase;
    std::optional<Platform::Task<>> _rewards;
    Support::GiftDialogCollector _gifts;
};

// How the client reaches the server; each test below runs once with each value.
enum class Transport
{
    Hub,
    Rest,
};

// A server and a client data folder that outlast a single run. Calling Run twice on one Game is
// the same player closing the game and starting it again, against a server that remembers the
// purchases.
class Game
{
public:
    // The members below are initialised before this body runs, so the server is listening and its
    // address is known when the document is written.
    explicit Game(Transport transport)
    {
        std::filesystem::create_directories(data);
        std::filesystem::permissions(data, std::filesystem::perms::owner_all);
        // Points the client's link at this server's REST side. It is set before the first run
        // because the client reads the remote configuration while booting; for the hub the
        // document stays as it is.
        if (transport == Transport::Rest)
            server.Server().RemoteConfig().Set("apiLink", R"({"Route":")" + address + R"(","Connection":"Rest"})");
    }

    // Plays one game from start to quit with a fresh root scene and returns what was seen, or null
    // if the start hook was not run. `done` ends the run; if it does not hold, 3600 frames do.
    std::shared_ptr<Seen> Run(bool buy, std::function<bool(const Seen&, double)> done, LookPicker pickLook = {})
    {
        Drapo::CompositionRoot::RootScene root;
        std::shared_ptr<Seen> seen;
        std::vector<const char*> argv{"drapo",    "--headless",    "--frames",   "3600",
                                      "--server", address.c_str(), "--data-dir", dataText.c_str()};
        EXPECT_EQ(Platform::Engine::EngineHost::Main(
                      static_cast<int>(argv.size()), argv.data(),
                      [&](Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& options)
                      {
                          root.Start(engine, options);
                          auto& object = GameObject::Create("Buyer");
                          // The buyer has to live through the scene loads of the boot to act after
                          // it.
                          Platform::Engine::Object::DontDestroyOnLoad(object);
                          auto& buyer = object.AddComponent<Buyer>();
                          buyer.buy = buy;
                          // The hook's captures are references to Run's parameters, which stay
                          // alive during Main, so they can be moved into the component.
                          buyer.done = std::move(done);
                          buyer.pickLook = std::move(pickLook);
                          seen = buyer.seen;
                      }),
                  0);
        return seen;
    }

    // The balance by the server's own books, read from the ledger without going through the
    // client, so that the two sides can be compared.
    int ServerDiamonds(int profileId)
    {
        return server.Server()
            .Ledger()
            .Read(profileId, *server.Server().Catalogue(), server.Server().Clock().UtcNow())
            .Balance(Currency::Diamond);
    }

    // Sorts the visible items with a diamond price above zero by price, so the first one dearer
    // than the balance is the cheapest such item. With prices 20, 50 and 90 and a balance of 50 it
    // picks 90, as an equal price could be paid without a pack.
    LookPicker CheapestDearerThan()
    {
        std::vector<ShortClothesModel> clothes;
        for (const auto& item : server.Server().Catalogue()->Clothes.Clothes.Get())
            if (item.Currency == Currency::Diamond && item.Price > 0 && !item.IsHidden)
                clothes.push_back(item);
        std::ranges::sort(clothes, {}, &ShortClothesModel::Price);
        // Owns its list, so it stays usable after this function has returned and while the game
        // runs.
        return [clothes = std::move(clothes)](int diamonds) -> std::shared_ptr<const ShortClothesModel>
        {
            for (const auto& item : clothes)
                if (item.Price > diamonds)
                    return std::make_shared<const ShortClothesModel>(item);
            return nullptr;
        };
    }

    bool Owns(int profileId, int clothesId)
    {
        const auto state =
            server.Server().Ledger().Read(profileId, *server.Server().Catalogue(), server.Server().Clock().UtcNow());
        return std::ranges::any_of(state.Clothes, [clothesId](const auto& owned) { return owned.ClothesId == clothesId; });
    }

    // The purchases still open at the store, as "product state" texts. A consumed one is finished
    // and a failed one needs no finishing, so an empty list means that nothing is left for the
    // client to do.
    std::vector<std::string> Unfinished()
    {
        std::vector<std::string> open;
        for (const auto& purchase : server.Server().Store().Purchases())
            if (!purchase.Consumed && purchase.State != "failed")
                open.push_back(purchase.ProductId + " " + purchase.State);
        return open;
    }

    std::string Log() const { return Support::ClientLog(data); }

    // The order of these members matters: the address needs the server's port, the data path needs
    // the folder, and dataText needs the path.
    Support::InProcessDevServer server{DevServer::ServerOptions{.TutorialDone = true}};
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    Support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "client";
    // Kept as a string because argv points into it during a run.
    const std::string dataText = data.string();
};

// Holds once more than half a second has passed since a gift dialog closed, which leaves time for
// a further dialog to show and be counted. Closed at 12.0, it is false at 12.5 and true at 12.6.
bool Collected(const Seen& seen, double now)
{
    return seen.dialogClosedAt >= 0.0 && now - seen.dialogClosedAt > 0.5;
}

// Each test gets its own server and player, so purchases and balances do not carry over from one
// test to the next.
class StorePurchaseFlowTest : public testing::TestWithParam<Transport>
{
protected:
    Game game{GetParam()};
};

TEST_P(StorePurchaseFlowTest, ABoughtPackShowsItsDiamondsAndBothWalletsAgree)
{
    auto seen = game.Run(true, Collected);
    ASSERT_TRUE(seen);
    const std::string log = game.Log();
    ASSERT_GE(seen->boughtAt, 0.0) << "the store's sheet never showed: " << log;
    // Checked before the sums, which use 50 as a fixed number.
    ASSERT_EQ(seen->packAmount, 50) << "the smallest pack of at least 30 diamonds";
    ASSERT_TRUE(seen->granted.value_or(false)) << log;
    ASSERT_EQ(seen->dialogs, 1) << log;
    EXPECT_EQ(seen->gifts, (std::vector<std::pair<Currency, int>>{{Currency::Diamond, 50}}));
    EXPECT_EQ(seen->clientDiamonds, seen->diamondsAtBootEnd + 50);
    EXPECT_EQ(game.ServerDiamonds(seen->profileId), seen->clientDiamonds) << "client and server agree";
    EXPECT_TRUE(game.Unfinished().empty()) << "the purchase is finished";
    // One credit on the server: equal balances alone would not tell on which side a double payment
    // was made up for.
    EXPECT_EQ(game.server.Server().Store().Credits(), 1);
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

TEST_P(StorePurchaseFlowTest, ALookShortOfDiamondsIsPaidAfterAPackCardTappedInTheCheckoutDialog)
{
    // Ends when the balance shows both the pack and the look: 40 at the start, a pack of 50 and a
    // look at 60 leave 30. The closed dialog is required too, because a pack and a look of equal
    // size leave the starting balance. After ten seconds it ends anyway, and the checks below
    // report what is missing.
    auto seen = game.Run(
        true,
        [](const Seen& seen, double now)
        {
            const bool paid = seen.clientDiamonds == seen.diamondsAtBootEnd + seen.packAmount - seen.lookPrice;
            return seen.dialogClosedAt >= 0.0 && (paid || now - seen.dialogClosedAt > 10.0);
        },
        game.CheapestDearerThan());
    ASSERT_TRUE(seen);
    const std::string log = game.Log();
    ASSERT_TRUE(seen->checkoutShown) << "no diamond item dearer than the player's diamonds";
    ASSERT_GE(seen->cardTappedAt, 0.0) << "no pack card showed in the checkout dialog: " << log;
    // Compares the pack with the shortfall and not with the full price, since the diamonds already
    // held pay the rest.
    ASSERT_GE(seen->packAmount, seen->lookPrice - seen->diamondsAtBootEnd) << "a pack that covers the look";
    ASSERT_GE(seen->boughtAt, 0.0) << "the store's sheet never showed: " << log;
    ASSERT_EQ(seen->dialogs, 1) << log;
    EXPECT_EQ(seen->gifts, (std::vector<std::pair<Currency, int>>{{Currency::Diamond, seen->packAmount}}));
    EXPECT_TRUE(game.Owns(seen->profileId, seen->lookItemId)) << "the look's item is paid: " << log;
    EXPECT_EQ(seen->clientDiamonds, seen->diamondsAtBootEnd + seen->packAmount - seen->lookPrice) << log;
    EXPECT_EQ(game.ServerDiamonds(seen->profileId), seen->clientDiamonds) << "client and server agree";
    EXPECT_TRUE(game.Unfinished().empty()) << "the purchase is finished";
    EXPECT_EQ(game.server.Server().Store().Credits(), 1);
    // The submit that follows the spend needs the dress-up scene, which this test never loads: it
    // fails there with the router's own recovery, after the look is paid.
}

TEST_P(StorePurchaseFlowTest, AGameClosedBeforeThePurchaseIsFinishedHasItFinishedByTheNextBootPaidOnce)
{
    // The store's answer is slow: the game is gone before it arrives.
    game.server.Server().Store().SetAnswerDelay(std::chrono::milliseconds(1500));
    // Quits as soon as the store has an open purchase after the tap on "Buy". With the answer held
    // back for 1.5 seconds, the client has had no chance to finish it.
    auto first = game.Run(true, [&](const Seen& seen, double)
                          { return seen.boughtAt >= 0.0 && !game.Unfinished().empty(); });
    ASSERT_TRUE(first);
    ASSERT_GE(first->boughtAt, 0.0) << game.Log();
    // An empty optional, not false: the purchase task had not completed when the game ended.
    EXPECT_FALSE(first->granted.has_value()) << "closed before the store's answer";
    EXPECT_EQ(game.Unfinished(), std::vector<std::string>{"com.drapo.diamonds50 purchased"});
    // The server's books already hold the pack although the client never heard of it; the second
    // boot must not add it again.
    EXPECT_EQ(game.ServerDiamonds(first->profileId), first->diamondsAtBootEnd + 50) << "the store has credited it";

    // Taken away before the second run, so that the boot gets the store's answers at once.
    game.server.Server().Store().SetAnswerDelay(std::chrono::milliseconds(0));
    // Nothing is bought this time, so whatever finishes the purchase is the boot's own work. The
    // extra second after the boot gives a wrongly opened gift dialog time to show and be counted.
    auto second = game.Run(false,
                           [&](const Seen& seen, double now)
                           { return game.Unfinished().empty() && seen.bootEndedAt >= 0.0 && now - seen.bootEndedAt > 1.0; });
    ASSERT_TRUE(second);
    const std::string log = game.Log();
    EXPECT_TRUE(game.Unfinished().empty()) << "finished at the start: " << log;
    EXPECT_EQ(second->dialogs, 0) << "the start-up reply holds the diamonds already";
    // Measured from the first run's starting balance: 40 there must be 90 here, where 140 would
    // mean that the pack was counted twice.
    EXPECT_EQ(second->clientDiamonds, first->diamondsAtBootEnd + 50);
    EXPECT_EQ(game.ServerDiamonds(second->profileId), second->clientDiamonds) << "counted once on both sides";
    EXPECT_EQ(game.server.Server().Store().Credits(), 1);
}

// Runs each test above over both transports; the last argument makes the names end in "Hub" or
// "Rest" instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Transports, StorePurchaseFlowTest, testing::Values(Transport::Hub, Transport::Rest),
                         [](const auto& info) { return std::string(info.param == Transport::Hub ? "Hub" : "Rest"); });

} // namespace
