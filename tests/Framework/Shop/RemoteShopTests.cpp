// The shop: the first processor that accepts an item buys it, the wallet is tested before and
// charged only after the processor's success, before its OnSuccess; an item without a processor
// fails with its line, and a second processor of one type changes nothing.

#include "Framework/Shop/RemoteShop.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Drapo::Shared::Models::Balance::Currency;
using Framework::Shop::RemoteShop;
using Framework::Shop::ShopItem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Differs from SaleItem in its C++ type and in the name that the shop prints when it finds no
// processor. The two are siblings, so a processor typed for Item does not take a SaleItem.
class Item final : public ShopItem
{
public:
    using ShopItem::ShopItem;
    std::string TypeName() const override { return "Item"; }
};
class SaleItem final : public ShopItem
{
public:
    using ShopItem::ShopItem;
    std::string TypeName() const override { return "SaleItem"; }
};

// Keeps the text after the arguments are filled in, without the log type, so tests compare the
// bare message. Logged exceptions are dropped and leave no trace in the list.
class Lines final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view format,
                   std::span<const std::string> args) override
    {
        lines.push_back(Platform::FormatPlaceholders(format, args));
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
    std::vector<std::string> lines;
};

// Records its calls with the wallet's balance at each; answers what it is told.
template <typename T> class Processor : public Framework::Shop::TypedShopItemProcessor<T>
{
public:
    // The vector is held by reference, so several processors built on one vector write a single
    // history in call order.
    Processor(std::vector<std::string>& calls, std::shared_ptr<Framework::Wallet::IWallet> wallet, std::string name)
        : _calls(calls), _wallet(std::move(wallet)), _name(std::move(name))
    {
    }
    void OnOutOfCurrency(std::shared_ptr<const ShopItem>) override { Record("out of currency"); }
    bool answer = true;
    // Wins over the two other settings: ProcessInternal looks at failure first, then pending, then
    // answer.
    std::exception_ptr failure;
    // Borrowed from the test, which has to keep the source alive while a purchase waits on it.
    Platform::TaskCompletionSource<bool>* pending = nullptr;

protected:
    Platform::Task<bool> ProcessInternal(std::shared_ptr<const T>) override
    {
        // Recorded before the outcome is chosen, so a call that fails or stays pending still shows
        // in the history.
        Record("process");
        if (failure)
            return Platform::Task<bool>::FromException(failure);
        if (pending)
            return pending->Task();
        return Platform::Task<bool>::FromResult(answer);
    }
    void OnSuccessInternal(std::shared_ptr<const T>) override { Record("success"); }

private:
    void Record(const std::string& call)
    {
        // With 40 coins, a call reads "items process at 40". The balance is taken at the moment of
        // the call, which shows on which side of the charge it fell. Coins are read whatever
        // currency the item costs.
        _calls.push_back(_name + " " + call + " at " + std::to_string(_wallet->GetAmountOf(Currency::Coin)));
    }
    std::vector<std::string>& _calls;
    std::shared_ptr<Framework::Wallet::IWallet> _wallet;
    std::string _name;
};
// A second processor type for the same Item, needed to tell a repeated type from a repeated item.
class OtherProcessor final : public Processor<Item>
{
public:
    using Processor<Item>::Processor;
};

