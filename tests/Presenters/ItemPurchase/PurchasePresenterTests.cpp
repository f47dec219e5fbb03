/*
 * Checks the purchase dialog's presenter twice, first over a held store and then over the real
 * store purchase service with a local server. A shown item makes the presenter compare the price
 * with the wallet, set the view's mode and message and ask for fitting packs. A choice in the view
 * then leads either straight to an exchange or through the store to the rewards and on to the
 * purchase of the item. The fakes record their calls, so the tests compare whole sequences. In
 * both fixtures OnStart has to run before an item is shown, and the wallet has to be filled before
 * that too.
 */
#include "Framework/Core/Extensions/AsyncExtensions.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Presenters/ItemPurchase/PurchasePresenter.h"
#include "Platform/Sdk/Store/StoreBilling.h"
#include "Services/Iap/IapService.h"
#include "Services/Iap/StorePriceService.h"
#include "Services/Iap/StorePurchaseService.h"
#include "StoreStandIn.h"
#include "Support/Checkout/FakeCheckoutRouters.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/Bank/FakeStorePurchaseService.h"
#include "Support/Fakes/Bank/HubServerBalance.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/MarkerTokens.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Drapo::ApplicationLayer;
using Drapo::PresentationLayer::ItemPurchase::PurchasePresenter;
using Drapo::Shared::Models::Balance::Currency;

// The simplest item that can be shown: it takes over the base constructors, and the tests build it
// from a currency and a price.
class Item final : public Framework::Shop::ShopItem
{
public:
    using ShopItem::ShopItem;
    std::string TypeName() const override { return "Item"; }
};

// Plays the dialog from both sides: tests push items and choices in, and the presenter's mode and
// message calls are kept as text in the order they came. New packs are stored separately, so they
// do not appear in that list.
class FakeView final : public Bank::IPurchaseView
{
public:
    Platform::Rx::Observable<std::shared_ptr<const Framework::Shop::ShopItem>> OnShow() const override
    {
        return shows.AsObservable();
    }
    Framework::Core::Extensions::AsyncEvent<Bank::BankPurchaseModelWithPlace>& OnPurchase() override { return purchases; }
    void UpdatePurchaseModel(std::vector<Bank::BankPurchaseModel> packs) override { this->packs = std::move(packs); }
    void SetupPurchaseMessage(int diamonds) override { calls.push_back("purchase message " + std::to_string(diamonds)); }
    void SetupExchangeMessage(int coins, int diamonds) override
    {
        calls.push_back("exchange message " + std::to_string(coins) + " " + std::to_string(diamonds));
    }
    void SetAsExchange() override { calls.push_back("exchange mode"); }
    void SetAsPurchase() override { calls.push_back("purchase mode"); }

    // Acts like a press of the buy button. The returned task ends when the presenter's handler has
    // ended, so a test can see whether the dialog is still waiting; an empty pack means that the
    // player confirmed without one.
    Platform::Task<> Choose(std::optional<Bank::BankPurchaseModel> pack)
    {
        return Drapo::ApplicationLayer::Extensions::AsyncExtensions::InvokeAsync(
            purchases, Bank::BankPurchaseModelWithPlace{std::move(pack), Bank::PurchasePlace::Bulk_Purchase});
    }

    Platform::Rx::Subject<std::shared_ptr<const Framework::Shop::ShopItem>> shows;
    Framework::Core::Extensions::AsyncEvent<Bank::BankPurchaseModelWithPlace> purchases;
    std::vector<Bank::BankPurchaseModel> packs;
    std::vector<std::string> calls;
};

