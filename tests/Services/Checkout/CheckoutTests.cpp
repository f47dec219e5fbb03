// Checkout pricing: the four outcomes with the exchange fields they fill, which items enter the
// priced look and at which price (sales, renewals, hair and make-up of price 0, currencies that
// count nowhere, a look without hair or make-up), the renewal pick of the glam rule as a table,
// 64-bit totals clamped into the 32-bit fields, and the dialog texts.

#include "DressUp/DressUpTestSupport.h"
#include "Framework/Wallet/Wallet.h"
#include "Services/Checkout/CheckoutService.h"
#include "Services/DressUp/ExchangeService.h"
#include "Services/DressUp/GlamPointsService.h"
#include "Services/User/SelectedChallengeService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

using namespace DressUpTests;
using Drapo::ApplicationLayer::Checkout::CheckoutResult;
using Drapo::ApplicationLayer::Checkout::CheckoutService;
using Drapo::ApplicationLayer::Checkout::CheckoutType;
using Drapo::ApplicationLayer::DressUpServices::ExchangeService;
using Drapo::ApplicationLayer::DressUpServices::GlamPointsService;
using Drapo::Shared::Models::Balance::ExchangeRateModel;
using Drapo::Shared::Models::FlashSales::SaleType;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using testing::ElementsAre;

namespace
{

// Diamonds charged for one missing key, and below for one missing coin. Being 3 keys short costs 3
// × 5 = 15 diamonds, and 10 coins short costs 10 × 2 = 20.
constexpr int KeyRate = 5;
constexpr int CoinRate = 2;

// Wallet, exchange, challenge selection and glam points are the real services here, while
// ownership, sales and texts are fakes. A test changes that shared state and calls Calculate
// again, so one fixture steps through several outcomes. Messages and priced looks are read after
// Calculate, since they report its last result.
class CheckoutTest : public testing::Test
{
protected:
    CheckoutTest()
    {
        // The checkout was built with this exchange service before the constructor body runs, so
        // the rates have to reach it through the shared pointer. Both pairs start from diamonds
        // because shortfalls of keys and of coins are both paid in diamonds.
        Drapo::Shared::Models::Users::Responses::InitializationResponse response;
        response.ExchangeRates = std::vector<ExchangeRateModel>{{1, Currency::Diamond, Currency::Key, KeyRate},
                                                                {2, Currency::Diamond, Currency::Coin, CoinRate}};
        exchange->Initialize(response);
        // The hints of the spend dialog and the purchase dialog differ on purpose ("keys" against
        // "the entry"), so a message built with the other dialog's hint does not match.
        localization->texts = {{"Common/And", "and"},
                               {"Common/Coins", "coins"},
                               {"Common/Gems", "gems"},
                               {"UI/SpendCurrencyFormat", "{0} {1}"},
                               {"UI/SpendTitle", "Spend?"},
                               {"UI/SpendMessage", "Missing {0}. Spend {1}?"},
                               {"UI/SpendItemsHint", "items"},
                               {"UI/SpendKeysHint", "keys"},
                               {"UI/PurchaseTitle", "Buy gems?"},
                               {"UI/PurchaseMessage", "Buy {0} gems for {1}"},
                               {"UI/PurchaseItemsHint", "the items"},
                               {"UI/PurchaseKeysHint", "the entry"}};
    }