class RemoteShopTest : public testing::Test
{
protected:
    // For purchases that end at once. A pending purchase would fail the expectation here, so the
    // overlapping test calls TryBuy itself.
    bool Buy(std::shared_ptr<const ShopItem> item)
    {
        auto task = shop.TryBuy(std::move(item));
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    // Built from wallet and lines, which must stay declared above it because members are
    // initialised in declaration order.
    RemoteShop shop{wallet, std::make_shared<Platform::Logger>(lines)};
    std::vector<std::string> calls;
    std::shared_ptr<Processor<Item>> items = std::make_shared<Processor<Item>>(calls, wallet, "items");
};

TEST_F(RemoteShopTest, WithoutAProcessorNothingIsBoughtAndTheLineNamesTheItem)
{
    wallet->Set(Currency::Coin, 100);
    EXPECT_FALSE(Buy(std::make_shared<Item>(Currency::Coin, 10)));
    shop.Register(items);
    // A processor is registered by now, but for Item, so the sale item ends the same way as with
    // an empty shop.
    EXPECT_FALSE(Buy(std::make_shared<SaleItem>(Currency::Coin, 10)));
    EXPECT_THAT(lines->lines, ElementsAre("Can not find shop item processor for item Item, ignoring",
                                          "Can not find shop item processor for item SaleItem, ignoring"));
    // The registered processor was not asked at all, not even through its out-of-currency step.
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(wallet->GetAmountOf(Currency::Coin), 100);
}

TEST_F(RemoteShopTest, ChargesAfterTheProcessorSucceedsAndBeforeItsSuccessStep)
{
    shop.Register(items);
    wallet->Set(Currency::Coin, 40);
    EXPECT_TRUE(Buy(std::make_shared<Item>(Currency::Coin, 40))) << "a price equal to the balance is paid";
    // The two balances place the charge: 40 during processing and 0 at the success step, so the 40
    // coins went between them.
    EXPECT_THAT(calls, ElementsAre("items process at 40", "items success at 0"));
    EXPECT_EQ(wallet->GetAmountOf(Currency::Coin), 0);

    calls.clear();
    items->answer = false;
    // The first purchase left 0 coins; without a refill this one would stop at the wallet test and
    // never reach the processor's refusal.
    wallet->Set(Currency::Coin, 40);
    EXPECT_FALSE(Buy(std::make_shared<Item>(Currency::Coin, 40)));
    EXPECT_THAT(calls, ElementsAre("items process at 40")) << "no charge, no success, no out-of-currency";
    EXPECT_EQ(wallet->GetAmountOf(Currency::Coin), 40);

    calls.clear();
    items->answer = true;
    items->failure = std::make_exception_ptr(Platform::InvalidOperationException("the server refused"));
    // The exception has to travel in the task: TryBuy stands outside EXPECT_THROW, so throwing
    // from the call itself would break the test.
    auto failed = shop.TryBuy(std::make_shared<Item>(Currency::Coin, 10));
    EXPECT_THROW(failed.Result(), Platform::InvalidOperationException);
    EXPECT_EQ(wallet->GetAmountOf(Currency::Coin), 40);
    EXPECT_THAT(calls, ElementsAre("items process at 40"));
}

TEST_F(RemoteShopTest, AnUnaffordablePriceOrACurrencyNeverSetGoesToOutOfCurrency)
{
    shop.Register(items);
    wallet->Set(Currency::Coin, 9);
    EXPECT_FALSE(Buy(std::make_shared<Item>(Currency::Coin, 10)));
    // A plain comparison of 0 with 0 would let this through, so a missing entry is treated
    // differently from a zero balance.
    EXPECT_FALSE(Buy(std::make_shared<Item>(Currency::Key, 0))) << "no entry for keys, even at 0";
    EXPECT_THAT(calls, ElementsAre("items out of currency at 9", "items out of currency at 9"));
    EXPECT_EQ(wallet->GetAmountOf(Currency::Coin), 9);
}

TEST_F(RemoteShopTest, TheFirstProcessorOfATypeKeepsWinning)
{
    auto other = std::make_shared<OtherProcessor>(calls, wallet, "other");
    auto second = std::make_shared<Processor<Item>>(calls, wallet, "second");
    shop.Register(items);
    shop.Register(second); // the same type: ignored
    shop.Register(other);  // another type accepting the same items: listed, never reached
    wallet->Set(Currency::Coin, 100);
    // The two other processors keep their default answer of true, so a purchase that moved on
    // after the refusal would succeed and be noticed.
    items->answer = false;
    EXPECT_FALSE(Buy(std::make_shared<Item>(Currency::Coin, 1)));
    EXPECT_THAT(calls, ElementsAre("items process at 100"));
}

TEST_F(RemoteShopTest, TwoOverlappingPurchasesEachTestTheWalletOnTheirOwn)
{
    shop.Register(items);
    wallet->Set(Currency::Coin, 10);
    Platform::TaskCompletionSource<bool> server;
    // Both purchases receive the task of this one source, so neither can be charged before the
    // test completes it.
    items->pending = &server;
    auto first = shop.TryBuy(std::make_shared<Item>(Currency::Coin, 10));
    // The first purchase is still waiting and has taken nothing, so this wallet test also sees 10
    // coins and passes.
    auto second = shop.TryBuy(std::make_shared<Item>(Currency::Coin, 10));
    server.TrySetResult(true);
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    // Both charges go through without a second test of the wallet: 10 - 10 - 10 = -10.
    EXPECT_EQ(wallet->GetAmountOf(Currency::Coin), -10) << "the server's events settle the balance";
}

} // namespace