class FakeWallet final : public Framework::Wallet::IWallet
{
public:
    Platform::Rx::Observable<Framework::Wallet::CurrencyChange> CurrenciesChange() const override
    {
        // Changes are not announced, so the presenter can learn the amounts only by asking for
        // them.
        return Platform::Rx::Observable<Framework::Wallet::CurrencyChange>::Never();
    }
    int32_t GetAmountOf(Currency currency) const override
    {
        auto at = amounts.find(currency);
        // A currency that was not set counts as 0, so a test may leave it out.
        return at == amounts.end() ? 0 : at->second;
    }
    bool CanSpend(Currency currency, int32_t price) const override { return GetAmountOf(currency) >= price; }
    void Spend(Currency currency, int32_t price) override { amounts[currency] -= price; }
    void Set(Currency currency, int32_t value) override { amounts[currency] = value; }

    std::map<Currency, int32_t> amounts;
};

// Only the rate carries meaning here: each missing coin costs 2 diamonds, in whatever direction it
// is asked. The request methods return empty values, so the expected sums rest on the rate alone.
class FakeRates final : public DressUpServices::IExchangeCoefficients
{
public:
    int GetExchangeCoefficient(Currency, Currency) const override { return rate; }
    Drapo::Shared::Models::Balance::ExchangeRequest ToExchange(const DressUpServices::CheckoutLook&) const override
    {
        return {};
    }
    Drapo::Shared::Models::Balance::ExchangeRequest CoinsFromDiamonds(int) const override { return {}; }
    Platform::Text::OrderedMap<Currency, int32_t>
    GetRequiredCurrenciesFromRequest(const Drapo::Shared::Models::Balance::ExchangeRequest&) const override
    {
        return {};
    }
    int rate = 2;
};

// Packs of 50, 100, 200 and 500 diamonds; the two smallest that cover the need.
class FakePacks final : public Checkout::ICheckoutIAPService
{
public:
    std::string RemoteConfigKey() const override { return "checkoutIAP"; }
    void UpdateModel(const Checkout::CheckoutIAPModel&) override {}
    std::vector<Bank::BankPurchaseModel> GetIapProducts(int diamondsNeeded) const override
    {
        // The need is noted before packs are chosen, so a test can check the presenter's
        // arithmetic even when no pack is large enough.
        asked.push_back(diamondsNeeded);
        std::vector<Bank::BankPurchaseModel> packs;
        // The amounts rise, so the first two matches are the smallest. A need of 100 gives 100 and
        // 200, a need of 0 gives 50 and 100, and a need above 500 gives none.
        for (int amount : {50, 100, 200, 500})
            if (amount >= diamondsNeeded && packs.size() < 2)
            {
                Bank::BankPurchaseModel pack;
                pack.ProductName = "diamonds_" + std::to_string(amount);
                pack.Amount = amount;
                packs.push_back(pack);
            }
        return packs;
    }
    // Mutable because the service is asked through a const method.
    mutable std::vector<int> asked;
};

// The presenter over a store that keeps its purchases open until the test completes them, which
// allows checks between the steps of one purchase.
class PurchasePresenterTest : public testing::Test
{
protected:
    PurchasePresenterTest()
    {
        presenter = std::make_shared<PurchasePresenter>(&view, store, routers->checkout, wallet,
                                                        routers->router, rates, packs, logger);
        // Connects the presenter to the view. The subject does not repeat earlier items, so one
        // shown before this call would go unnoticed.
        presenter->OnStart();
    }

    // The presenter handles the item during this call, so its effects can be checked on the next
    // line.
    void Show(Currency currency, int price) { view.shows.OnNext(std::make_shared<Item>(currency, price)); }
    std::vector<int> PackAmounts() const
    {
        std::vector<int> amounts;
        for (const auto& pack : view.packs)
            amounts.push_back(pack.Amount);
        return amounts;
    }
    static Bank::BankPurchaseModel Pack(int amount)
    {
        Bank::BankPurchaseModel pack;
        pack.ProductName = "diamonds_" + std::to_string(amount);
        pack.Amount = amount;
        return pack;
    }

