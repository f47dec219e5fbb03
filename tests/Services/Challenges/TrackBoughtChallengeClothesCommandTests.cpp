/*
 * Feeds lists of added and renewed items to the tracking command and compares the analytics calls
 * it makes, written out as text. The fixture supplies a small catalogue, two discounts and a
 * selected challenge, and Track runs a new command over them for each set of events. The recorded
 * calls are shared by all runs within a test and only grow, so they have to be cleared between two
 * runs that are compared separately.
 */
#include "Services/Challenges/TrackBoughtChallengeClothesCommand.h"

#include "Services/User/SelectedChallengeService.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/Cache/FakeCacheService.h"
#include "Support/Fakes/FlashSale/FakeSaleService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::Challenges::TrackBoughtChallengeClothesCommand;
using Drapo::ApplicationLayer::FlashSaleService::DiscountInfo;
using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Events::DrapoEvents;
using Drapo::Shared::Models::Events::ItemAmount;
using Drapo::Shared::Models::Events::WornStatusEvent;
using Drapo::Shared::Models::FlashSales::SaleType;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
namespace Bidirectional = Drapo::Shared::Models::Dressup::Bidirectional;

// Works for any item model that has these three fields, which lets one helper build clothes, hair,
// make-up, stickers and tattoos. The type has to be named in the call, since it cannot be deduced
// from the arguments.
template <typename T> T Item(int id, int price, Currency currency)
{
    T item;
    item.Id = id;
    item.Price = price;
    item.Currency = currency;
    return item;
}

// The catalogue: clothes 1 (50 diamonds, on sale at 30) and 2 (200 coins), hair 3 (10 coins),
// make-up 4 (5 diamonds), sticker 5 (key), tattoo 6 (40 diamonds, on sale at 25).
class TrackBoughtChallengeClothesTest : public ::testing::Test
{
protected:
    TrackBoughtChallengeClothesTest()
    {
        cache->Add(Item<Bidirectional::ShortClothesModel>(1, 50, Currency::Diamond));
        cache->Add(Item<Bidirectional::ShortClothesModel>(2, 200, Currency::Coin));
        cache->Add(Item<Bidirectional::HairModel>(3, 10, Currency::Coin));
        cache->Add(Item<Bidirectional::MakeupModel>(4, 5, Currency::Diamond));
        cache->Add(Item<Bidirectional::StickerModel>(5, 3, Currency::Key));
        cache->Add(Item<Bidirectional::TattooModel>(6, 40, Currency::Diamond));
        // A discount is keyed by the kind of sale together with the item id, so the same number
        // under another kind would be a different entry. The catalogue price stays at 50, which
        // lets the tests tell the two prices apart.
        sales->discounts[{SaleType::Clothes, 1}] = std::make_shared<DiscountInfo>(DiscountInfo{30, {}});
        sales->discounts[{SaleType::Tattoos, 6}] = std::make_shared<DiscountInfo>(DiscountInfo{25, {}});
        auto challenge = std::make_shared<ChallengeModel>();
        // This id is the first value in the expected calls.
        challenge->Id = 7;
        selected->SetSelectedChallenge(challenge);
    }

    // Returns everything recorded so far, not just what this run added. The events are copied into
    // a shared pointer because the command takes them in that form.
    std::vector<std::string> Track(const DrapoEvents& events, bool isReward = false)
    {
        TrackBoughtChallengeClothesCommand command(gameEvents, cache, selected, sales);
        auto done = command.Execute({std::make_shared<const DrapoEvents>(events), isReward});
        bool completed = false;
        // The error handler does nothing on purpose of the check below: after an error the
        // completion handler is not called, completed stays false and the expectation fails. The
        // flag is read immediately, so the command has to finish during Subscribe.
        auto subscription =
            done.Subscribe([](const Platform::Unit&) {}, [](std::exception_ptr) {}, [&] { completed = true; });
        EXPECT_TRUE(completed);
        return gameEvents->calls.All();
    }

    std::shared_ptr<Support::Fakes::FakeGameEvents> gameEvents = std::make_shared<Support::Fakes::FakeGameEvents>();
    std::shared_ptr<Support::Fakes::FakeCacheService> cache = std::make_shared<Support::Fakes::FakeCacheService>();
    std::shared_ptr<Support::Fakes::FakeSaleService> sales = std::make_shared<Support::Fakes::FakeSaleService>();
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
};