    // Replaces the three balances rather than adding to them. Mind the order of coins, diamonds,
    // keys: (90, 100, 0) is 90 coins and no key.
    void SetWallet(int coins, int diamonds, int keys)
    {
        wallet->Set(Currency::Coin, coins);
        wallet->Set(Currency::Diamond, diamonds);
        wallet->Set(Currency::Key, keys);
    }
    // The entry price is counted in keys. With the default glamour requirement of 0 there is no
    // gap to close, so a test that leaves it out deals with prices and keys alone.
    void SelectChallenge(int enteringPrice, int glamourPoints = 0)
    {
        auto challenge = std::make_shared<ChallengeModel>();
        challenge->Id = 77;
        challenge->EnteringPrice = enteringPrice;
        challenge->GlamourPoints = glamourPoints;
        selected->SetSelectedChallenge(challenge);
    }
    // A worn clothes item; owned unless told, dirty when told.
    std::shared_ptr<const ShortClothesModel> Wear(int id, int price, Currency currency = Currency::Coin,
                                                  bool owned = true, bool dirty = false)
    {
        // Ownership and dirt are sets of ids in the fake, apart from the item itself, so two items
        // of one test need different ids or they share both states.
        auto item = Clothes(id, price, currency);
        if (owned)
            clothes->owned.insert(id);
        if (dirty)
            clothes->dirty.insert(id);
        dressUp->look->Add(item);
        return item;
    }
    // Keeps the order of the priced look's clothes, which lets a test check that order too.
    // Stickers, tattoos, hair and make-up sit in fields of their own and do not appear here.
    std::vector<int> ItemIds() const
    {
        std::vector<int> ids;
        for (const auto& item : checkout.PurchaseMessage().CheckoutLook->Items)
            ids.push_back(item->Id);
        return ids;
    }
    const Drapo::ApplicationLayer::DressUpServices::CheckoutLook& Priced() const
    {
        // The message model is a temporary, so the look is held in a member to keep the returned
        // reference valid after the call. The next call replaces that member: read the values at
        // once instead of keeping a reference across a Calculate.
        _last = checkout.PurchaseMessage().CheckoutLook; // builds no spend phrase
        return *_last;
    }