    Support::LogCapture logs;
    FakeView view;
    std::shared_ptr<Support::Fakes::FakeStorePurchaseService> store =
        Support::Fakes::FakeStorePurchaseService::Holding();
    std::shared_ptr<CheckoutFakes::CheckoutRouting> routers =
        std::make_shared<CheckoutFakes::CheckoutRouting>();
    std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
    std::shared_ptr<FakeRates> rates = std::make_shared<FakeRates>();
    std::shared_ptr<FakePacks> packs = std::make_shared<FakePacks>();
    std::shared_ptr<Platform::ILogger> logger = Platform::DefaultLoggerShared();
    std::shared_ptr<PurchasePresenter> presenter;
};

TEST_F(PurchasePresenterTest, EachShowWorksOutWhatIsMissingAndSetsTheMode)
{
    struct Case
    {
        const char* name;
        Currency currency;
        int price;
        int coins;
        int diamonds;
        std::vector<std::string> calls;
        int packsAskedFor;
    };
    // At a price of 300 coins with 100 held, 200 coins are missing, which cost 400 diamonds. With
    // 500 diamonds held that is an exchange and the need for packs is 0; with 300 held it is a
    // purchase of the missing 100. In the last case doubling 2147483647 would leave the range of a
    // 32-bit int, so the result is held at that largest value.
    const std::vector<Case> cases = {
        {"coins short, diamonds enough: exchange 200 coins for 400 diamonds", Currency::Coin, 300, 100, 500,
         {"exchange mode", "exchange message 200 400"}, 0},
        {"coins and diamonds short: 100 diamonds missing", Currency::Coin, 300, 100, 300,
         {"purchase mode", "purchase message 100"}, 100},
        {"a diamond price of 50 with 20 held", Currency::Diamond, 50, 1000, 20, {"purchase mode", "purchase message 30"},
         30},
        {"a huge coin price saturates instead of wrapping", Currency::Coin, 2147483647, 0, 0,
         {"purchase mode", "purchase message 2147483647"}, 2147483647},
    };
    for (const auto& test : cases)
    {
        // The view is shared by the cases, so the calls of the previous one are removed first.
        view.calls.clear();
        wallet->amounts = {{Currency::Coin, test.coins}, {Currency::Diamond, test.diamonds}};
        Show(test.currency, test.price);
        EXPECT_EQ(view.calls, test.calls) << test.name;
        // Packs are asked for in exchange mode too, with a need of 0; the last entry belongs to
        // the item just shown.
        EXPECT_EQ(packs->asked.back(), test.packsAskedFor) << test.name;
    }
    // The second case again, now for the packs themselves: 100 diamonds are missing, so the pack
    // of 50 is left out.
    wallet->amounts = {{Currency::Coin, 100}, {Currency::Diamond, 300}};
    Show(Currency::Coin, 300);
    EXPECT_EQ(PackAmounts(), (std::vector<int>{100, 200})) << "packs of at least the missing diamonds";
}

TEST_F(PurchasePresenterTest, WithDiamondsEnoughAChoiceOnlyExchangesEvenWhenItCarriesAPack)
{
    wallet->amounts = {{Currency::Coin, 100}, {Currency::Diamond, 500}};
    Show(Currency::Coin, 300);
    EXPECT_EQ(PackAmounts(), (std::vector<int>{50, 100})) << "the smallest packs, as for a need of 0";

    // The same item is confirmed twice, without a pack and with one, and both must lead to the
    // same exchange of the 200 missing coins.
    EXPECT_TRUE(view.Choose(std::nullopt).IsCompletedSuccessfully());
    EXPECT_TRUE(view.Choose(Pack(50)).IsCompletedSuccessfully());
    EXPECT_EQ(routers->routes,
              (std::vector<std::string>{"Exchange(null, 300, 200)", "Exchange(null, 300, 200)"}));
    // A pack that comes along with the choice is ignored while the diamonds suffice; buying it
    // would charge the player for something not needed.
    EXPECT_TRUE(store->packs.empty()) << "no pack bought, the item not bought twice";
}

