// The players' ledger on the local server over the hub: a new player's fixture state in the
#include <nlohmann/json.hpp>
// start-up reply, purchases, renewals, exchanges and claims answered with exactly what they
// changed, refusals that change nothing, a repeated correlation identifier applied once, and the
// state kept across a restart on the same data folder.

#include <gtest/gtest.h>

#include "ServerClock.h"
#include "StartUpOperations.h"
#include "CatalogueFixtures.h"
#include "Drapo/Shared/Models/Balance/BalanceModel.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Operations.h"
#include "PlayerLedger.h"
#include "AdNetworkStandIn.h"
#include "MarketplaceStandIn.h"
#include "Platform/Crypto/Digests.h"
#include "PartnerStandIn.h"
#include "StoreStandIn.h"
#include "StreakStore.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/HubException.h"
#include "Platform/Text/Json.h"
#include "EconomyOperations.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/RealTimeServerHub.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

namespace
{

namespace Json = Platform::Text::Json;
namespace Ops = DevServer::Operations;
using namespace Drapo::Shared::Models;
using Balance::Currency;
using Events::DrapoEvents;

struct IdClaim
{
    int Id = 0;
    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Id", &IdClaim::Id)};
    }
};

// Builds a fresh world for each test: a temporary data folder, a server inside the test process, a
// hub connection and one new signed-in player. The tests act through the hub or plain HTTP and
// check through State, which reads the ledger directly. Member order matters, because the server
// is built from the folder's path, and members are destroyed in reverse, so the connection goes
// before the server and the server before the folder.
class EconomyTest : public testing::Test
{
protected:
    // SignIn needs just the loop and the server, which are already built as members by now. The
    // catalogue is fetched once here, so a test can pass it to ledger calls without asking for it
    // first.
    EconomyTest()
    {
        SignIn();
        catalogue = server->Server().Catalogue();
    }

    // Called from the initializer of the server member, while the fixture is still being
    // constructed, so it may use nothing declared after the folder.
    DevServer::ServerOptions Options()
    {
        DevServer::ServerOptions options;
        options.DataDir = folder.Path();
        return options;
    }

    // Replaces the current connection and returns once the new one has started, so the next call
    // can be sent at once. The parameter hides the member of the same name and is copied into the
    // callback, so a later change of the member does not reach an open connection. The hub address
    // is read on each call, which is why tests call this again after a restart.
    void Connect(std::optional<std::string> token)
    {
        auto options = Support::RealTimeServerHubOptions(server->HubUrl(), [token] { return token; });
        hub = std::make_unique<Platform::Net::HubConnection>(std::move(options));
        Support::Await(loop, hub->StartAsync());
    }

    // Takes two connections: one without a token to create the account, then one with the token
    // from the reply, since the start-up call has to run as that player. Calling it again creates
    // another account and moves token, player and hub to it, while State then reads the new
    // player.
    void SignIn()
    {
        Connect(std::nullopt);
        const std::string reply = Support::Await(
            loop, hub->InvokeAsync("CreateNewAccount", std::optional<std::string>(R"({"DeviceType":3,"DeviceTypes":2})")))
                                      .value();
        token = Json::Deserialize<Account::Responses::AccountAccessTokenResponse>(reply).AccessToken;
        Connect(token);
        auto start = StartUp();
        player = start.FullUserDetails->ProfileId();
    }

    // The reply arrives in a compressed wrapper, which is a temporary here. The return by value
    // copies the response out before the wrapper goes away.
    Users::Responses::InitializationResponse StartUp()
    {
        const std::string json =
            Support::Await(loop, hub->InvokeAsync("InitializeClient", std::optional<std::string>("{}"))).value();
        return *Json::Deserialize<Compressed<Users::Responses::InitializationResponse>>(json).Value();
    }

    // The events of an accepted call; fails the test on a refusal.
    DrapoEvents Call(const DevServer::OperationInfo& operation, const std::optional<std::string>& request)
    {
        // Nothing catches the HubException of a refusal here, so it leaves the test body and the
        // test framework records the failure. A missing reply also throws, from value().
        return Json::Deserialize<DrapoEvents>(
            Support::Await(loop, hub->InvokeAsync(std::string(operation.HubMethod), request)).value());
    }

    // The server's refusal text of a call that must be refused.
    std::string Refusal(const DevServer::OperationInfo& operation, const std::optional<std::string>& request)
    {
        // A HubException is the expected outcome. Other exceptions, such as a failed parse, pass
        // through and fail the test, so they cannot be taken for a refusal.
        try
        {
            Support::Await(loop, hub->InvokeAsync(std::string(operation.HubMethod), request));
        }
        catch (const Platform::Net::HubException& e)
        {
            return std::string(e.Message());
        }
        // An accepted call is recorded as a failure without stopping the test. The empty text
        // returned next also fails the callers' checks for a message.
        ADD_FAILURE() << operation.Name << " was accepted";
        return {};
    }

    // Returns a snapshot by value, so a state taken before a call can be compared with one taken
    // after it. It bypasses the hub, which keeps the check independent of what the replies claim,
    // and works without a live connection.
    DevServer::LedgerState State()
    {
        return server->Server().Ledger().Read(player, *server->Server().Catalogue(),
                                              Platform::DateTimeOffset::UnixEpoch());
    }

    // A clothes item of that currency the player does not own, with its price.
    const Dressup::Bidirectional::ShortClothesModel& UnownedClothes(Currency currency, int skip = 0)
    {
        // The returned reference points into this catalogue, and the member keeps the catalogue
        // alive. Copy what is needed before the member is given another one.
        catalogue = server->Server().Catalogue();
        const auto owned = State().Clothes;
        // The conditions run in order, so skip is counted down just for items that match the
        // currency and are not owned. With skip = 1 the first match compares 1 with 0 and fails,
        // leaving 0, and the second match is returned.
        for (const auto& item : catalogue->Clothes.Clothes.Get())
            if (item.Currency == currency &&
                std::none_of(owned.begin(), owned.end(), [&](const auto& o) { return o.ClothesId == item.Id; }) &&
                skip-- == 0)
                return item;
        // Throwing ends the test with a clear reason when the fixture has run out of matching
        // items, as there is no item to refer to.
        throw std::runtime_error("no such clothes");
    }

    // Holds the server's data across Restart, and is declared first so that it outlives the server
    // that writes to it.
    Support::TempFolder folder;
    // Await and PumpUntil run this loop while they wait, so asynchronous work moves forward on the
    // test's own thread.
    Support::FrameLoop loop;
    // Built in place from Options, as part of constructing the fixture.
    std::optional<Support::InProcessDevServer> server{std::in_place, Options()};
    std::unique_ptr<Platform::Net::HubConnection> hub;
    std::shared_ptr<const DevServer::CatalogueFixtures> catalogue;
    // Kept after sign-in so that a test can reconnect as the same player once the server has
    // restarted.
    std::optional<std::string> token;
    // The profile id of the signed-in player, 0 until SignIn has read it from the start-up reply.
    int player = 0;
};

