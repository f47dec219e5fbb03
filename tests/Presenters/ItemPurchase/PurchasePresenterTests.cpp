#include "Framework/Core/Extensions/AsyncExtensions.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Presenters/ItemPurchase/PurchasePresenter.h"
#include "Support/Engine/EngineTestSupport.h"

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

class Item final : public Framework::Shop::ShopItem
{
public:
    using ShopItem::ShopItem;
    std::string TypeName() const override { return "Item"; }
};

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
        return Platform::Rx::Observable<Framework::Wallet::CurrencyChange>::Never();
    }
    int32_t GetAmountOf(Currency currency) const override
    {
        auto at = amounts.find(currency);
        return at == amounts.end() ? 0 : at->second;
    }
    bool CanSpend(Currency currency, int32_t price) const override { return GetAmountOf(currency) >= price; }
    void Spend(Currency currency, int32_t price) override { amounts[currency] -= price; }
    void Set(Currency currency, int32_t value) override { amounts[currency] = value; }

    std::map<Currency, int32_t> amounts;
};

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
        asked.push_back(diamondsNeeded);
        std::vector<Bank::BankPurchaseModel> packs;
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
    mutable std::vector<int> asked;
};

class FakeStore final : public Bank::IStorePurchaseService
{
public:
    Platform::Task<std::shared_ptr<const Bank::PurchaseResponse>> Purchase(Bank::BankPurchaseModel pack) override
    {
        bought.push_back(pack.ProductName);
        return answer.Task();
    }
    std::vector<std::string> bought;
    Platform::TaskCompletionSource<std::shared_ptr<const Bank::PurchaseResponse>> answer;
};

// The routes taken, as lines; the rewards wait until the test lets them end.
class FakeRouters final : public Routing::IRouter, public Routing::ICheckoutRouter
{
public:
    Platform::Task<> ExitToMenu() override { return Platform::Task<>::CompletedTask(); }
    void ExitToMenuOnChallengeOver() override {}
    void OpenDetailedInfo(std::shared_ptr<const Drapo::Shared::Models::Rewards::Responses::ChallengeModel>) override {}
    void ExitToDescription() override {}
    void GoToSubmitScreen() override {}
    Platform::Task<> TryShowPurchaseRewards(std::shared_ptr<const Bank::PurchaseResponse>) override
    {
        calls.push_back("rewards");
        return rewards.Task();
    }
    Platform::Task<> TryShowPurchaseOfferRewards(std::shared_ptr<const Bank::PurchaseResponse>) override
    {
        return Platform::Task<>::CompletedTask();
    }
    void ClaimLevelReward(int, std::vector<Drapo::Shared::Models::Rewards::Responses::UserRewardModel>) override {}
    void CloseVotingScreen() override {}
    void OpenVotingScreen() override {}
    void OpenVotingScreenFromDressup() override {}
    void CloseStarPassScreen() override {}

    void Spend(ProgressHandle, DressUpServices::CheckoutLook) override {}
    void Exchange(ProgressHandle, DressUpServices::CheckoutLook) override {}
    void Spend(ProgressHandle loader, std::shared_ptr<const Framework::Shop::ShopItem> item) override
    {
        calls.push_back(std::string("spend ") + (loader ? "with" : "without") + " progress " +
                        std::to_string(item->Value()));
    }
    void Exchange(ProgressHandle loader, std::shared_ptr<const Framework::Shop::ShopItem> item, int neededCoins) override
    {
        calls.push_back(std::string("exchange ") + (loader ? "with" : "without") + " progress " +
                        std::to_string(item->Value()) + " " + std::to_string(neededCoins));
    }
    void ShowCheckoutDialog(Checkout::CheckoutModel) override {}

    std::vector<std::string> calls;
    Platform::TaskCompletionSource<> rewards;
};

