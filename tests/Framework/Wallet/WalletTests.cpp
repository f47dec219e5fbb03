// The wallet: entries appear on the first write, spending is never tested, every write raises,
// and no arithmetic leaves the 32-bit range.

#include "Framework/Wallet/Wallet.h"
#include "Framework/Wallet/WalletInstaller.h"
#include "Platform/DI/DiContainer.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using Drapo::Shared::Models::Balance::Currency;
using Framework::Wallet::CurrencyChange;
using Framework::Wallet::IWallet;
using Framework::Wallet::Wallet;
using testing::ElementsAre;

namespace
{

// The ends of the 32-bit range, where the table checks that results are clamped.
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

// Prints the currency as its number, so a change of Coin from 0 to 10 reads "1:0->10". Whole event
// lists can then be compared as strings.
std::string Text(const CurrencyChange& change)
{
    return std::to_string(static_cast<int>(change.Currency)) + ":" + std::to_string(change.Old) + "->" +
           std::to_string(change.New);
}

// One write to the wallet; a case plays its steps in order.
struct Step
{
    enum Kind
    {
        Set,
        Spend
    } kind;
    Currency currency;
    int32_t amount;
};

// One row of the table. Rows are filled by position, so the order of the fields must match the
// initialisers below.
struct WalletCase
{
    // Also becomes the name of the generated test, so it must be unique and hold only letters and
    // digits.
    const char* name;
    std::vector<Step> steps;
    // The events raised, as "currency:old->new".
    std::vector<std::string> events;
    // The currency queried after the steps. It may differ from those written, as in the row that
    // writes Coin and Key but asks for Diamond.
    Currency asked;
    // The balance expected for the asked currency, which is 0 when it has no entry.
    int32_t amount;
    bool canSpend;
    // The price given to CanSpend; the table also uses zero and negative prices.
    int32_t price;
};

class WalletEdges : public testing::TestWithParam<WalletCase>
{
};

// Plays the steps of one row, then compares the raised events, the final balance and the answer of
// CanSpend.
TEST_P(WalletEdges, StoresRaisesAndAnswers)
{
    const WalletCase& row = GetParam();
    Wallet wallet;
    std::vector<std::string> events;
    // Subscribed before the first step, so the list holds every change the steps raise.
    auto subscription = wallet.CurrenciesChange().Subscribe([&](const CurrencyChange& change)
                                                            { events.push_back(Text(change)); });
    for (const Step& step : row.steps)
    {
        if (step.kind == Step::Set)
            wallet.Set(step.currency, step.amount);
        else
            wallet.Spend(step.currency, step.amount);
    }
    // The handler refers to the local list, so it is detached once the writes are done.
    subscription.Dispose();

    EXPECT_EQ(events, row.events);
    EXPECT_EQ(wallet.GetAmountOf(row.asked), row.amount);
    // The answer is true only when an entry exists and its balance is at least the price: 10 pays
    // 10 but not 11, and -2 pays -2.
    EXPECT_EQ(wallet.CanSpend(row.asked, row.price), row.canSpend);
}

// A missing entry reads as 0 yet cannot pay a price of 0, which sets it apart from an entry
// holding 0. Three rows check clamping. Max minus -1 stays at Max, and Min minus 1 stays at Min;
// both still raise an event with equal old and new values. Spending Min from 0 would give
// 2147483648, one above the top, so the result is Max.
INSTANTIATE_TEST_SUITE_P(
    Table, WalletEdges,
    testing::Values(WalletCase{"NeverSetIsZeroAndCannotPayEvenNothing", {}, {}, Currency::Coin, 0, false, 0},
                    WalletCase{"BalanceEqualToThePrice",
                               {{Step::Set, Currency::Coin, 10}},
                               {"1:0->10"},
                               Currency::Coin,
                               10,
                               true,
                               10},
                    WalletCase{"OneMoreThanTheBalance",
                               {{Step::Set, Currency::Coin, 10}},
                               {"1:0->10"},
                               Currency::Coin,
                               10,
                               false,
                               11},
                    WalletCase{"EntriesAreKeptApart",
                               {{Step::Set, Currency::Coin, 10}, {Step::Set, Currency::Key, 3}},
                               {"1:0->10", "2:0->3"},
                               Currency::Diamond,
                               0,
                               false,
                               0},
                    WalletCase{"SpendOnANewCurrencyCreatesItsEntry",
                               {{Step::Spend, Currency::Tapjoy, 5}},
                               {"3:0->-5"},
                               Currency::Tapjoy,
                               -5,
                               false,
                               0},
                    WalletCase{"SpendIsNotTested",
                               {{Step::Set, Currency::Diamond, 3}, {Step::Spend, Currency::Diamond, 5}},
                               {"0:0->3", "0:3->-2"},
                               Currency::Diamond,
                               -2,
                               true,
                               -2},
                    WalletCase{"SetWithTheSameValueStillRaises",
                               {{Step::Set, Currency::Key, 4}, {Step::Set, Currency::Key, 4}},
                               {"2:0->4", "2:4->4"},
                               Currency::Key,
                               4,
                               true,
                               4},
                    // Arithmetic at the ends of the range stops there instead of overflowing.
                    WalletCase{"SpendOfANegativePriceStopsAtTheTop",
                               {{Step::Set, Currency::Coin, Max}, {Step::Spend, Currency::Coin, -1}},
                               {"1:0->2147483647", "1:2147483647->2147483647"},
                               Currency::Coin,
                               Max,
                               true,
                               Min},
                    WalletCase{"SpendStopsAtTheBottom",
                               {{Step::Set, Currency::Coin, Min}, {Step::Spend, Currency::Coin, 1}},
                               {"1:0->-2147483648", "1:-2147483648->-2147483648"},
                               Currency::Coin,
                               Min,
                               false,
                               Max},
                    WalletCase{"SpendOfTheLowestPrice",
                               {{Step::Spend, Currency::ZUDA, Min}},
                               {"5:0->2147483647"},
                               Currency::ZUDA,
                               Max,
                               true,
                               -1}),
    [](const testing::TestParamInfo<WalletCase>& info) { return std::string(info.param.name); });

// Writing must work with no subscriber, and setting 0 must still create an entry.
TEST(Wallet, WithoutHandlersWritesOnlyStoreAndTheSevenSetsMakeEveryEntry)
{
    Wallet wallet;
    const Currency all[] = {Currency::Coin,   Currency::Key,  Currency::Diamond,    Currency::IronSource,
                            Currency::Tapjoy, Currency::ZUDA, Currency::TapResearch};
    for (Currency currency : all)
        wallet.Set(currency, 0);
    // Takes Coin from 0 to -1, so it alone can no longer pay a price of 0.
    wallet.Spend(Currency::Coin, 1);
    // The other six hold 0 and pay 0. Without the entries made above they would answer false, as a
    // currency that was never set does.
    for (Currency currency : all)
        EXPECT_EQ(wallet.CanSpend(currency, 0), currency != Currency::Coin) << static_cast<int>(currency);
    EXPECT_EQ(wallet.GetAmountOf(Currency::Coin), -1);
}

// Handlers are called inside Set and Spend, in order of subscription, so the list can be checked
// right after each call.
TEST(Wallet, HandlersRunInOrderBeforeTheCallReturnsAndADisposedOneStops)
{
    Wallet wallet;
    std::vector<std::string> calls;
    bool disposeSecond = false;
    // Declared before the first handler, which captures it by reference, and filled in only after
    // the second subscription.
    Platform::Rx::Disposable second;
    auto first = wallet.CurrenciesChange().Subscribe(
        [&](const CurrencyChange& change)
        {
            calls.push_back("first " + Text(change));
            if (disposeSecond)
                second.Dispose(); // from inside a raise: the second one is not called any more
        });
    second = wallet.CurrenciesChange().Subscribe([&](const CurrencyChange& change)
                                                 { calls.push_back("second " + Text(change)); });
    wallet.Set(Currency::Coin, 7);
    EXPECT_THAT(calls, ElementsAre("first 1:0->7", "second 1:0->7"));
    disposeSecond = true;
    // The first handler disposes the second during this raise. The event 7->5 therefore adds one
    // line, not two.
    wallet.Spend(Currency::Coin, 2);
    EXPECT_THAT(calls, ElementsAre("first 1:0->7", "second 1:0->7", "first 1:7->5"));
    // No handler is left now, so the next write stores its value and the count of calls stays at
    // 3.
    first.Dispose();
    wallet.Set(Currency::Coin, 8);
    EXPECT_EQ(calls.size(), 3u);
}

// Every resolve must give the same wallet, or balances written in one place would not be seen in
// another.
TEST(Wallet, InstallerBindsOneWalletForTheRun)
{
    Platform::DI::DiContainer container;
    container.Install<Framework::Wallet::WalletInstaller>();
    auto wallet = container.Resolve<IWallet>();
    wallet->Set(Currency::Key, 2);
    // Compares the pointers themselves, not the balances.
    EXPECT_EQ(container.Resolve<IWallet>(), wallet);
    EXPECT_EQ(container.Resolve<IWallet>()->GetAmountOf(Currency::Key), 2);
}

} // namespace
