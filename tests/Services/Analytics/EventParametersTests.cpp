// The parameters the analytics events share: the tutorial's basic set, the rewards' currency
// sums and item arrays, the currency keys, and the player's properties.

#include "Analytics/AnalyticsFakes.h"
#include "Services/Analytics/EventParametersService.h"
#include "Services/Analytics/GameEventsBase.h"
#include "Services/Analytics/GamePropertyService.h"

#include <gtest/gtest.h>

namespace AnalyticsTests
{
namespace
{

using Drapo::ApplicationLayer::Analytics::EventParametersService;
using Drapo::ApplicationLayer::Analytics::GameEventsBase;
using Drapo::ApplicationLayer::Analytics::GamePropertyService;
using Drapo::Shared::Models::Rewards::Responses::RewardModel;
using Details = Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse;

// No item id is set, so a reward made here can reach the parameters only through the currency sum,
// under "get_coin_currency".
RewardModel Coins(int amount)
{
    RewardModel reward;
    reward.Currency = Currency::Coin;
    reward.CurrencyAmount = amount;
    return reward;
}

// Carries the id alone. Price and currency have to come from the cache entry of that id, so
// Clothes(12) turns into price 30 and "diamond" from the fixture's data.
RewardModel Clothes(int id)
{
    RewardModel reward;
    reward.ClothesId = id;
    return reward;
}

// The amount may be absent, because AddRewardParams treats a sticker without an amount as nothing
// to add, even when the cache knows its id.
RewardModel Sticker(int id, std::optional<int> amount)
{
    RewardModel reward;
    reward.StickerId = id;
    reward.StickerAmount = amount;
    return reward;
}

// Both services under test work on the same fakes, so a test changes a fake and then calls. The
// members are built before the constructor body, so the cache is already there when the body fills
// it.
class EventParametersTest : public testing::Test
{
protected:
    EventParametersTest()
    {
        // The arguments are id, price and currency. Each kind has its own price and currency, so
        // an array filled from the wrong kind's catalogue shows up in the expected values.
        FakeCache::Put(cache->clothes, 12, 30, Currency::Diamond);
        FakeCache::Put(cache->clothes, 13, 40, Currency::Coin);
        FakeCache::Put(cache->stickers, 5, 7, Currency::Key);
        FakeCache::Put(cache->makeups, 8, 9, Currency::ZUDA);
        FakeCache::Put(cache->hairs, 3, 11, Currency::IronSource);
        FakeCache::Put(cache->tattoos, 4, 6, Currency::TapResearch);
    }

    // The map comes in by value and AddRewardParams writes into that copy, so the caller's own map
    // stays as it was. With the default empty map, IsEmpty on the result tells whether the rewards
    // added anything at all.
    AnalyticsParameters Rewards(const Platform::Nullable<std::vector<RewardModel>>& rewards,
                                AnalyticsParameters parameters = {})
    {
        base.AddRewardParams(parameters, rewards);
        return parameters;
    }