// Leaves the correlation identifier out when it is empty, which makes the request a new purchase
// and not a repeat. Id 5 with correlation abc gives {"ClothesId":5,"CorrelationId":"abc"}. The
// text is inserted without escaping, so it must hold no quotes or backslashes.
std::string ClothesRequest(int id, const std::string& correlation = "")
{
    return R"({"ClothesId":)" + std::to_string(id) +
           (correlation.empty() ? "" : R"(,"CorrelationId":")" + correlation + "\"") + "}";
}

// Checks the start-up reply against the fixture's fixed numbers and, for the closet value, against
// the ledger, so that the two ways of reading one player agree.
TEST_F(EconomyTest, ANewPlayerStartsFromTheFixtureAndTheStartUpReplyCarriesIt)
{
    auto start = StartUp();
    const auto state = State();
    EXPECT_EQ(start.Balance.Get().Coins, 500);
    EXPECT_EQ(start.Balance.Get().Diamonds, 20);
    EXPECT_EQ(start.Balance.Get().Keys, 3);
    // Asserted and not just expected, because the next two lines index both entries.
    ASSERT_EQ(start.OwnedClothesIds.Get().size(), 2u);
    EXPECT_FALSE(start.OwnedClothesIds.Get()[0].IsWorn);
    EXPECT_TRUE(start.OwnedClothesIds.Get()[1].IsWorn);
    EXPECT_EQ(start.OwnedHairIds.Get().size(), 1u);
    // The default look names owned catalogue items, so that a fresh look can be put together.
    ASSERT_FALSE(start.FullUserDetails->DefaultDressup.IsNull());
    const auto& dressup = start.FullUserDetails->DefaultDressup.Get();
    EXPECT_EQ(dressup.SkinToneId, catalogue->SkinTones.Items.Get().front().Id);
    // Comparing with a one-element list shows two things at once: the player owns a single hair
    // item, and the default look wears that one.
    EXPECT_EQ(start.OwnedHairIds.Get(), std::vector<int>{dressup.HairId});
    EXPECT_EQ(start.OwnedMakeupIds.Get(), std::vector<int>{dressup.MakeupId});
    EXPECT_EQ(dressup.MakeupId, catalogue->Makeups.Items.Get().front().Id);
    EXPECT_EQ(start.FullUserDetails->Level, 1);
    EXPECT_EQ(start.FullUserDetails->WardrobeCost, state.ClosetValue);
    EXPECT_FALSE(start.ExchangeRates.Get().empty());
    EXPECT_TRUE(start.NonClaimedLevelRewards.Get().empty());
}

// Follows one purchase through its reply, a repeat of the same request and the ledger. With 500
// coins and a price of 30, the reply must say 500 to 470, and the balance must still be 470 after
// the repeat.
TEST_F(EconomyTest, APurchaseAnswersWhatItChangedAndARepeatedCorrelationAppliesOnce)
{
    const auto& item = UnownedClothes(Currency::Coin);
    const auto before = State();
    const std::string correlation = "5b0f4bb5-6d1c-4b2e-9a7e-0d2d4b6a1c01";
    const DrapoEvents events = Call(Ops::IServerCloset::OwnClothes.Info, ClothesRequest(item.Id, correlation));
    ASSERT_EQ(events.BalanceUpdates->size(), 1u);
    EXPECT_EQ((*events.BalanceUpdates)[0].Currency, Currency::Coin);
    EXPECT_EQ((*events.BalanceUpdates)[0].From, before.Balance(Currency::Coin));
    EXPECT_EQ((*events.BalanceUpdates)[0].To, before.Balance(Currency::Coin) - item.Price);
    EXPECT_EQ(events.AddedClothesIds, std::vector<int>{item.Id});
    ASSERT_TRUE(events.WardrobeCostUpdates);
    EXPECT_EQ(events.WardrobeCostUpdates->From(), before.ClosetValue);
    EXPECT_EQ(events.WardrobeCostUpdates->To(), before.ClosetValue + item.Price);

    // Comparing the serialized text covers the whole reply, fields not named here included. The
    // item is already owned by now, so a repeat handled as a new purchase would be refused.
    const DrapoEvents again = Call(Ops::IServerCloset::OwnClothes.Info, ClothesRequest(item.Id, correlation));
    EXPECT_EQ(Json::Serialize(again), Json::Serialize(events));
    // Read after both calls, so a second charge, a second item or a doubled closet value would
    // show here.
    const auto after = State();
    EXPECT_EQ(after.Balance(Currency::Coin), before.Balance(Currency::Coin) - item.Price);
    EXPECT_EQ(after.ClosetValue, before.ClosetValue + item.Price);
    EXPECT_EQ(after.Clothes.size(), before.Clothes.size() + 1);

    // Owned now: a new purchase of it is refused.
    EXPECT_NE(Refusal(Ops::IServerCloset::OwnClothes.Info, ClothesRequest(item.Id)).find("already owns"),
              std::string::npos);
}

// Sends a list of requests that each break one rule, then compares the ledger once at the end. A
// change made by one of them would remain visible in that final comparison.
TEST_F(EconomyTest, RefusedRequestsChangeNothing)
{
    // Used for the ids of owned items. The comparison at the end uses a later snapshot, because
    // the next steps alter the diamond balance.
    const auto before = State();
    const auto& item = UnownedClothes(Currency::Diamond);
    // One diamond short of the price, the nearest balance that must still be refused: a price of
    // 10 leaves 9.
    server->Server().Ledger().SetBalance(player, Currency::Diamond, item.Price - 1, *catalogue,
                                         Platform::DateTimeOffset::UnixEpoch());
    const std::string hairId = std::to_string(before.Hair.front());
    // Pairs an operation with the raw request body, where nullopt means a call without a request.
    // In the look with an unknown tattoo the clothes item is valid by itself, so the entry shows
    // that a look is bought whole or not at all.
    const std::vector<std::pair<const DevServer::OperationInfo*, std::optional<std::string>>> refused{
        {&Ops::IServerCloset::OwnClothes.Info, ClothesRequest(item.Id)},          // unaffordable
        {&Ops::IServerCloset::OwnClothes.Info, ClothesRequest(212)},              // a hair colour's id
        {&Ops::IServerCloset::OwnClothes.Info, R"({"ClothesId":"a"})"},           // not its record
        {&Ops::IServerCloset::OwnClothes.Info, std::nullopt},                     // no request
        {&Ops::IServerCloset::OwnHair.Info, R"({"HairId":)" + hairId + "}"},      // owned already
        {&Ops::IServerCloset::RenewClothes.Info,
         R"({"ClothesIds":[)" + std::to_string(before.Clothes[0].ClothesId) + "]}"}, // not worn
        {&Ops::IServerCloset::OwnTattoos.Info, R"({"TattooIds":[911,911]})"},     // twice
        {&Ops::IServerCloset::OwnDressup.Info, R"({"ClothesIds":[)" + std::to_string(UnownedClothes(Currency::Coin).Id) +
                                                   R"(],"TattooIds":[999999]})"}, // one unknown: nothing bought
        {&Ops::IServerRewards::ClaimLevelRewards.Info, R"({"LevelRewardIds":[1]})"}, // not pending
        {&Ops::IServerBalance::ExchangeCurrency.Info, R"({"ExchangeModels":[{"ExchangeRateId":1,"PurchasedAmount":100000}]})"},
    };
    // The baseline is taken after the balance was lowered and after the list was built, right
    // before the first refused call.
    const auto expected = State();
    for (const auto& [operation, request] : refused)
    {
        // Names the operation and its body in a failure message, as the same check runs for each
        // entry.
        SCOPED_TRACE(std::string(operation->Name) + " " + request.value_or("(none)"));
        EXPECT_FALSE(Refusal(*operation, request).empty());
    }
    const auto after = State();
    EXPECT_EQ(after.Balances, expected.Balances);
    EXPECT_EQ(after.ClosetValue, expected.ClosetValue);
    EXPECT_EQ(after.Clothes.size(), expected.Clothes.size());
    EXPECT_EQ(after.Tattoos.size(), expected.Tattoos.size());
}