TEST_F(PurchasePresenterTest, AGrantedPackShowsItsRewardsThenBuysTheItem)
{
    struct Case
    {
        const char* name;
        Currency currency;
        int price;
        int coins;
        int diamonds;
        std::string then;
    };
    // Both cases are short of diamonds, so the pack has to be bought first. The coin item needs
    // 400 and has 300; the diamond item costs 50 and has 20. They differ in the last step: coins
    // are exchanged, diamonds are spent.
    const std::vector<Case> cases = {
        {"a coin item exchanges the missing coins", Currency::Coin, 300, 100, 300,
         "Exchange(null, 300, 200)"},
        {"a diamond item is spent", Currency::Diamond, 50, 0, 20, "Spend(null, 50)"},
    };
    for (const auto& test : cases)
    {
        routers->routes.clear();
        // A completion source can be completed only once, so each case gets a fresh one for the
        // store and another for the rewards.
        store->pending.emplace();
        routers->rewardsShown = {};
        wallet->amounts = {{Currency::Coin, test.coins}, {Currency::Diamond, test.diamonds}};
        Show(test.currency, test.price);
        // The handler runs up to the store call and stops there, so the pack is already recorded
        // while the choice is still open.
        auto chosen = view.Choose(Pack(100));
        EXPECT_EQ(store->packs.back().ProductName, "diamonds_100") << test.name;
        EXPECT_FALSE(chosen.IsCompleted()) << test.name << ": the dialog waits for the store";
        Show(Currency::Coin, 1); // a later show must not change the choice under way
        // A response that is not null means that the pack was granted. Only the rewards may follow
        // now; the item waits until they are closed.
        store->pending->TrySetResult(std::make_shared<Bank::PurchaseResponse>());
        EXPECT_EQ(routers->routes, std::vector<std::string>{"TryShowPurchaseRewards(set)"}) << test.name;
        // Closing the rewards lets the handler go on to buy the item, still with the price and the
        // missing amount from the moment of the choice, not those of the item shown since.
        routers->rewardsShown.TrySetResult();
        EXPECT_TRUE(chosen.IsCompletedSuccessfully()) << test.name;
        EXPECT_EQ(routers->routes, (std::vector<std::string>{"TryShowPurchaseRewards(set)", test.then}))
            << test.name;
    }
}

TEST_F(PurchasePresenterTest, ADeclinedPackOrAChoiceWithoutAPackDoesNothingAndAStoreFailureFailsTheChoice)
{
    wallet->amounts = {{Currency::Coin, 0}, {Currency::Diamond, 0}};
    Show(Currency::Diamond, 50);
    // Diamonds are short here, so a choice without a pack has nothing to buy and nothing to
    // exchange; it ends without touching the store.
    EXPECT_TRUE(view.Choose(std::nullopt).IsCompletedSuccessfully());
    EXPECT_TRUE(store->packs.empty());

    auto declined = view.Choose(Pack(50));
    // A null response is the quiet refusal: the choice succeeds, but neither rewards nor the item
    // follow.
    store->pending->TrySetResult(nullptr);
    EXPECT_TRUE(declined.IsCompletedSuccessfully());
    EXPECT_TRUE(routers->routes.empty());

    store->pending.emplace();
    auto failed = view.Choose(Pack(50));
    store->pending->TrySetException(std::make_exception_ptr(std::runtime_error("store down")));
    // Unlike a refusal, an error of the store is passed on to whoever waits for the choice, and
    // again nothing is routed.
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_TRUE(routers->routes.empty());
}

// The real store purchase under the presenter: the store's library stand-in answering its sheet
// by the switch, the local server playing the store's servers and the game server.
class PurchaseOverStoreTest : public testing::Test
{
protected:
    using SheetOutcome = Platform::Sdk::Store::SheetOutcome;