TEST_F(TrackBoughtChallengeClothesTest, ReportsOneEventPerOperation)
{
    struct Case
    {
        const char* name;
        DrapoEvents events;
        std::vector<std::string> expected;
    };
    DrapoEvents bought;
    bought.AddedClothesIds = std::vector<int>{1, 2};
    bought.AddedTattooIds = std::vector<int>{6};
    // The three values before the arrays are the challenge, the diamond total and the coin total.
    // Here the diamonds are the make-up's 5 and the coins 200 + 10 = 210. The sticker's 3 keys are
    // listed in the arrays but enter neither total.
    DrapoEvents everyKind;
    everyKind.AddedClothesIds = std::vector<int>{2};
    everyKind.AddedHairIds = std::vector<int>{3};
    everyKind.AddedMakeupIds = std::vector<int>{4};
    // Item 5 with an amount of 4, where the price reported stays 3 and not 12.
    everyKind.AddedStickers = std::vector<ItemAmount>{ItemAmount(5, 4)};
    DrapoEvents renewed;
    // Item 1 has a discount of 30, yet a renewal lists it at 50, so this case shows that the sale
    // is not applied.
    renewed.WornStatusEvents = std::vector<WornStatusEvent>{WornStatusEvent(1, true, false), WornStatusEvent(2, true, false)};
    // Starts from the full purchase above, so any trace of item 1 or tattoo 6 in the result would
    // show that the purchase was reported too.
    DrapoEvents both = bought;
    both.WornStatusEvents = std::vector<WornStatusEvent>{WornStatusEvent(2, true, false)};
    DrapoEvents nothing;
    // A list that is set but empty must send no event, rather than one with zero totals.
    nothing.AddedClothesIds = std::vector<int>{};
    DrapoEvents unknown;
    // The unknown id comes first, which shows that it is skipped and does not end the walk through
    // the list.
    unknown.AddedClothesIds = std::vector<int>{99, 2};

    const std::vector<Case> cases{
        // Catalogue prices in the totals (50 + 40 diamonds), sale prices in the arrays; the
        // tattoo list sets "sales_type" last.
        {"clothes and a tattoo on sale", bought,
         {"TrackBoughtChallengeClothes(7, 90, 200, clothes_id=[1,2]; clothes_price=[30,200]; "
          "clothes_currency=[\"diamond\",\"coin\"]; sales_type=[\"clothes_flash_sale\"]; tattoo_id=[6]; "
          "tattoo_price=[25]; tattoo_currency=[\"diamond\"])"}},
        // Make-up and stickers have no sale kind; a sticker counts once whatever its amount.
        {"every kind", everyKind,
         {"TrackBoughtChallengeClothes(7, 5, 210, clothes_id=[2]; clothes_price=[200]; clothes_currency=[\"coin\"]; "
          "sales_type=[\"regular\"]; hair_id=[3]; hair_price=[10]; hair_currency=[\"coin\"]; makeup_id=[4]; "
          "makeup_price=[5]; makeup_currency=[\"diamond\"]; sticker_id=[5]; sticker_price=[3]; "
          "sticker_currency=[\"key\"])"}},
        {"renewals only: catalogue prices, no sale type", renewed,
         {"TrackRenewChallengeClothes(7, 50, 200, clothes_id=[1,2]; clothes_price=[50,200]; "
          "clothes_currency=[\"diamond\",\"coin\"])"}},
        {"bought and renewed: the renewal only", both,
         {"TrackRenewChallengeClothes(7, 0, 200, clothes_id=[2]; clothes_price=[200]; clothes_currency=[\"coin\"])"}},
        {"empty lists", nothing, {}},
        {"an id the catalogue lacks is left out", unknown,
         {"TrackBoughtChallengeClothes(7, 0, 200, clothes_id=[2]; clothes_price=[200]; clothes_currency=[\"coin\"]; "
          "sales_type=[\"regular\"])"}},
    };
    for (const auto& c : cases)
    {
        // Without this reset, each case would also return the calls of the cases before it.
        gameEvents->calls = {};
        EXPECT_EQ(Track(c.events), c.expected) << c.name;
    }
}

// For a reward the listed price becomes 0 while the coin total still holds the catalogue's 200.
// The missing selection does not suppress the event; it only changes the challenge id to -1.
TEST_F(TrackBoughtChallengeClothesTest, RewardsListZeroPricesAndNoSelectionReportsMinusOne)
{
    selected->SetSelectedChallenge(nullptr);
    DrapoEvents events;
    events.AddedClothesIds = std::vector<int>{2};
    EXPECT_EQ(Track(events, true),
              (std::vector<std::string>{"TrackBoughtChallengeClothes(-1, 0, 200, clothes_id=[2]; clothes_price=[0]; "
                                        "clothes_currency=[\"coin\"]; sales_type=[\"regular\"])"}));

    // Removes the reward's call, so the emptiness check below concerns the null events alone.
    gameEvents->calls = {};
    TrackBoughtChallengeClothesCommand command(gameEvents, cache, selected, sales);
    auto done = command.Execute({nullptr, false});
    EXPECT_TRUE(gameEvents->calls.All().empty());
}

} // namespace