TEST_F(EconomyTest, AnExchangePackIsPaidFromTheServersTableOnceAndARefusedOneChangesNothing)
{
    // The start-up reply lists the server's packs, in its order.
    const auto start = StartUp();
    // The sizes must match before index 0 of both lists is compared.
    ASSERT_EQ(start.Merchandises.Get().size(), DevServer::Merchandises().size());
    EXPECT_EQ(start.Merchandises.Get()[0].Id, DevServer::Merchandises()[0].Id);

    const auto& pack = DevServer::Merchandises()[0];
    // The balance is set in coins below, so the test holds only while the first pack is priced in
    // coins.
    ASSERT_EQ(pack.Currency, Currency::Coin);
    // Sets the balance to exactly the price, the lowest amount that must be accepted. A check that
    // demanded more than the price would fail here.
    server->Server().Ledger().SetBalance(player, Currency::Coin, pack.Price, *catalogue,
                                         Platform::DateTimeOffset::UnixEpoch());
    const auto before = State();
    const std::string correlation = "2f6b1c0e-3d4a-4c55-9e61-7a1b2c3d4e5f";
    const std::string request = R"({"Id":)" + std::to_string(pack.Id) + R"(,"CorrelationId":")" + correlation + R"("})";
    // The balance equal to the price pays it.
    const DrapoEvents events = Call(Ops::IServerBalance::BuyMerchandise.Info, request);
    ASSERT_EQ(events.BalanceUpdates->size(), 2u);
    // Looks the balances up by currency, so the order of the two updates does not matter. The paid
    // currency goes from the price down to 0, and the bought one rises by the pack's amount.
    for (const auto& update : *events.BalanceUpdates)
    {
        EXPECT_EQ(update.From, before.Balance(update.Currency));
        EXPECT_EQ(update.To, update.Currency == pack.Currency ? update.From - pack.Price
                                                              : update.From + pack.MerchandiseAmount);
    }
    // The same call again gets the first answer and pays nothing more.
    EXPECT_EQ(Json::Serialize(Call(Ops::IServerBalance::BuyMerchandise.Info, request)), Json::Serialize(events));
    // The first purchase left no coins, so charging the repeat would have been refused. Getting
    // the same reply therefore shows that the repeat was recognised and not bought again.
    const auto after = State();
    EXPECT_EQ(after.Balance(Currency::Coin), 0);
    EXPECT_EQ(after.Balance(pack.MerchandiseCurrency), before.Balance(pack.MerchandiseCurrency) + pack.MerchandiseAmount);

    // Unaffordable now, unknown, or no request: refused, nothing changes.
    for (const std::optional<std::string>& refused :
         {std::optional<std::string>(R"({"Id":)" + std::to_string(pack.Id) + "}"), std::optional<std::string>(R"({"Id":9999})"),
          std::optional<std::string>()})
    {
        SCOPED_TRACE(refused.value_or("(none)"));
        EXPECT_FALSE(Refusal(Ops::IServerBalance::BuyMerchandise.Info, refused).empty());
    }
    // One comparison after the loop covers the three refusals, since whatever one of them changed
    // would still be there.
    EXPECT_EQ(State().Balances, after.Balances);
}

// Buys until a level is crossed, restarts the server with the rewards still pending, then claims
// them. The restart comes before the claim so that it is the pending rewards that have to be kept
// on disk.
TEST_F(EconomyTest, ALevelCrossedGrantsItsRewardsOnceAndTheStateSurvivesARestart)
{
    // Coins enough for a few items, so the closet value crosses the next threshold.
    catalogue = server->Server().Catalogue();
    server->Server().Ledger().SetBalance(player, Currency::Coin, 100000, *catalogue, Platform::DateTimeOffset::UnixEpoch());
    std::vector<Rewards::Responses::LevelUpdateEvent> levels;
    // Stops at the first purchase that reports a level. UnownedClothes reads the ledger again on
    // each round, so it does not offer an item bought in an earlier one. The limit of 10 ends the
    // loop if no level is reached.
    for (int i = 0; levels.empty() && i < 10; ++i)
    {
        const DrapoEvents events = Call(Ops::IServerCloset::OwnClothes.Info, ClothesRequest(UnownedClothes(Currency::Coin).Id));
        levels = *events.LevelUpdates;
    }
    // Also fails when ten purchases crossed no level, before the entry is read below.
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].From, 1);
    EXPECT_EQ(levels[0].To, 2);
    // Copied out, because it is compared with the replies received after the restart.
    const auto rewards = levels[0].UserRewardModels.Get();
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(State().Level, 2);
    EXPECT_EQ(State().PendingRewards.size(), rewards.size());

    // The next start-up reply lists them as not claimed, also after a restart.
    server->Restart();
    // The connection belonged to the stopped server. Signing in with the old token also shows that
    // the account itself was kept.
    Connect(token);
    auto start = StartUp();
    EXPECT_EQ(start.FullUserDetails->Level, 2);
    ASSERT_EQ(start.NonClaimedLevelRewards.Get().size(), rewards.size());
    EXPECT_EQ(start.NonClaimedLevelRewards.Get()[0].Id, rewards[0].Id);
    // Read right before the claim, so that the amounts below measure the claim alone.
    const int coins = State().Balance(Currency::Coin);

    // Joins the ids with commas to claim them in one call: ids 7 and 8 give 7,8.
    std::string ids;
    for (const auto& reward : rewards)
        ids += (ids.empty() ? "" : ",") + std::to_string(reward.Id);
    const DrapoEvents claim = Call(Ops::IServerRewards::ClaimLevelRewards.Info, R"({"LevelRewardIds":[)" + ids + "]}");
    // A single balance changes, by the first reward's amount. The test thus relies on the first
    // reward being the one that pays coins and on the others changing no balance.
    ASSERT_EQ(claim.BalanceUpdates->size(), 1u);
    EXPECT_EQ((*claim.BalanceUpdates)[0].To, coins + *rewards[0].Reward.Get().CurrencyAmount);
    // The same ids are no longer pending, so a second claim is refused and not answered with the
    // first reply. The balance check after it confirms that nothing was paid twice.
    EXPECT_FALSE(Refusal(Ops::IServerRewards::ClaimLevelRewards.Info, R"({"LevelRewardIds":[)" + ids + "]}").empty());
    EXPECT_TRUE(State().PendingRewards.empty());
    EXPECT_EQ(State().Balance(Currency::Coin), coins + *rewards[0].Reward.Get().CurrencyAmount);
}