    std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
    std::shared_ptr<FakeUserData> userData = std::make_shared<FakeUserData>();
    std::shared_ptr<FakeCache> cache = std::make_shared<FakeCache>();
    // Must stay below the four fakes and above base: members are initialized in the order they are
    // declared, and each one copies the pointers made before it.
    std::shared_ptr<EventParametersService> parametersService =
        std::make_shared<EventParametersService>(wallet, profile, session, userData);
    GameEventsBase base{parametersService, cache};
};

// Keys in order with their kinds; without a profile "profile_id" is null, not 0; no Tapjoy,
// ZUDA, season or cached profile.
TEST_F(EventParametersTest, TheTutorialSetReadsThePlayerAtTheCallWithANullProfileBeforeItIsLoaded)
{
    // All values differ, so a key that reads the wrong source fails its own check. The 99, 98 and
    // 77 belong to sources the tutorial set must leave out.
    profile->level = 3;
    profile->closetValue = 120;
    session->sessionNumber = 4;
    wallet->amounts = {{Currency::Diamond, 10},   {Currency::Key, 2},     {Currency::Coin, 500},
                       {Currency::IronSource, 7}, {Currency::Tapjoy, 99}, {Currency::ZUDA, 98}};
    userData->cachedProfileId = 77;

    auto withoutProfile = parametersService->GetBasicParameters();
    // Comparing the whole shape string pins the order and the kinds, and also proves that no extra
    // key came along, which single At checks could not show.
    EXPECT_EQ(Shape(withoutProfile),
              "user_level:int profile_id:null closet_value:int current_diamonds_balance:int "
              "current_keys_balance:int current_coins_balance:int "
              "current_ironsource_balance:int session_number:int");
    EXPECT_EQ(withoutProfile.At("user_level"), AnalyticsValue(3));
    EXPECT_EQ(withoutProfile.At("closet_value"), AnalyticsValue(120));
    EXPECT_EQ(withoutProfile.At("current_diamonds_balance"), AnalyticsValue(10));
    EXPECT_EQ(withoutProfile.At("current_keys_balance"), AnalyticsValue(2));
    EXPECT_EQ(withoutProfile.At("current_coins_balance"), AnalyticsValue(500));
    EXPECT_EQ(withoutProfile.At("current_ironsource_balance"), AnalyticsValue(7));
    EXPECT_EQ(withoutProfile.At("session_number"), AnalyticsValue(4));

    // The same service object is asked again after the profile and the wallet changed. Getting 42
    // and 501 instead of null and 500 shows that nothing is kept from the first call.
    userData->UpdateInfo(Details(42, false));
    wallet->amounts[Currency::Coin] = 501;
    auto withProfile = parametersService->GetBasicParameters();
    EXPECT_EQ(withProfile.At("profile_id"), AnalyticsValue(42));
    EXPECT_EQ(withProfile.At("current_coins_balance"), AnalyticsValue(501));
}

// Both key builders are static and need no service. The names are written out by hand so that the
// test does not repeat the conversion it checks; IronSource, for example, becomes "ironsource"
// with no underscore between the words.
TEST_F(EventParametersTest, CurrencyKeysUseTheLowerCaseCurrencyName)
{
    const std::pair<Currency, const char*> names[] = {
        {Currency::Diamond, "diamond"},
        {Currency::Coin, "coin"},
        {Currency::Key, "key"},
        {Currency::Tapjoy, "tapjoy"},
        {Currency::IronSource, "ironsource"},
        {Currency::ZUDA, "zuda"},
        {Currency::TapResearch, "tapresearch"},
    };
    for (const auto& [currency, name] : names)
    {
        EXPECT_EQ(GameEventsBase::GetCurrencyFormat(currency), std::string("get_") + name + "_currency");
        EXPECT_EQ(GameEventsBase::SpendCurrencyFormat(currency), std::string("spend_") + name + "_currency");
    }
}

// 50 coins, clothes 12 priced 30 diamonds, 20 coins.
TEST_F(EventParametersTest, CurrenciesAreSummedBeforeTheItemArrays)
{
    // The clothes stand between the two coin rewards, yet the coins give one key, 50 + 20 = 70,
    // placed ahead of the item arrays. The price of 30 diamonds is not a gain, so no
    // "get_diamond_currency" appears.
    auto parameters = Rewards(std::vector<RewardModel>{Coins(50), Clothes(12), Coins(20)});
    EXPECT_EQ(Shape(parameters),
              "get_coin_currency:int clothes_id:ints clothes_price:ints clothes_currency:texts");
    EXPECT_EQ(parameters.At("get_coin_currency"), AnalyticsValue(70));
    EXPECT_EQ(parameters.At("clothes_id"), AnalyticsValue(std::vector<int32_t>{12}));
    EXPECT_EQ(parameters.At("clothes_price"), AnalyticsValue(std::vector<int32_t>{30}));
    EXPECT_EQ(parameters.At("clothes_currency"), AnalyticsValue(std::vector<std::string>{"diamond"}));
}

// The kinds keep the order of their first item; a sticker's arrays carry its amounts; a reward
// with a currency and an item gives both; a currency key already in the map is added to where
// it stands.
TEST_F(EventParametersTest, ItemKindsKeepTheOrderOfTheirFirstItem)
{
    // Clothes 13 cost 40 coins in the cache while the reward itself grants 5 diamonds. The 5 goes
    // to the diamond sum and the 40 to "clothes_price", so the two cannot be mixed up unnoticed.
    RewardModel both = Clothes(13);
    both.Currency = Currency::Diamond;
    both.CurrencyAmount = 5;
    // One reward with three items. Its kinds come out as makeup, hair, tattoo, after the sticker
    // and clothes kinds that earlier rewards opened.
    RewardModel everything;
    everything.MakeupId = 8;
    everything.HairId = 3;
    everything.TattooId = 4;

    // The key is already present with 100, so the 5 diamonds must give 105 without moving it
    // behind the sticker arrays.
    AnalyticsParameters start;
    start.Set("get_diamond_currency", 100);
    auto parameters =
        Rewards(std::vector<RewardModel>{Sticker(5, 3), both, Clothes(12), everything, Sticker(5, 2)}, start);

    EXPECT_EQ(Shape(parameters),
              "get_diamond_currency:int sticker_id:ints sticker_price:ints sticker_currency:texts "
              "sticker_amount:ints? clothes_id:ints clothes_price:ints clothes_currency:texts makeup_id:ints "
              "makeup_price:ints makeup_currency:texts hair_id:ints hair_price:ints hair_currency:texts "
              "tattoo_id:ints tattoo_price:ints tattoo_currency:texts");
    EXPECT_EQ(parameters.At("get_diamond_currency"), AnalyticsValue(105));
    // The same sticker given twice stays two entries. The amounts 3 and 2 sit at the same
    // positions as the ids, so the arrays have to be read index by index.
    EXPECT_EQ(parameters.At("sticker_id"), AnalyticsValue(std::vector<int32_t>{5, 5}));
    EXPECT_EQ(parameters.At("sticker_amount"), AnalyticsValue(std::vector<std::optional<int32_t>>{3, 2}));
    EXPECT_EQ(parameters.At("sticker_currency"), AnalyticsValue(std::vector<std::string>{"key", "key"}));
    // Clothes 13 come first because their reward precedes Clothes(12) in the list; ids and prices
    // follow the reward order, not the id order.
    EXPECT_EQ(parameters.At("clothes_id"), AnalyticsValue(std::vector<int32_t>{13, 12}));
    EXPECT_EQ(parameters.At("clothes_price"), AnalyticsValue(std::vector<int32_t>{40, 30}));
    EXPECT_EQ(parameters.At("makeup_currency"), AnalyticsValue(std::vector<std::string>{"zuda"}));
    EXPECT_EQ(parameters.At("hair_currency"), AnalyticsValue(std::vector<std::string>{"ironsource"}));
    EXPECT_EQ(parameters.At("tattoo_price"), AnalyticsValue(std::vector<int32_t>{6}));
}

// Nothing to add: no list, an empty one, a currency without an amount, a sticker without an
// amount, and items the catalogue does not hold (left out, the known ones kept).
TEST_F(EventParametersTest, MissingRewardsAndUnknownItemsAddNothing)
{
    EXPECT_TRUE(Rewards(std::nullopt).IsEmpty());
    EXPECT_TRUE(Rewards(std::vector<RewardModel>{}).IsEmpty());

    RewardModel noAmount;
    noAmount.Currency = Currency::Coin;
    EXPECT_TRUE(Rewards(std::vector<RewardModel>{noAmount, Sticker(5, std::nullopt)}).IsEmpty());

    // The sticker has an amount on purpose: with the amount missing it would be dropped for that
    // reason, and the unknown id would go untested.
    RewardModel unknown;
    unknown.ClothesId = 999;
    unknown.StickerId = 998;
    unknown.StickerAmount = 1;
    unknown.HairId = 997;
    EXPECT_TRUE(Rewards(std::vector<RewardModel>{unknown}).IsEmpty());

    // The unknown reward goes first, so a lookup that stopped at the first miss would lose clothes
    // 12 as well.
    auto kept = Rewards(std::vector<RewardModel>{unknown, Clothes(12)});
    EXPECT_EQ(kept.At("clothes_id"), AnalyticsValue(std::vector<int32_t>{12}));
    EXPECT_FALSE(kept.ContainsKey("sticker_id"));
}

// SetCurrencyRewards takes pointers and skips a null one. Here 4 + 6 gives 10 coins, and the
// clothes id on the first reward leaves no trace because this path never adds item arrays.
TEST_F(EventParametersTest, CurrencyRewardsAloneLeaveTheItemsOut)
{
    AnalyticsParameters parameters;
    RewardModel clothesAndCoins = Clothes(12);
    clothesAndCoins.Currency = Currency::Coin;
    clothesAndCoins.CurrencyAmount = 4;
    RewardModel more = Coins(6);
    GameEventsBase::SetCurrencyRewards(parameters, {&clothesAndCoins, nullptr, &more});
    EXPECT_EQ(Shape(parameters), "get_coin_currency:int");
    EXPECT_EQ(parameters.At("get_coin_currency"), AnalyticsValue(10));
}

// The recorded calls are compared as one list, so their order and the choice of operation count:
// the device id goes out through SetOnce, the other two through Set.
TEST(GamePropertyServiceTest, PropertiesReachTheDispatcherUnderTheirNames)
{
    auto properties = std::make_shared<RecordingProperties>();
    GamePropertyService service(properties);
    service.DeviceId("device-1");
    service.AdvertisingId("ad-2");
    service.PushNotification(true);

    // The client plays the Android build: the advertising id is "GAID".
    std::vector<RecordingProperties::Call> expected = {
        {"SetOnce", "player_id", AnalyticsValue("device-1")},
        {"Set", "GAID", AnalyticsValue("ad-2")},
        {"Set", "push_notification_enabled", AnalyticsValue(true)},
    };
    EXPECT_EQ(properties->calls, expected);
}

} // namespace
} // namespace AnalyticsTests