    std::shared_ptr<FakeUserClothes> clothes = std::make_shared<FakeUserClothes>();
    std::shared_ptr<FakeUserHair> hair = std::make_shared<FakeUserHair>();
    std::shared_ptr<FakeUserMakeUp> makeUp = std::make_shared<FakeUserMakeUp>();
    std::shared_ptr<FakeUserStickers> stickers = std::make_shared<FakeUserStickers>();
    std::shared_ptr<FakeUserTattoos> tattoos = std::make_shared<FakeUserTattoos>();
    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    std::shared_ptr<ExchangeService> exchange = std::make_shared<ExchangeService>();
    std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
    std::shared_ptr<LookHolder> dressUp = std::make_shared<LookHolder>();
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    // Shares the clothes fake with the checkout, so both see the same items as dirty.
    std::shared_ptr<GlamPointsService> glam = std::make_shared<GlamPointsService>(clothes);
    std::shared_ptr<FakeSales> sales = std::make_shared<FakeSales>();
    // Has to stay below the services, because members are built in order of declaration and this
    // initialiser passes on their pointers.
    CheckoutService checkout{clothes, hair, makeUp, stickers, tattoos, wallet, exchange, localization, dressUp, selected,
                             glam, sales};

private:
    // Mutable because Priced is const and yet has to store the look it hands out.
    mutable std::shared_ptr<const Drapo::ApplicationLayer::DressUpServices::CheckoutLook> _last;
};

TEST_F(CheckoutTest, AnOwnedLookWithTheKeysForTheEntrySucceedsAndAKeyShortIsExchangedOrBought)
{
    // Owned and clean, so its price of 100 is not charged and an empty coin balance does not
    // matter.
    Wear(1, 100);
    SelectChallenge(3);
    SetWallet(0, 100, 3);
    EXPECT_EQ(checkout.Calculate(), CheckoutResult::Success);
    EXPECT_TRUE(Priced().IsLookPurchased());

    // One key short of 3 costs 1 × 5 diamonds, which the 100 in the wallet cover. The look still
    // counts as purchased, since the shortfall is in keys and not in items.
    SetWallet(0, 100, 2);
    EXPECT_EQ(checkout.Calculate(), CheckoutResult::HasEnoughDiamondsToExchange);
    EXPECT_TRUE(Priced().IsLookPurchased());
    EXPECT_EQ(Priced().TicketsNeeded, 1);
    EXPECT_EQ(Priced().DiamondsForTicketsExchange, KeyRate);
    EXPECT_EQ(Priced().CoinsNeeded, 0);

    // The same missing key costs 5 diamonds against 3 held, so 2 have to be bought. As the look
    // itself is paid for, the message names the entry and not the items.
    SetWallet(0, 3, 2);
    EXPECT_EQ(checkout.Calculate(), CheckoutResult::NeedToPurchase);
    EXPECT_EQ(Priced().DiamondsToPurchase, KeyRate - 3);
    const auto purchase = checkout.PurchaseMessage();
    EXPECT_EQ(purchase.CheckoutType, CheckoutType::Purchase);
    EXPECT_EQ(purchase.Title, "Buy gems?");
    EXPECT_EQ(purchase.Message, "Buy 2 gems for the entry");
}

TEST_F(CheckoutTest, CoinsShortAreBoughtWithDiamondsAndTheDialogNamesWhatIsSpent)
{
    // 100 coins against 90 leaves 10 short, or 20 diamonds. With the 30 for the second item that
    // makes 50 of the 100 held, and the player's own 90 coins are spent as well.
    Wear(1, 100, Currency::Coin, false);
    Wear(2, 30, Currency::Diamond, false);
    SetWallet(90, 100, 0);
    EXPECT_EQ(checkout.Calculate(), CheckoutResult::HasEnoughDiamondsToExchange);
    // Drops the texts requested so far, so the list checked below holds what ExchangeMessage
    // formats.
    localization->calls.clear();
    EXPECT_EQ(Priced().TotalCoinsPrice, 100);
    EXPECT_EQ(Priced().TotalDiamondsPrice, 30);
    EXPECT_EQ(Priced().CoinsNeeded, 10);
    EXPECT_EQ(Priced().DiamondsForCoinsExchange, 10 * CoinRate);
    EXPECT_EQ(Priced().TicketsNeeded, 0) << "no challenge: entry price 0";

    const auto model = checkout.ExchangeMessage();
    EXPECT_EQ(model.CheckoutType, CheckoutType::Exchange);
    EXPECT_EQ(model.Title, "Spend?");
    EXPECT_EQ(model.Message, "Missing items. Spend 90 coins and 50 gems?");
    EXPECT_THAT(localization->calls,
                ElementsAre("UI/SpendCurrencyFormat: 90, coins", "UI/SpendCurrencyFormat: 50, gems"))
        << "the amount comes first, so it selects the plural form";

    // With no coins the whole 100 is exchanged: 100 × 2 + 30 = 230 diamonds.
    SetWallet(0, 300, 0);
    checkout.Calculate();
    EXPECT_EQ(checkout.ExchangeMessage().Message, "Missing items. Spend 230 gems?")
        << "no coin entry when no coin of the player's own is spent";

    // Both prices are now covered in their own currency, so nothing is exchanged and the spend
    // message gives the plain prices.
    SetWallet(500, 500, 0);
    EXPECT_EQ(checkout.Calculate(), CheckoutResult::HasAllCurrencies);
    EXPECT_EQ(Priced().CoinsNeeded, 0) << "the exchange fields are set only by the exchange test";
    EXPECT_EQ(checkout.SpendMessage().CheckoutType, CheckoutType::Spend);
    EXPECT_EQ(checkout.SpendMessage().Message, "Missing items. Spend 100 coins and 30 gems?");
}

TEST_F(CheckoutTest, TheMissingPhraseJoinsItemsAndKeysAndEachModelKeepsItsOwnLook)
{
    // One unowned item and 3 missing keys give both halves of the phrase at once, joined by the
    // "and" text.
    Wear(1, 40, Currency::Coin, false);
    SelectChallenge(4);
    SetWallet(0, 1000, 1);
    EXPECT_EQ(checkout.Calculate(), CheckoutResult::HasEnoughDiamondsToExchange);
    const auto first = checkout.ExchangeMessage();
    EXPECT_EQ(first.Message, "Missing items and keys. Spend 95 gems?"); // 40 × 2 + 3 × 5
    EXPECT_EQ(first.CheckoutLook->TicketsNeeded, 3);

    // An empty look leaves the keys as the one thing missing, 3 × 5 = 15 diamonds. The first model
    // was taken before this change and has to keep its item.
    dressUp->look = std::make_shared<Network::Data::Look>();
    checkout.Calculate();
    EXPECT_EQ(first.CheckoutLook->Items.size(), 1u) << "a later Calculate makes a new priced look";
    EXPECT_EQ(checkout.ExchangeMessage().Message, "Missing keys. Spend 15 gems?");
}

TEST_F(CheckoutTest, PricesSalesRenewalsHairAndMakeUpByTheirRules)
{
    // The requirement adds up as 60 + 20 + 999 for the clothes that are not dirty, 7 for the
    // sticker and a gap of 40. The entry price of 0 keeps keys out of the sums.
    SelectChallenge(0, 1126); // 40 above the glam of the clean clothes and the sticker
    Wear(1, 60);                                  // owned and clean
    Wear(2, 50, Currency::Coin, true, true);      // dirty: renewed to close the gap
    Wear(3, 20, Currency::Diamond, false);        // bought
    Wear(4, 999, Currency::Key, false);           // listed, yet counted in neither total
    sales->discounts[{SaleType::Clothes, 2}] = 35; // a renewal is priced at its sale price too
    sales->discounts[{SaleType::Clothes, 3}] = 15;
    // This reference stays good for the whole test because the look is changed in place and not
    // replaced.
    auto& look = *dressUp->look;
    look.Add(Item<StickerModel>(10, 7, Currency::Coin));
    look.Add(Item<TattooModel>(11, 9, Currency::Diamond));
    sales->discounts[{SaleType::Tattoos, 11}] = 4;
    look.SetHair(Item<HairModel>(12, 30, Currency::Key)); // anything but coins is diamonds
    sales->discounts[{SaleType::Hairs, 12}] = 25;
    look.SetMakeUp(Item<MakeupModel>(13, 0, Currency::Coin)); // price 0 never enters
    SetWallet(0, 0, 0);

    EXPECT_EQ(checkout.Calculate(), CheckoutResult::NeedToPurchase);
    EXPECT_EQ(glam->GlamRequirement(), 1126) << "the challenge's requirement stays on the glam service";
    EXPECT_THAT(ItemIds(), ElementsAre(2, 3, 4)) << "renewals first, then what is not owned";
    EXPECT_EQ(Priced().Stickers.size(), 1u);
    EXPECT_EQ(Priced().Tattoos.size(), 1u);
    ASSERT_NE(Priced().Hair, nullptr);
    EXPECT_EQ(Priced().MakeUp, nullptr);
    // The renewal enters at its sale price of 35 and the sticker at 7. Item 1 is owned and clean,
    // so its 60 is left out.
    EXPECT_EQ(Priced().TotalCoinsPrice, 35 + 7);
    // Item 3, the tattoo and the hair at their sale prices, 44 in total. The hair is priced in
    // keys and still lands here, while item 4, also priced in keys, adds nothing.
    EXPECT_EQ(Priced().TotalDiamondsPrice, 15 + 4 + 25);
    // The wallet is empty, so the 42 coins become 84 diamonds and the whole 44 + 84 = 128 has to
    // be bought.
    EXPECT_EQ(Priced().DiamondsToPurchase, 44 + 42 * CoinRate);

    // Owned hair, sticker and tattoo drop out of the price, and the make-up enters now that it
    // costs something: 15 + 5 = 20 diamonds.
    hair->owned.insert(12);
    stickers->owned.insert(10);
    tattoos->owned.insert(11);
    look.SetMakeUp(Item<MakeupModel>(13, 5, Currency::Diamond));
    checkout.Calculate();
    EXPECT_EQ(Priced().Hair, nullptr);
    ASSERT_NE(Priced().MakeUp, nullptr);
    EXPECT_EQ(Priced().TotalDiamondsPrice, 15 + 5);

    look.SetHair(nullptr);
    look.SetMakeUp(nullptr);
    checkout.Calculate();
    EXPECT_EQ(Priced().TotalDiamondsPrice, 15) << "a look without hair or make-up has none to buy";
}

TEST_F(CheckoutTest, TotalsBeyondThirtyTwoBitsStopAtTheEndOfTheRange)
{
    // In 32 bits two such prices wrap to -2, and so does doubling the coin price for the exchange.
    // The real need is four times the maximum less the one maximum held, so the amount to purchase
    // passes the range as well and has to stop at its end.
    Wear(1, std::numeric_limits<int>::max(), Currency::Diamond, false);
    Wear(2, std::numeric_limits<int>::max(), Currency::Diamond, false);
    Wear(3, std::numeric_limits<int>::max(), Currency::Coin, false);
    SetWallet(0, std::numeric_limits<int>::max(), 0);
    EXPECT_EQ(checkout.Calculate(), CheckoutResult::NeedToPurchase) << "a wrapped sum would look affordable";
    EXPECT_EQ(Priced().TotalDiamondsPrice, std::numeric_limits<int>::max());
    EXPECT_EQ(Priced().DiamondsForCoinsExchange, std::numeric_limits<int>::max());
    EXPECT_EQ(Priced().DiamondsToPurchase, std::numeric_limits<int>::max());
}

// One row of the renewal table: the prices of the dirty items by currency, the glam points still
// missing, and the ids expected in the order they are picked.
struct GreedyCase
{
    // Becomes part of the test's name, so it may hold letters and digits without spaces and has to
    // be unique in the table.
    const char* name;
    std::vector<int> coins;
    std::vector<int> diamonds;
    int deficiency;
    std::vector<int> picked; // ids: coin items 1, 2, ... and diamond items 101, 102, ... in the lists' order
};

// Takes the parameter through WithParamInterface because CheckoutTest already derives from
// testing::Test, and TestWithParam would bring in a second copy of that base.
class GreedyTest : public CheckoutTest, public testing::WithParamInterface<GreedyCase>
{
};

// Calls the selection directly with the row's deficiency, so neither a challenge nor Calculate is
// involved. The vectors are compared as they are, which makes the order of the picks part of the
// rule.
TEST_P(GreedyTest, PicksWornClothesThatCoverTheDeficiencyCheaply)
{
    const auto& row = GetParam();
    // Coin ids count from 1 and diamond ids from 101. The two extra items below use 50 and 51, so
    // a row has to stay under 50 coin prices to keep ids distinct.
    for (size_t i = 0; i < row.coins.size(); ++i)
        Wear(static_cast<int>(i + 1), row.coins[i], Currency::Coin, true, true);
    for (size_t i = 0; i < row.diamonds.size(); ++i)
        Wear(static_cast<int>(i + 101), row.diamonds[i], Currency::Diamond, true, true);
    // At 1000 each, this item and the next would cover the largest deficiency of the table, 100,
    // on their own, so they are tempting picks if they were wrongly let in.
    Wear(50, 1000);                                // clean: never renewed
    Wear(51, 1000, Currency::Key, true, true);     // dirty but priced in keys: never renewed
    std::vector<int> picked;
    for (const auto& item : checkout.SelectWornClothesGreedy(*dressUp->look, row.deficiency))
        picked.push_back(item->Id);
    EXPECT_EQ(picked, row.picked);
}

// The coin rows fit a walk from the dearest price down that skips an item while the cheaper ones
// together exceed the need. For 60, 30, 25 and a need of 50, the tail 30 + 25 = 55 exceeds it, so
// 60 is skipped; 30 is taken, then 25 for the remaining 20. Diamond items alone follow the same
// walk. Beside coin items they join cheapest first: 10 + 5 + 8 = 23 is short of 30, so 20 joins
// too.
INSTANTIATE_TEST_SUITE_P(
    Table, GreedyTest,
    testing::Values(
        GreedyCase{"TwoCheaperCoverWhatOneDearerWould", {60, 30, 25}, {}, 50, {2, 3}},
        GreedyCase{"TheTailNeverExceedsTheNeed", {60, 20, 20}, {}, 50, {1}},
        GreedyCase{"ATailEqualToTheNeedDoesNotExceedIt", {60, 20, 20}, {}, 40, {1}},
        GreedyCase{"OfTwoEqualPricesTheLaterIsPicked", {30, 30}, {}, 25, {2}},
        GreedyCase{"NoDeficiencyPicksNothing", {30, 30}, {40}, 0, {}},
        GreedyCase{"DiamondsAloneWhenNoCoinItemIsWorn", {}, {25, 60, 30}, 50, {103, 101}},
        GreedyCase{"DiamondsComeInCheapestFirstUntilCovered", {10, 5}, {40, 8, 20}, 30, {1, 2, 102, 103}},
        GreedyCase{"OneDiamondItemCanCloseTheGap", {10}, {50, 3}, 12, {1, 102}},
        GreedyCase{"EndsWhenNoDiamondItemIsLeft", {10}, {5}, 100, {1, 101}},
        GreedyCase{"CoinsAloneCoverAndNoDiamondItemJoins", {40, 30}, {1}, 60, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