// Places the closet value exactly one purchase below a level, to test both sides of the threshold
// with a known item.
TEST_F(EconomyTest, AClosetValueSetJustBelowALevelGivesItsLevelAndTheNextPurchaseCrossesIt)
{
    catalogue = server->Server().Catalogue();
    // Chosen before the closet value is set, because its price decides how far below 800 the value
    // starts.
    const auto& item = UnownedClothes(Currency::Coin);
    // Level 5 takes a closet value of 800 in the fixture's table.
    server->Server().Ledger().SetClosetValue(player, 800 - item.Price, *catalogue, Platform::DateTimeOffset::UnixEpoch());
    // With a price of 50 the value starts at 750 and the purchase brings it to exactly 800. Level
    // 4 is right here only while the price is no more than the distance between the thresholds of
    // levels 4 and 5.
    EXPECT_EQ(State().ClosetValue, 800 - item.Price);
    EXPECT_EQ(State().Level, 4);
    EXPECT_TRUE(State().PendingRewards.empty()) << "the switch grants no level's rewards";
    EXPECT_EQ(StartUp().FullUserDetails->Level, 4);

    const DrapoEvents events = Call(Ops::IServerCloset::OwnClothes.Info, ClothesRequest(item.Id));
    ASSERT_EQ(events.LevelUpdates->size(), 1u);
    EXPECT_EQ((*events.LevelUpdates)[0].From, 4);
    EXPECT_EQ((*events.LevelUpdates)[0].To, 5);
    EXPECT_EQ(State().Level, 5);
    // Exactly 800 is enough for level 5, so the threshold itself belongs to the higher level.
    EXPECT_EQ(State().ClosetValue, 800);
}

// Runs several operations on one player in turn. The state is read again between them, so each
// check measures its own step and not the sum of the earlier ones.
TEST_F(EconomyTest, RenewalsExchangesAndTheVideoCreditAnswerTheirChanges)
{
    auto state = State();
    // The second item is the one the fixture gives as worn, and a renewal accepts worn items only.
    const int worn = state.Clothes[1].ClothesId;
    const DrapoEvents renewal = Call(Ops::IServerCloset::RenewClothes.Info, R"({"ClothesIds":[)" + std::to_string(worn) + "]}");
    ASSERT_EQ(renewal.WornStatusEvents->size(), 1u);
    EXPECT_EQ((*renewal.WornStatusEvents)[0].ClothesId(), worn);
    EXPECT_TRUE((*renewal.WornStatusEvents)[0].From());
    EXPECT_FALSE((*renewal.WornStatusEvents)[0].To());
    EXPECT_FALSE(renewal.WardrobeCostUpdates) << "a renewal buys nothing new";
    EXPECT_FALSE(State().Clothes[1].IsWorn);
    // The test switch makes it worn again, its acquisition kept, and it can be renewed again; an
    // item the player does not own is refused.
    const auto acquired = State().Clothes[1].PurchaseDate;
    // Returns true for an owned item. The purchase date is compared afterwards because the call
    // also takes a time, which must not replace the date of acquisition.
    EXPECT_TRUE(server->Server().Ledger().MarkWorn(player, worn, *catalogue, Platform::DateTimeOffset::UnixEpoch()));
    EXPECT_TRUE(State().Clothes[1].IsWorn);
    EXPECT_EQ(State().Clothes[1].PurchaseDate, acquired);
    EXPECT_TRUE((*Call(Ops::IServerCloset::RenewClothes.Info, R"({"ClothesIds":[)" + std::to_string(worn) + "]}")
                      .WornStatusEvents)[0]
                    .From());
    // An item the player does not own gives false, with no exception.
    EXPECT_FALSE(server->Server().Ledger().MarkWorn(player, UnownedClothes(Currency::Coin).Id, *catalogue,
                                                    Platform::DateTimeOffset::UnixEpoch()));

    // Taken again after the renewals, as the starting point for the exchange.
    state = State();
    // Two exchanges in one request: 5 coins for 5 diamonds, and 1 key for 2 diamonds. Starting
    // from 20 diamonds, 500 coins and 3 keys, this gives 20 - 5 - 2 = 13 diamonds, 505 coins and 4
    // keys.
    const DrapoEvents exchange = Call(Ops::IServerBalance::ExchangeCurrency.Info,
                                      R"({"ExchangeModels":[{"ExchangeRateId":1,"PurchasedAmount":5},)"
                                      R"({"ExchangeRateId":2,"PurchasedAmount":1}]})");
    const auto after = State();
    EXPECT_EQ(after.Balance(Currency::Diamond), state.Balance(Currency::Diamond) - 5 - 2);
    EXPECT_EQ(after.Balance(Currency::Coin), state.Balance(Currency::Coin) + 5);
    EXPECT_EQ(after.Balance(Currency::Key), state.Balance(Currency::Key) + 1);
    // Both exchanges take diamonds, yet the reply has one diamond update with the final balance,
    // so there are three updates and not four.
    ASSERT_EQ(exchange.BalanceUpdates->size(), 3u);
    for (const auto& update : *exchange.BalanceUpdates)
        EXPECT_EQ(update.To, after.Balance(update.Currency));

    // An empty balance is not an error: the call is accepted and reports no updates.
    const DrapoEvents none = Call(Ops::IServerIronSource::ExchangeIronSourceRewards.Info, std::nullopt);
    EXPECT_TRUE(none.BalanceUpdates->empty()) << "no credit, nothing to turn into diamonds";
    server->Server().Ledger().SetBalance(player, Currency::IronSource, 4, *catalogue, Platform::DateTimeOffset::UnixEpoch());
    // The balance read shows the credit and every other balance, with the player's id.
    const auto balance = Json::Deserialize<Balance::BalanceModel>(
        Support::Await(loop, hub->InvokeAsync("GetBalance", std::nullopt)).value());
    // The reply names the player, so the balances are known to be this player's and not just equal
    // numbers.
    EXPECT_EQ(balance.ProfileId, player);
    EXPECT_EQ(balance.IronSource, 4);
    EXPECT_EQ(balance.Diamonds, after.Balance(Currency::Diamond));
    EXPECT_EQ(balance.Keys, after.Balance(Currency::Key));
    // The credit is exchanged one to one, so 4 becomes 4 diamonds and the credit drops to 0. That
    // makes two updates, one for each currency.
    const DrapoEvents video = Call(Ops::IServerIronSource::ExchangeIronSourceRewards.Info, std::nullopt);
    EXPECT_EQ(State().Balance(Currency::IronSource), 0);
    EXPECT_EQ(State().Balance(Currency::Diamond), after.Balance(Currency::Diamond) + 4);
    ASSERT_EQ(video.BalanceUpdates->size(), 2u);
}