    // The sheet answers by itself with the outcome a test has set. The player's details carry the
    // profile id of the balance, and the wallet starts from the server's diamonds, so both sides
    // begin with the same amount.
    PurchaseOverStoreTest()
    {
        store->SetAutoAnswer(true);
        userData->profile =
            std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(balance->profileId, false);
        startDiamonds = balance->Diamonds();
        wallet->amounts = {{Currency::Coin, 0}, {Currency::Diamond, startDiamonds}};
        service = std::make_shared<Iap::StorePurchaseService>(store, balance, wallet, userData, logger);
        presenter = std::make_shared<PurchasePresenter>(&view, service, routers->checkout, wallet, routers->router,
                                                        rates, packs, logger);
        presenter->OnStart();
    }
    // The presenter is stopped first; the two frames then let work that is already queued run
    // while the members it may use still exist.
    ~PurchaseOverStoreTest() override
    {
        presenter->OnDestroy();
        loop.Frames(2);
    }

    // A pack without a store product. The service has nothing to bill for it, so it ends ungranted
    // with no call to the store.
    static Bank::BankPurchaseModel PlainPack(int amount)
    {
        Bank::BankPurchaseModel pack;
        pack.ProductName = "diamonds_" + std::to_string(amount);
        pack.Amount = amount;
        return pack;
    }
    // The same pack with its store product, whose id is built from the amount: 100 gives
    // com.drapo.diamonds100.
    static Bank::BankPurchaseModel StorePack(int amount)
    {
        auto pack = PlainPack(amount);
        Bank::IapProduct product;
        product.Id = "com.drapo.diamonds" + std::to_string(amount);
        product.Name = pack.ProductName;
        pack.Product = std::make_shared<const Bank::IapProduct>(product);
        return pack;
    }

    // Purchases the server holds that are neither consumed nor failed, written as product id and
    // state. These are the ones a later start still has to finish.
    std::vector<std::string> Unfinished()
    {
        std::vector<std::string> open;
        for (const auto& purchase : server.Server().Store().Purchases())
            if (!purchase.Consumed && purchase.State != "failed")
                open.push_back(purchase.ProductId + " " + purchase.State);
        return open;
    }

    // A boot's connection: the products arrive and the store is connected.
    void Boot()
    {
        // Lives only for this connection, while the store and the prices are shared and stay.
        // Awaiting Connected runs the frames until the start-up is through, including the
        // finishing of purchases left open.
        Iap::IapService iap(store, prices, userData, logger);
        Bank::IapModel model;
        Bank::IapProduct product;
        product.Id = "com.drapo.diamonds100";
        product.Name = "diamonds_100";
        model.Products.Edit().push_back(product);
        iap.UpdateModel(model);
        Support::Await(loop, iap.Connected());
    }

    void Show(Currency currency, int price) { view.shows.OnNext(std::make_shared<Item>(currency, price)); }

    Support::LogCapture logs;
    Support::TempFolder folder;
    Support::FrameLoop loop;
    // Declared after the folder it stores its data in and before the balance and the store that
    // take its addresses. Members are destroyed in reverse order, so the folder outlives the
    // server.
    Support::InProcessDevServer server{[this]
                                       {
                                           DevServer::ServerOptions options;
                                           options.DataDir = folder.Path();
                                           return options;
                                       }()};
    std::shared_ptr<Support::Fakes::HubServerBalance> balance =
        std::make_shared<Support::Fakes::HubServerBalance>(loop, server.HubUrl());
    std::shared_ptr<Platform::Sdk::Store::StoreBilling> store = std::make_shared<Platform::Sdk::Store::StoreBilling>(
        Platform::Sdk::Store::StoreOptions{server.BaseUrl() + "store/"});
    std::shared_ptr<Iap::StorePriceService> prices = std::make_shared<Iap::StorePriceService>();
    std::shared_ptr<Support::Fakes::FakeUserData> userData = std::make_shared<Support::Fakes::FakeUserData>();
    FakeView view;
    std::shared_ptr<CheckoutFakes::CheckoutRouting> routers = std::make_shared<CheckoutFakes::CheckoutRouting>();
    std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
    std::shared_ptr<FakeRates> rates = std::make_shared<FakeRates>();
    std::shared_ptr<FakePacks> packs = std::make_shared<FakePacks>();
    std::shared_ptr<Platform::ILogger> logger = Platform::DefaultLoggerShared();
    std::shared_ptr<Iap::StorePurchaseService> service;
    std::shared_ptr<PurchasePresenter> presenter;
    int startDiamonds = 0;
};

