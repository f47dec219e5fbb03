// Exchange rates: the first rate of a pair decides, a missing rate costs 1 and is named -1, the
// checkout's missing keys come before its coins, the wallet test sums lines of one currency and
// skips unknown rates. Bonuses: their exact doubles, the cap, worn clothes above clean ones.

#include "DressUpTestSupport.h"
#include "Services/DressUp/BonusService.h"
#include "Services/DressUp/ExchangeService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

using namespace DressUpTests;
using Drapo::ApplicationLayer::DressUpServices::BonusService;
using Drapo::ApplicationLayer::DressUpServices::CheckoutLook;
using Drapo::ApplicationLayer::DressUpServices::ExchangeService;
using Drapo::Shared::Models::Balance::ExchangeModel;
using Drapo::Shared::Models::Balance::ExchangeRateModel;
using Drapo::Shared::Models::Balance::ExchangeRequest;
using Drapo::Shared::Models::Users::Responses::InitializationResponse;

namespace
{

// Reduces a request to (rate id, amount) pairs in their original order, so the expectations check
// the order of the lines as well.
std::vector<std::pair<int, int>> Lines(const ExchangeRequest& request)
{
    std::vector<std::pair<int, int>> lines;
    for (const auto& line : request.ExchangeModels.Get())
        lines.emplace_back(line.ExchangeRateId, line.PurchasedAmount);
    return lines;
}

class ExchangeTest : public testing::Test
{
protected:
    ExchangeTest()
    {
        InitializationResponse response;
        // Each row is id, currency paid, currency bought, price of one unit: row 7 sells a key for
        // 5 diamonds.
        response.ExchangeRates = std::vector<ExchangeRateModel>{
            {7, Currency::Diamond, Currency::Key, 5},
            {8, Currency::Diamond, Currency::Coin, 1},
            {9, Currency::Diamond, Currency::Key, 99}, // a later rate of the same pair is never used
            {10, Currency::Coin, Currency::Key, 20},
        };
        exchange.Initialize(response);
    }