// Posts the callback over plain HTTP, with no hub call involved, and reads the result from the
// ledger. It covers accepted and refused bodies first, then credits that are dropped or late.
TEST_F(EconomyTest, TheAdNetworksCallbackCreditsTheViewsPlacementFromItsOwnTableAfterItsDelay)
{
    Platform::Net::HttpClient http;
    // Sends one callback and returns just the status code. The path is appended without a slash,
    // so the base address has to end with one.
    auto post = [&](const std::string& body)
    {
        Platform::Net::HttpRequest request;
        request.Method = "POST";
        request.Url = server->BaseUrl() + "adnetwork/rewarded";
        request.Body = body;
        request.Headers.Set("Content-Type", "application/json");
        return Support::Await(loop, http.SendAsync(std::move(request))).StatusCode;
    };
    const std::string id = std::to_string(player);
    // The credit is the player's whole balance after the request, not the amount that request
    // added.
    struct Case
    {
        std::string body;
        int status;
        int credit;
    };
    // The order matters, because the balances build up: 5 from the first view, then 5 more to make
    // 10, with the amount of 500 in the body ignored. The refusals after that leave 10. An unknown
    // placement or user gives 404, while a user id that is not a number, or a body that is not
    // JSON, gives 400.
    const Case cases[] = {
        {R"({"userId":")" + id + R"(","placement":"BankFreeDiamonds"})", 200, 5},
        {R"({"userId":")" + id + R"(","placement":"ExtraReward","amount":500})", 200, 10},
        {R"({"userId":")" + id + R"(","placement":"Unknown"})", 404, 10},
        {R"({"userId":"999999","placement":"ExtraReward"})", 404, 10},
        {R"({"userId":")" + id + R"(x","placement":"ExtraReward"})", 400, 10},
        {"not json", 400, 10},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(post(c.body), c.status);
        EXPECT_EQ(State().Balance(Currency::IronSource), c.credit);
    }

    auto& network = server->Server().AdNetwork();
    // With no delay value the view is accepted with 200, but its credit does not arrive.
    network.SetCreditDelay(std::nullopt);
    EXPECT_EQ(post(R"({"userId":")" + id + R"(","placement":"ExtraReward"})"), 200);
    // Long enough for the balance to be read before the credit lands, which the next check depends
    // on.
    network.SetCreditDelay(std::chrono::milliseconds(300));
    EXPECT_EQ(post(R"({"userId":")" + id + R"(","placement":"ExtraReward"})"), 200);
    EXPECT_EQ(State().Balance(Currency::IronSource), 10) << "neither credit has landed yet";
    // Waits for the third credit: two came from the table above and the third is the delayed one.
    // The dropped view adds none, so a target of four would not be reached.
    EXPECT_TRUE(Support::PumpUntil(loop, [&] { return network.Credited() == 3; }, 16));
    EXPECT_EQ(State().Balance(Currency::IronSource), 15) << "only the delayed one lands";
    // Counts the accepted views whether credited or not: two from the table and two here. The
    // refused requests are not counted.
    EXPECT_EQ(network.Views(), 4);
}

// The offer and survey partners credit their own amounts to their own balances after their
// delay; the game's exchanges turn the whole partner balance into as many diamonds in one
// transaction, and with nothing to exchange change nothing.
TEST_F(EconomyTest, ThePartnersCreditTheirBalancesAndTheExchangesTurnThemIntoDiamonds)
{
    Platform::Net::HttpClient http;
    // Takes the path as well, since the partner's name is part of it.
    auto post = [&](const std::string& path, const std::string& body)
    {
        Platform::Net::HttpRequest request;
        request.Method = "POST";
        request.Url = server->BaseUrl() + path;
        request.Body = body;
        request.Headers.Set("Content-Type", "application/json");
        return Support::Await(loop, http.SendAsync(std::move(request))).StatusCode;
    };
    // The amount of 9000 must have no effect: the credits below are the server's own 250 and 40.
    const std::string user = R"({"userId":")" + std::to_string(player) + R"(","amount":9000})";
    struct Case
    {
        std::string path;
        std::string body;
        int status;
        int tapjoy;
        int tapResearch;
    };
    // The last two numbers are both partner balances after the request, so a credit to the wrong
    // partner shows at once. A user id sent as a number and not as text is refused with 400,
    // whereas a well-formed but unknown one gets 404.
    const Case cases[] = {
        {"partners/tapjoy/completed", user, 200, 250, 0},
        {"partners/tapresearch/completed", user, 200, 250, 40},
        {"partners/unknown/completed", user, 404, 250, 40},
        {"partners/tapjoy/other", user, 404, 250, 40},
        {"partners/tapjoy/completed", R"({"userId":"999999"})", 404, 250, 40},
        {"partners/tapjoy/completed", R"({"userId":12})", 400, 250, 40},
        {"partners/tapjoy/completed", "not json", 400, 250, 40},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path + " " + c.body);
        EXPECT_EQ(post(c.path, c.body), c.status);
        EXPECT_EQ(State().Balance(Currency::Tapjoy), c.tapjoy);
        EXPECT_EQ(State().Balance(Currency::TapResearch), c.tapResearch);
    }

    // The base for both exchanges: 250 is added by the first and 40 by the second, 290 together.
    const int diamonds = State().Balance(Currency::Diamond);
    const DrapoEvents offers = Call(Ops::IServerTapJoy::ExchangeTapJoyRewards.Info, std::nullopt);
    EXPECT_EQ(State().Balance(Currency::Tapjoy), 0);
    EXPECT_EQ(State().Balance(Currency::TapResearch), 40) << "each exchange takes its own partner's credit only";
    EXPECT_EQ(State().Balance(Currency::Diamond), diamonds + 250);
    ASSERT_EQ(offers.BalanceUpdates->size(), 2u);
    for (const auto& update : *offers.BalanceUpdates)
        EXPECT_EQ(update.To, State().Balance(update.Currency));
    // The balance is 0 after the first exchange, so the second is accepted and changes nothing.
    EXPECT_TRUE(Call(Ops::IServerTapJoy::ExchangeTapJoyRewards.Info, std::nullopt).BalanceUpdates->empty());

    const DrapoEvents surveys = Call(Ops::IServerTapResearchExchange::TapResearchExchange.Info, std::nullopt);
    EXPECT_EQ(State().Balance(Currency::TapResearch), 0);
    EXPECT_EQ(State().Balance(Currency::Diamond), diamonds + 290);
    ASSERT_EQ(surveys.BalanceUpdates->size(), 2u);
    EXPECT_TRUE(Call(Ops::IServerTapResearchExchange::TapResearchExchange.Info, std::nullopt).BalanceUpdates->empty());

    auto& partners = server->Server().Partners();
    partners.SetCreditDelay(std::nullopt);
    // Accepted like the others, but with the delay unset its credit is dropped.
    EXPECT_EQ(post("partners/tapresearch/completed", user), 200);
    partners.SetCreditDelay(std::chrono::milliseconds(300));
    EXPECT_EQ(post("partners/tapresearch/completed", user), 200);
    EXPECT_EQ(State().Balance(Currency::TapResearch), 0) << "neither credit has landed yet";
    // Two credits are expected for this partner: one from the table and the delayed one.
    EXPECT_TRUE(Support::PumpUntil(loop, [&] { return partners.Credited("tapresearch") == 2; }, 16));
    EXPECT_EQ(State().Balance(Currency::TapResearch), 40) << "only the delayed one lands";
    // The dropped report is counted too, which makes three reports against two credits.
    EXPECT_EQ(partners.Reports("tapresearch"), 3);
}