TEST_F(PurchaseOverStoreTest, EachOutcomeOfTheStoreGrantsOnlyWhatTheServerCredited)
{
    struct Case
    {
        const char* name;
        SheetOutcome outcome;
        bool withProduct;
        bool neverCredit;
        int reads;
        bool granted;
        std::vector<std::string> unfinished;
        int gain;
        std::vector<std::string> storeCalls;
    };
    // The store and the server are kept from case to case, so startConnection appears only in the
    // first list. consume appears only where the purchase was granted, and the pack without a
    // product leaves the list empty.
    const std::vector<Case> cases = {
        {"purchased: one read, the rewards, consumed", SheetOutcome::Purchased, true, false, 1, true, {}, 100,
         {"startConnection()", "launchBillingFlow(com.drapo.diamonds100)", "queryProductDetails(1)", "consume()"}},
        {"cancelled: nothing read or shown", SheetOutcome::Cancelled, true, false, 0, false, {}, 0,
         {"launchBillingFlow(com.drapo.diamonds100)", "queryProductDetails(1)"}},
        {"failed: nothing read or shown", SheetOutcome::Failed, true, false, 0, false, {}, 0,
         {"launchBillingFlow(com.drapo.diamonds100)", "queryProductDetails(1)"}},
        {"pending: nothing now", SheetOutcome::Pending, true, false, 0, false, {"com.drapo.diamonds100 pending"}, 0,
         {"launchBillingFlow(com.drapo.diamonds100)", "queryProductDetails(1)"}},
        {"no store product: not granted at once", SheetOutcome::Purchased, false, false, 0, false, {}, 0, {}},
        {"no gain on the server: not granted, left unfinished", SheetOutcome::Purchased, true, true, 1, false,
         {"com.drapo.diamonds100 purchased"}, 0,
         {"launchBillingFlow(com.drapo.diamonds100)", "queryProductDetails(1)"}},
    };
    // The store's list of calls keeps growing; this marks how much of it belongs to earlier cases.
    std::size_t seenCalls = 0;
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        routers->routes.clear();
        routers->rewardsShown = {};
        // Completed beforehand, so the rewards do not hold up the choice; waiting for them is
        // tested with the held store above.
        routers->rewardsShown.TrySetResult();
        balance->reads = 0;
        server.Server().Store().SetNeverCredit(test.neverCredit);
        store->SetSheetOutcome(test.outcome);
        // Read anew in each case, since a granted pack has raised the server's balance.
        const int before = balance->Diamonds();
        wallet->amounts = {{Currency::Coin, 0}, {Currency::Diamond, before}};
        // Priced 150 above what is held, so the item is out of reach in each case and the choice
        // has to go through the store.
        Show(Currency::Diamond, before + 150);

        auto chosen = view.Choose(test.withProduct ? StorePack(100) : PlainPack(100));
        // Real requests are under way here, so frames are run until the handler has ended.
        ASSERT_TRUE(Support::PumpUntil(loop, [&] { return chosen.IsCompleted(); }));
        // Cancelled, failed and pending purchases count as ordinary endings too; only the routes
        // and the balance tell them from a granted one.
        EXPECT_TRUE(chosen.IsCompletedSuccessfully());
        // The balance is read back only after the sheet reported a purchase, to see whether the
        // diamonds arrived. The other outcomes need no read.
        EXPECT_EQ(balance->reads, test.reads);
        const std::vector<std::string> granted{"TryShowPurchaseRewards(set)",
                                               "Spend(null, " + std::to_string(before + 150) + ")"};
        // When granted, the rewards come before the spending of the full price; otherwise nothing
        // at all may be routed.
        EXPECT_EQ(routers->routes, test.granted ? granted : std::vector<std::string>());
        EXPECT_EQ(Unfinished(), test.unfinished);
        EXPECT_EQ(balance->Diamonds(), before + test.gain);
        const auto& calls = store->Calls();
        // Compares only the calls added since the previous case.
        EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(seenCalls), calls.end()),
                  test.storeCalls);
        seenCalls = calls.size();
        // Purchases left open are finished before the next case, which would otherwise find them
        // in its own list.
        if (!test.unfinished.empty())
        {
            // Left for a later start: a pending one completes meanwhile; each is consumed there,
            // and paid once.
            server.Server().Store().SetNeverCredit(false);
            const int credited = balance->Diamonds();
            // The number returned is that of the purchases moved on from pending: 1 for the
            // pending case, 0 for the one already purchased.
            EXPECT_EQ(server.Server().CompleteStorePurchases(), test.outcome == SheetOutcome::Pending ? 1 : 0);
            Boot();
            EXPECT_TRUE(Unfinished().empty());
            // The pending purchase brings its 100 diamonds now that it is complete; the other one
            // must not change the balance any further.
            EXPECT_EQ(balance->Diamonds(), credited + (test.outcome == SheetOutcome::Pending ? 100 : 0));
            EXPECT_EQ(balance->reads, test.reads) << "the boot reads no balance: the start-up reply has it";
            // The boot made store calls of its own, so the mark moves past them before the next
            // comparison.
            seenCalls = store->Calls().size();
        }
    }
}