    ExchangeService exchange;
};

TEST_F(ExchangeTest, TheFirstRateOfAPairDecidesAndAMissingOneCostsOneUnderIdMinusOne)
{
    EXPECT_EQ(exchange.GetExchangeCoefficient(Currency::Diamond, Currency::Key), 5);
    EXPECT_EQ(exchange.GetExchangeId(Currency::Diamond, Currency::Key), 7);
    // Rates have a direction: Diamond to Key is in the table, but the reverse is not derived from
    // it and gets the defaults.
    EXPECT_EQ(exchange.GetExchangeCoefficient(Currency::Key, Currency::Diamond), 1);
    EXPECT_EQ(exchange.GetExchangeId(Currency::Key, Currency::Diamond), -1);

    ExchangeService empty;
    EXPECT_EQ(empty.GetExchangeCoefficient(Currency::Diamond, Currency::Coin), 1) << "before the start-up reply";
    EXPECT_THAT(Lines(empty.CoinsFromDiamonds(30)), testing::ElementsAre(std::pair(-1, 30)));
}

TEST_F(ExchangeTest, TheCheckoutsMissingKeysComeBeforeItsCoinsAndTheirDiamondsAddUp)
{
    CheckoutLook look;
    look.TicketsNeeded = 2;
    look.CoinsNeeded = 50;
    const auto request = exchange.ToExchange(look);
    EXPECT_THAT(Lines(request), testing::ElementsAre(std::pair(7, 2), std::pair(8, 50)));
    const auto required = exchange.GetRequiredCurrenciesFromRequest(request);
    ASSERT_EQ(required.Count(), 1u);
    // 2 keys at 5 diamonds and 50 coins at 1 make 60, merged under one currency.
    EXPECT_EQ(required.At(Currency::Diamond), 2 * 5 + 50 * 1);

    // A shortage of 0 or below yields no line at all rather than a line with a zero or negative
    // amount.
    look.TicketsNeeded = 0;
    EXPECT_THAT(Lines(exchange.ToExchange(look)), testing::ElementsAre(std::pair(8, 50)));
    look.TicketsNeeded = -3;
    look.CoinsNeeded = 0;
    const auto nothing = exchange.ToExchange(look);
    EXPECT_FALSE(nothing.ExchangeModels.IsNull()) << "an empty request still carries its (empty) list";
    EXPECT_TRUE(nothing.ExchangeModels.Get().empty());
}

TEST_F(ExchangeTest, AnUnknownRateAsksNothingOfTheWalletAndHugeAmountsStopAtTheEndOfTheRange)
{
    ExchangeRequest request;
    // Rate 10 sells a key for 20 coins, so 3 keys need 60 coins. Ids -1 and 123 are not in the
    // table and add no currency, hence the single entry.
    request.ExchangeModels = std::vector<ExchangeModel>{{-1, 40}, {10, 3}, {123, 7}};
    const auto required = exchange.GetRequiredCurrenciesFromRequest(request);
    ASSERT_EQ(required.Count(), 1u);
    EXPECT_EQ(required.At(Currency::Coin), 60);

    // Either line alone is 5 times the largest int, so both the product and the sum have to be
    // held at the limit.
    request.ExchangeModels =
        std::vector<ExchangeModel>{{7, std::numeric_limits<int>::max()}, {7, std::numeric_limits<int>::max()}};
    EXPECT_EQ(exchange.GetRequiredCurrenciesFromRequest(request).At(Currency::Diamond), std::numeric_limits<int>::max())
        << "a product beyond 32 bits must not wrap round into an amount the wallet can pay";
}

struct BonusCase
{
    const char* name;
    std::vector<int> clean;
    std::vector<int> worn;
    double season;
    double unworn;
};

class BonusTest : public testing::TestWithParam<BonusCase>
{
};

TEST_P(BonusTest, GivesTheSeasonAndUnwornBonusesInThisOrder)
{
    const auto& row = GetParam();
    auto clothes = std::make_shared<FakeUserClothes>();
    std::vector<std::shared_ptr<const ShortClothesModel>> items;
    // Ids run on through both lists, so marking a worn id cannot hit a clean item: {100} and {200}
    // become ids 1 and 2, with 2 dirty.
    int id = 1;
    for (int price : row.clean)
        items.push_back(Clothes(id++, price));
    for (int price : row.worn)
    {
        clothes->dirty.insert(id);
        // Worn clothes are priced in diamonds and clean ones in coins, yet 150 against 150 is
        // expected to give 0: the bare numbers are compared.
        items.push_back(Clothes(id++, price, Currency::Diamond));
    }
    const auto bonuses = BonusService(clothes).GetBonusesFor(Network::Data::Look(items));
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0].Name, "Season Bonus");
    // Compared exactly, without tolerance: the expected constants are the floats 0.4, 0.3 and 0.6
    // widened to double.
    EXPECT_EQ(bonuses[0].Value, row.season);
    EXPECT_EQ(bonuses[0].MaxValue, 0.4000000059604645);
    EXPECT_EQ(bonuses[1].Name, "Unworn bonus");
    EXPECT_EQ(bonuses[1].Value, row.unworn);
    EXPECT_EQ(bonuses[1].MaxValue, 0.6000000238418579);
    // Any value above 0 counts as finished; the maximum need not be reached.
    EXPECT_EQ(bonuses[1].IsFinished(), row.unworn > 0);
}

// A clean worth of 300 gives 0.3 and 1000 against 100 stops at 0.6. Worn worth equal to or above
// the clean one gives 0. The season bonus is at its maximum as soon as there are clothes.
INSTANTIATE_TEST_SUITE_P(
    Table, BonusTest,
    testing::Values(BonusCase{"NoClothesNoBonus", {}, {}, 0.0, 0.0},
                    BonusCase{"CleanWorth300", {100, 200}, {}, 0.4000000059604645, 0.30000001192092896},
                    BonusCase{"CappedAtTheMaximum", {1000}, {100}, 0.4000000059604645, 0.6000000238418579},
                    BonusCase{"WornAboveClean", {100}, {200}, 0.4000000059604645, 0.0},
                    BonusCase{"EqualSumsThroughTheFormula", {150}, {150}, 0.4000000059604645, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