// The web marketplace's site takes only links signed with its own copy of the credential; an
// offer done during a valid visit credits that player's marketplace balance, which the exchange
// turns into as many diamonds in one change (nothing to exchange: no change).
TEST_F(EconomyTest, TheMarketplaceTakesOnlySignedLinksCreditsItsOffersAndTheExchangeTurnsThemIntoDiamonds)
{
    // The server is given the same pair that the links below are signed with, so a refusal comes
    // from the link and not from a difference in setup.
    const std::string placement = "a1b2c3";
    const std::string secret = "0f67142917200868ae22d45d186a16eded90fe30";
    server->Server().Marketplace().SetCredential(DevServer::MarketplaceStandIn::Credential{placement, secret});
    Platform::Net::HttpClient http;
    auto send = [&](const std::string& method, const std::string& path)
    {
        Platform::Net::HttpRequest request;
        request.Method = method;
        request.Url = server->BaseUrl() + path;
        return Support::Await(loop, http.SendAsync(std::move(request))).StatusCode;
    };
    const std::string uid = std::to_string(player);
    // Builds a signed link: the token is the lower-case SHA-1 hex digest of id, user and key
    // joined with no separator. Passing another key or id gives a link that is well formed but
    // does not match the site's credential.
    auto query = [&](const std::string& id, const std::string& user, const std::string& key)
    {
        return "?id=" + id + "&uid=" + user + "&token=" +
               Platform::Crypto::Sha1Hex(id + user + key, Platform::Crypto::HexCase::Lower);
    };
    const std::string signedQuery = query(placement, uid, secret);
    struct Case
    {
        std::string method;
        std::string path;
        int status;
        int zuda;
    };
    // Balances build up from row to row, and the valid visit comes first because the offers depend
    // on it. The link cut to 20 characters has no token value: the part up to the user id takes
    // 15, and the 5 left cannot hold the 7 of &token=. A correctly signed link for an unknown
    // player gets 404 and not 403. Posting the same valid offer twice credits 40 each time, 80 in
    // total.
    const Case cases[] = {
        {"GET", "marketplace/" + signedQuery, 200, 0},
        {"GET", "marketplace/" + query(placement, uid, "another secret"), 403, 0},
        {"GET", "marketplace/" + query("ffffff", uid, secret), 403, 0},
        {"GET", "marketplace/" + query(placement, std::to_string(player + 1), secret).substr(0, 20), 403, 0},
        {"GET", "marketplace/?id=" + placement + "&uid=" + uid, 403, 0},
        {"POST", "marketplace/offer-done" + query(placement, uid, "another secret"), 403, 0},
        {"POST", "marketplace/offer-done" + query(placement, "999999", secret), 404, 0},
        {"GET", "marketplace/offer-done" + signedQuery, 404, 0},
        {"POST", "marketplace/offer-done" + signedQuery, 200, 40},
        {"POST", "marketplace/offer-done" + signedQuery, 200, 80},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.method + " " + c.path);
        EXPECT_EQ(send(c.method, c.path), c.status);
        EXPECT_EQ(State().Balance(Currency::ZUDA), c.zuda);
    }
    // Of the requests above only the first one counts as a visit. Refused links and posted offers
    // do not.
    EXPECT_EQ(server->Server().Marketplace().Visits(), 1);

    const int diamonds = State().Balance(Currency::Diamond);
    const DrapoEvents exchanged = Call(Ops::IServerZudaExchange::ZudaExchange.Info, std::nullopt);
    EXPECT_EQ(State().Balance(Currency::ZUDA), 0);
    EXPECT_EQ(State().Balance(Currency::Diamond), diamonds + 80);
    ASSERT_EQ(exchanged.BalanceUpdates->size(), 2u);
    for (const auto& update : *exchanged.BalanceUpdates)
        EXPECT_EQ(update.To, State().Balance(update.Currency));
    // The whole balance was taken by the first exchange, so nothing is left to change.
    EXPECT_TRUE(Call(Ops::IServerZudaExchange::ZudaExchange.Info, std::nullopt).BalanceUpdates->empty());

    // Without its copy of the credential the site refuses every link.
    server->Server().Marketplace().SetCredential(std::nullopt);
    // The same link was accepted with 200 earlier, so the removed credential is what makes the
    // difference.
    EXPECT_EQ(send("GET", "marketplace/" + signedQuery), 403);
    // Reads the placement and the secret from a settings text and accepts a member it does not
    // need.
    EXPECT_EQ(DevServer::MarketplaceStandIn::ReadCredential(
                  R"({"Marketplace":{"PlacementId":"a1b2c3","Secret":")" + secret + R"(","SiteLink":"x"}})")
                  ->Secret,
              secret);
    // A settings text without the secret gives no credential at all, not one with an empty secret.
    EXPECT_FALSE(DevServer::MarketplaceStandIn::ReadCredential(R"({"Marketplace":{"PlacementId":"a1b2c3"}})"));
}