// The store's token is its secret: it reaches no log line, whether the purchase is granted at
// once or left for the next start to finish.
TEST_F(PurchaseOverStoreTest, APurchaseTokenReachesNoLogLine)
{
    std::vector<std::string> markers;
    // The first round is granted at once, the second is left unfinished because nothing is
    // credited, so both ways through the purchase write their log lines.
    for (const bool neverCredit : {false, true})
    {
        markers.push_back(Support::MarkerToken("purchase"));
        // Set before the choice so that this round's purchase carries the marker as its token,
        // which makes it easy to find in the log text.
        server.Server().Store().SetNextToken(markers.back());
        server.Server().Store().SetNeverCredit(neverCredit);
        // In the second round the source is already completed, and trying again changes nothing.
        routers->rewardsShown.TrySetResult();
        wallet->amounts = {{Currency::Coin, 0}, {Currency::Diamond, balance->Diamonds()}};
        // The price is 10 above the diamonds held, enough to send the choice to the store.
        Show(Currency::Diamond, wallet->amounts[Currency::Diamond] + 10);
        auto chosen = view.Choose(StorePack(50));
        ASSERT_TRUE(Support::PumpUntil(loop, [&] { return chosen.IsCompleted(); }));
    }
    // Only the uncredited second purchase is still open; the first was consumed when it was
    // granted.
    EXPECT_EQ(Unfinished(), std::vector<std::string>{"com.drapo.diamonds50 purchased"});
    // Finishing the open purchase at start-up handles its token as well, so this runs before the
    // log is read. The boot lists only the pack of 100, yet the pack of 50 must be finished too.
    Boot();
    EXPECT_TRUE(Unfinished().empty());
    const auto lines = logs.Lines();
    // Without any lines the loop below would pass without having checked anything.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines)
        for (const auto& marker : markers)
            EXPECT_FALSE(Support::ContainsMarker(line.text, marker)) << line.text;
}

} // namespace