class PurchasePresenterTest : public testing::Test
{
protected:
    PurchasePresenterTest()
    {
        presenter = std::make_shared<PurchasePresenter>(&view, store, routers, wallet, routers, rates, packs, logger);
        presenter->OnStart();
    }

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
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    std::shared_ptr<FakeRouters> routers = std::make_shared<FakeRouters>();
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
        view.calls.clear();
        wallet->amounts = {{Currency::Coin, test.coins}, {Currency::Diamond, test.diamonds}};
        Show(test.currency, test.price);
        EXPECT_EQ(view.calls, test.calls) << test.name;
        EXPECT_EQ(packs->asked.back(), test.packsAskedFor) << test.name;
    }
    wallet->amounts = {{Currency::Coin, 100}, {Currency::Diamond, 300}};
    Show(Currency::Coin, 300);
    EXPECT_EQ(PackAmounts(), (std::vector<int>{100, 200})) << "packs of at least the missing diamonds";
}

TEST_F(PurchasePresenterTest, WithDiamondsEnoughAChoiceOnlyExchangesEvenWhenItCarriesAPack)
{
    wallet->amounts = {{Currency::Coin, 100}, {Currency::Diamond, 500}};
    Show(Currency::Coin, 300);
    EXPECT_EQ(PackAmounts(), (std::vector<int>{50, 100})) << "the smallest packs, as for a need of 0";

    EXPECT_TRUE(view.Choose(std::nullopt).IsCompletedSuccessfully());
    EXPECT_TRUE(view.Choose(Pack(50)).IsCompletedSuccessfully());
    EXPECT_EQ(routers->calls, (std::vector<std::string>{"exchange without progress 300 200",
                                                        "exchange without progress 300 200"}));
    EXPECT_TRUE(store->bought.empty()) << "no pack bought, the item not bought twice";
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
    const std::vector<Case> cases = {
        {"a coin item exchanges the missing coins", Currency::Coin, 300, 100, 300, "exchange without progress 300 200"},
        {"a diamond item is spent", Currency::Diamond, 50, 0, 20, "spend without progress 50"},
    };
    for (const auto& test : cases)
    {
        routers->calls.clear();
        store->answer = {};
        routers->rewards = {};
        wallet->amounts = {{Currency::Coin, test.coins}, {Currency::Diamond, test.diamonds}};
        Show(test.currency, test.price);
        auto chosen = view.Choose(Pack(100));
        EXPECT_EQ(store->bought.back(), "diamonds_100") << test.name;
        EXPECT_FALSE(chosen.IsCompleted()) << test.name << ": the dialog waits for the store";
        Show(Currency::Coin, 1); // a later show must not change the choice under way
        store->answer.TrySetResult(std::make_shared<Bank::PurchaseResponse>());
        EXPECT_EQ(routers->calls, std::vector<std::string>{"rewards"}) << test.name;
        routers->rewards.TrySetResult();
        EXPECT_TRUE(chosen.IsCompletedSuccessfully()) << test.name;
        EXPECT_EQ(routers->calls, (std::vector<std::string>{"rewards", test.then})) << test.name;
    }
}

TEST_F(PurchasePresenterTest, ADeclinedPackOrAChoiceWithoutAPackDoesNothingAndAStoreFailureFailsTheChoice)
{
    wallet->amounts = {{Currency::Coin, 0}, {Currency::Diamond, 0}};
    Show(Currency::Diamond, 50);
    EXPECT_TRUE(view.Choose(std::nullopt).IsCompletedSuccessfully());
    EXPECT_TRUE(store->bought.empty());

    auto declined = view.Choose(Pack(50));
    store->answer.TrySetResult(nullptr);
    EXPECT_TRUE(declined.IsCompletedSuccessfully());
    EXPECT_TRUE(routers->calls.empty());

    store->answer = {};
    auto failed = view.Choose(Pack(50));
    store->answer.TrySetException(std::make_exception_ptr(std::runtime_error("store down")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_TRUE(routers->calls.empty());
}

} // namespace