// The phone store's servers: a purchase is credited once, when it completes, and a consumed one
// is never listed or credited again; an unknown product or account is refused; a pending one
// waits for the store, and all of it outlives a restart.
TEST_F(EconomyTest, TheStoreCreditsEachPurchaseOnceAndKeepsItsPurchasesAcrossARestart)
{
    Platform::Net::HttpClient http;
    // Returns the status together with the parsed body. The parse is told not to throw, so a reply
    // that is not JSON becomes a discarded value and callers can still check the status.
    auto post = [&](const std::string& route, const std::string& body)
    {
        Platform::Net::HttpRequest request;
        request.Method = "POST";
        request.Url = server->BaseUrl() + "store/" + route;
        request.Body = body;
        request.Headers.Set("Content-Type", "application/json");
        const auto response = Support::Await(loop, http.SendAsync(std::move(request)));
        return std::make_pair(response.StatusCode, nlohmann::json::parse(response.Body, nullptr, false));
    };
    // A fragment without braces, so that requests can add further members after it.
    const std::string account = R"("accountId":")" + std::to_string(player) + "\"";
    // Lists the account's purchases that are not consumed yet, as product and state in one text.
    // The vector can then be compared as a whole, which also catches extra entries.
    auto unfinished = [&]
    {
        std::vector<std::string> states;
        const auto listed = post("purchases", "{" + account + "}").second;
        for (const auto& purchase : listed["purchases"])
            states.push_back(purchase["productId"].get<std::string>() + " " + purchase["purchaseState"].get<std::string>());
        return states;
    };
    const int diamonds = State().Balance(Currency::Diamond);

    const auto [status, bought] = post("purchase", "{" + account + R"(,"productId":"com.drapo.diamonds50"})");
    // Checked before the token is read, because a refused purchase has no token to go on with.
    ASSERT_EQ(status, 200);
    // Hides the fixture's sign-in token inside this test. It names the purchase and has nothing to
    // do with the hub connection.
    const std::string token = bought["purchaseToken"].get<std::string>();
    EXPECT_EQ(bought["purchaseState"], "purchased");
    EXPECT_EQ(State().Balance(Currency::Diamond), diamonds + 50) << "credited at once, from the store's table";
    EXPECT_EQ(unfinished(), std::vector<std::string>{"com.drapo.diamonds50 purchased"});
    const std::string consume = R"({"purchaseToken":")" + token + "\"}";
    EXPECT_EQ(post("consume", consume).first, 200);
    // A known purchase that cannot be consumed in its present state gives 409. A token the store
    // does not know gives 404, as checked further down.
    EXPECT_EQ(post("consume", consume).first, 409) << "consumed once";
    EXPECT_TRUE(unfinished().empty());
    // Returns how many pending purchases it completed, here none, since the purchase was completed
    // when it was made.
    EXPECT_EQ(server->Server().CompleteStorePurchases(), 0);
    EXPECT_EQ(State().Balance(Currency::Diamond), diamonds + 50) << "never credited again";

    struct Refused
    {
        std::string body;
        int status;
    };
    // Unknown products and accounts give 404, and input that cannot be read gives 400. The diamond
    // balance is checked after the loop for these and for the unknown token.
    for (const auto& refused : std::vector<Refused>{
             {"{" + account + R"(,"productId":"com.drapo.unknown"})", 404},
             {R"({"accountId":"999999","productId":"com.drapo.diamonds50"})", 404},
             {R"({"accountId":"x","productId":"com.drapo.diamonds50"})", 400},
             {"not json", 400}})
    {
        SCOPED_TRACE(refused.body);
        EXPECT_EQ(post("purchase", refused.body).first, refused.status);
    }
    EXPECT_EQ(post("consume", R"({"purchaseToken":"store.unknown"})").first, 404);
    EXPECT_EQ(State().Balance(Currency::Diamond), diamonds + 50);

    const auto pending = post("purchase", "{" + account + R"(,"productId":"com.drapo.diamonds100","pending":true})");
    ASSERT_EQ(pending.first, 200);
    EXPECT_EQ(pending.second["purchaseState"], "pending");
    // Holds the whole request body, not the bare token, because it is posted twice: refused now
    // and accepted after the store completes the purchase.
    const std::string pendingToken = R"({"purchaseToken":")" + pending.second["purchaseToken"].get<std::string>() + "\"}";
    EXPECT_EQ(post("consume", pendingToken).first, 409) << "a pending purchase cannot be consumed";
    EXPECT_EQ(State().Balance(Currency::Diamond), diamonds + 50) << "nothing until the store completes it";

    // No new hub connection is needed here, because the calls below go over HTTP, with the address
    // read anew each time, and State reads the ledger directly.
    server->Restart();
    EXPECT_EQ(unfinished(), std::vector<std::string>{"com.drapo.diamonds100 pending"}) << "kept across the restart";
    EXPECT_EQ(server->Server().CompleteStorePurchases(), 1);
    // The second run finds nothing pending, so the 100 diamonds are added once: 50 + 100 = 150
    // above the start.
    EXPECT_EQ(server->Server().CompleteStorePurchases(), 0);
    EXPECT_EQ(State().Balance(Currency::Diamond), diamonds + 150) << "credited once";
    EXPECT_EQ(unfinished(), std::vector<std::string>{"com.drapo.diamonds100 purchased"});
    EXPECT_EQ(post("consume", pendingToken).first, 200);

    // Fetched after the restart, so that the switches act on the store of the server now running.
    auto& store = server->Server().Store();
    store.SetNeverCredit(true);
    // The purchase itself still succeeds with 200. Just the credit is held back.
    EXPECT_EQ(post("purchase", "{" + account + R"(,"productId":"com.drapo.diamonds50"})").first, 200);
    EXPECT_EQ(State().Balance(Currency::Diamond), diamonds + 150) << "the switch credits nothing";
    store.SetFailing(true);
    // With the failing switch on, the store answers 500 to a request that carries nothing wrong by
    // itself.
    EXPECT_EQ(post("connect", "{}").first, 500);
}

// Asks for a look made of one owned and one missing clothes item plus an owned hair. The player
// must be charged for the missing item alone.
TEST_F(EconomyTest, ALookBuysOnlyWhatThePlayerLacks)
{
    const auto before = State();
    const auto& item = UnownedClothes(Currency::Coin);
    const std::string look = R"({"ClothesIds":[)" + std::to_string(before.Clothes[0].ClothesId) + "," +
                             std::to_string(item.Id) + R"(],"HairId":)" + std::to_string(before.Hair.front()) + "}";
    const DrapoEvents events = Call(Ops::IServerCloset::OwnDressup.Info, look);
    EXPECT_EQ(events.AddedClothesIds, std::vector<int>{item.Id});
    EXPECT_FALSE(events.AddedHairIds) << "owned already: neither bought nor charged";
    EXPECT_EQ(State().Balance(Currency::Coin), before.Balance(Currency::Coin) - item.Price);
    EXPECT_FALSE(Refusal(Ops::IServerCloset::OwnDressup.Info, "{}").empty()) << "nothing to buy";
}

} // namespace

// The season pass's data: the calendar month running on the server clock, in the start-up reply
// and from its own read, with the numbers the players' records carry.
TEST_F(EconomyTest, TheSeasonRunningOnTheServerClockComesWithThePlayersNumbers)
{
    // Taken from the server and not from the test machine's clock, because the server picks the
    // season by its own time.
    const Platform::DateTimeOffset now = server->Server().Clock().UtcNow();
    const auto start = StartUp();
    ASSERT_FALSE(start.StarPassData.IsNull());
    ASSERT_TRUE(start.StarPassData->Seasons && start.StarPassData->Seasons->size() == 1u);
    const auto& season = start.StarPassData->Seasons->front();
    // The id is made from the year and month in universal time: March 2026 gives 2026 * 100 + 3 =
    // 202603.
    EXPECT_EQ(season.Id, now.ToUniversalTime().Year() * 100 + now.ToUniversalTime().Month());
    // The start belongs to the season and the end does not, so the moment one season ends can be
    // the start of the next.
    EXPECT_LE(season.From, now);
    EXPECT_LT(now, season.To);
    EXPECT_FALSE(season.Name.IsNull());
    // Claimed stars start as the number 0, while the two fields below stay unset until there is
    // something to report.
    EXPECT_EQ(season.ClaimedUserStars, 0.0);
    EXPECT_FALSE(season.SubmittedLooks) << "nothing counted yet";
    EXPECT_FALSE(season.AverageStars) << "no result yet";

    // Sets, in this order, the claimed stars, the submitted looks and the average stars. The
    // separate read has to return them under the same season id as the start-up reply.
    server->Server().StartUp().SetSeasonNumbers({3.7, 5, 4.25});
    const auto read = Json::Deserialize<Rewards::Responses::StarPassDataModel>(
        Support::Await(loop, hub->InvokeAsync("GetStarPassSeasonsData", std::nullopt)).value());
    ASSERT_TRUE(read.Seasons && read.Seasons->size() == 1u);
    EXPECT_EQ(read.Seasons->front().Id, season.Id);
    EXPECT_EQ(read.Seasons->front().ClaimedUserStars, 3.7);
    EXPECT_EQ(read.Seasons->front().SubmittedLooks, 5);
    EXPECT_EQ(read.Seasons->front().AverageStars, 4.25);
}

namespace
{

// Builds a claim for one streak reward, with no correlation identifier in it.
std::string StreakClaim(int id)
{
    return R"({"UserChallengeStreakId":)" + std::to_string(id) + "}";
}

// Records submissions straight in the streak store at chosen times, so the rules about time are
// tested without waiting, and claims the rewards over the hub as a player would.
TEST_F(EconomyTest, SubmissionsMoveTheStreakAndEachStreakRewardPaysOnce)
{
    auto start = StartUp();
    ASSERT_FALSE(start.StreaksRewards.IsNull());
    EXPECT_EQ(start.StreaksRewards.Get().size(), 4u);
    ASSERT_FALSE(start.UserStreak.IsNull());
    EXPECT_FALSE(start.UserStreak.Get().CurrentStreak) << "no submission yet";

    // Asks the server for the store on each use. The restart below comes between two uses, and a
    // reference taken before it could point to the old server's store.
    const auto streaks = [this]() -> DevServer::StreakStore& { return server->Server().Streaks(); };
    // A fixed start with a zero offset. The later times are hours added to it, so the results do
    // not depend on the day the test is run.
    const Platform::DateTimeOffset monday(2026, 12, 28, 9, 0, 0, Platform::TimeSpan());
    const auto first = streaks().RecordSubmission(player, *catalogue, monday);
    EXPECT_EQ(first.UserStreak.CurrentStreak->StreakLevel, 1);
    EXPECT_FALSE(first.StreakRewardIdToClaim) << "level 1 has no reward";
    // Submitted 47 hours after the first, which still continues the streak and raises its level.
    const auto second = streaks().RecordSubmission(player, *catalogue, monday + Platform::TimeSpan::FromHours(47));
    EXPECT_EQ(second.UserStreak.CurrentStreak->StreakLevel, 2);
    // The streak breaks 48 hours after its latest submission: 47 + 48 = 95 hours after the start.
    EXPECT_EQ(second.UserStreak.CurrentStreak->WillBeBrokenAt, monday + Platform::TimeSpan::FromHours(95));
    ASSERT_TRUE(second.StreakRewardIdToClaim);

    // Kept across a restart; the claim pays the level's 50 coins once.
    server->Restart();
    // The restart ended the old connection. The claim must be made as the same player, so the
    // stored token is used again.
    Connect(token);
    start = StartUp();
    EXPECT_EQ(start.UserStreak.Get().CurrentStreak, second.UserStreak.CurrentStreak);
    const int coins = State().Balance(Currency::Coin);
    const DrapoEvents claim = Call(Ops::IServerRewards::ClaimStreakReward.Info, StreakClaim(*second.StreakRewardIdToClaim));
    ASSERT_EQ(claim.BalanceUpdates->size(), 1u);
    EXPECT_EQ((*claim.BalanceUpdates)[0].To, coins + 50);
    // A repeated streak claim is accepted and gets the first reply again even without a
    // correlation identifier, unlike a repeated claim of level rewards, which is refused.
    const DrapoEvents again = Call(Ops::IServerRewards::ClaimStreakReward.Info, StreakClaim(*second.StreakRewardIdToClaim));
    ASSERT_EQ(again.BalanceUpdates->size(), 1u);
    EXPECT_EQ((*again.BalanceUpdates)[0].To, coins + 50) << "the first reply again";
    EXPECT_EQ(State().Balance(Currency::Coin), coins + 50) << "paid once";
    EXPECT_FALSE(Refusal(Ops::IServerRewards::ClaimStreakReward.Info, StreakClaim(999999)).empty());

    // Past the break moment a new streak starts; the broken one becomes the previous.
    const auto late = streaks().RecordSubmission(player, *catalogue, monday + Platform::TimeSpan::FromHours(95));
    // The submission comes exactly at the 95-hour break moment and starts again at level 1, so
    // that moment no longer belongs to the old streak.
    EXPECT_EQ(late.UserStreak.CurrentStreak->StreakLevel, 1);
    ASSERT_TRUE(late.UserStreak.PreviousStreak);
    EXPECT_EQ(late.UserStreak.PreviousStreak->StreakLevel, 2);

    // Another player cannot claim this player's reward.
    const int owner = player;
    // One hour after the new streak began is enough to reach level 2, so the level rises with the
    // submission and does not wait for a full day.
    const auto owners = streaks().RecordSubmission(owner, *catalogue, monday + Platform::TimeSpan::FromHours(96));
    ASSERT_EQ(owners.UserStreak.CurrentStreak->StreakLevel, 2);
    ASSERT_TRUE(owners.StreakRewardIdToClaim);
    // Replaces the connection, the token and the player id with those of a new account. The
    // owner's id was saved above for this reason.
    SignIn();
    // If both ids were the same, the refusal below would prove nothing about ownership.
    ASSERT_NE(player, owner);
    EXPECT_FALSE(Refusal(Ops::IServerRewards::ClaimStreakReward.Info, StreakClaim(*owners.StreakRewardIdToClaim)).empty());
}

} // namespace
