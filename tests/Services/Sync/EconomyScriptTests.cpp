// The economy end to end against the local server, the same script over the hub and over REST:
// single purchases, a renewal, exchanges, a level's rewards claimed and the video credit
// exchanged, each answer applied with the sync command, after which the client's wallet equals
// the server's and every balance is its start plus the sum of the answers' deltas. A repeated
// correlation identifier applies once, an unaffordable purchase changes nothing on either side,
// and a restarted server on the same data folder answers the same state in its start-up reply.

#include "API/RestTestSupport.h"
#include "CatalogueFixtures.h"
#include "Drapo/Client/HubrixClient.h"
#include "Framework/Wallet/Wallet.h"
#include "PlayerLedger.h"
#include "Platform/Crypto/NewGuid.h"
#include "Platform/Text/Json.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Services/API/ApiSettings.h"
#include "Services/API/ClientProxy.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/Sync/SyncCommand.h"
#include "Services/User/SelectedChallengeService.h"
#include "Services/User/UserHairService.h"
#include "Services/User/UserMakeUpService.h"
#include "Services/User/UserStickersService.h"
#include "Services/User/UserTattoosService.h"
#include "Services/DressUp/UserClothesService.h"
#include "Cache/CatalogueTestSupport.h"
#include "Support/Economy/FakeCatalogue.h"
#include "Support/TempFolder.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServiceTests
{
namespace
{

using namespace Drapo::ApplicationLayer;
namespace Models = Drapo::Shared::Models;
using Models::Balance::Currency;
using Models::Events::DrapoEvents;

// Seed fills the wallet from an array in this same order, so a currency added or moved here must
// be added or moved there too. ExpectAgreement also walks this list, and a currency left out of it
// is not checked.
constexpr Currency AllCurrencies[] = {Currency::Diamond, Currency::Coin,       Currency::Key,        Currency::Tapjoy,
                                      Currency::IronSource, Currency::ZUDA, Currency::TapResearch};

// A profile reduced to plain numbers. It raises no events: the two subjects exist to give
// subscribers something to hold, and no method here pushes a value into them. What it does keep is
// the closet value, the level and the rewards that level changes bring.
class NullProfile final : public UserServices::IUserProfile
{
public:
    Platform::Rx::Observable<UserServices::ClosetValueChange> CurrentClosetValueChanged() const override
    {
        return _closet.AsObservable();
    }
    Platform::Rx::Observable<UserServices::LevelChange> LevelChanged() const override { return _level.AsObservable(); }
    int ClosetValue() const override { return closetValue; }
    int Level() const override { return level; }
    void AddClosetValue(int value) override { closetValue += value; }
    void SetClosetValue(int, int value, bool) override { closetValue = value; }
    // Called with a level change from an applied answer. The rewards are added to pending, not
    // replaced, so several level changes add up until the script claims them; nothing here empties
    // the list.
    void IncreaseLevel(const Models::Rewards::Responses::LevelUpdateEvent& e) override
    {
        level = e.To;
        for (const auto& reward : e.UserRewardModels.Get())
            pending.push_back(reward);
    }
    int closetValue = 0;
    int level = 1;
    std::vector<Models::Rewards::Responses::UserRewardModel> pending;

private:
    Platform::Rx::Subject<UserServices::ClosetValueChange> _closet;
    Platform::Rx::Subject<UserServices::LevelChange> _level;
};

// The client's side: both transports behind the proxy, and the holders the answers go into.
struct Client
{
    // Builds the chain from the bottom up: the provider knows the origin, the API service uses the
    // provider, the REST client uses the API service, and the proxy gets both transports. The
    // holders below have their own initializers and exist before this body runs.
    Client(std::shared_ptr<Platform::ILogger> logger,
           std::shared_ptr<Support::Fakes::FakeWebErrorHandle> errorHandle,
           std::shared_ptr<Support::Fakes::FakeInternetReachability> reachability, const std::string& origin,
           const std::string& connection)
    {
        provider = std::make_shared<API::ApiProvider::ApiProviderService>(origin, logger);
        api = std::make_shared<API::ApiService>(errorHandle, provider, logger, reachability);
        rest = std::make_shared<API::HttpClient>(api);
        hub = std::make_shared<Drapo::Client::HubrixClient>(
            Support::Fakes::FakeSharedServiceLocator::ForHubClients(reachability));
        proxy = std::make_shared<API::ClientProxy>(rest, hub, provider);
        // The connection name picks the transport behind the proxy. It is set before any call is
        // made, so the whole script runs over one transport.
        static_cast<API::ApiProvider::ApiSettings&>(provider->GetSettings()).SetConnection(connection);
    }

    // Applies an answer to the local holders with a new command each time. The subscription is
    // disposed of straight after it is made, and the caller compares balances next, so the changes
    // must be in place by the time Subscribe returns.
    void Sync(const DrapoEvents& events)
    {
        Sync::SyncCommand command(wallet, profile, hair, makeUps, clothes, notifier, catalogue, stickers, tattoos);
        auto done = command.Execute(std::make_shared<const DrapoEvents>(events)).Subscribe([](const Platform::Unit&) {});
        done.Dispose();
    }

    std::shared_ptr<API::ApiProvider::ApiProviderService> provider;
    std::shared_ptr<API::ApiService> api;
    std::shared_ptr<API::HttpClient> rest;
    std::shared_ptr<Drapo::Client::HubrixClient> hub;
    std::shared_ptr<API::ClientProxy> proxy;

    std::shared_ptr<Support::FakeCatalogue> catalogue = std::make_shared<Support::FakeCatalogue>();
    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    std::shared_ptr<NullProfile> profile = std::make_shared<NullProfile>();
    // Declared before the hair, tattoo and clothes services because their initializers pass it on;
    // moved below them, they would receive a null pointer. The profile above stands before the
    // hair service for the same reason.
    std::shared_ptr<UserServices::SelectedChallengeService> selected = std::make_shared<UserServices::SelectedChallengeService>();
    std::shared_ptr<UserServices::UserHairService> hair = std::make_shared<UserServices::UserHairService>(selected, profile);
    std::shared_ptr<UserServices::UserMakeUpService> makeUps = std::make_shared<UserServices::UserMakeUpService>();
    std::shared_ptr<UserServices::UserStickersService> stickers = std::make_shared<UserServices::UserStickersService>();
    std::shared_ptr<UserServices::UserTattoosService> tattoos = std::make_shared<UserServices::UserTattoosService>(selected);
    std::shared_ptr<Drapo::DressUpServices::UserClothesService> clothes =
        std::make_shared<Drapo::DressUpServices::UserClothesService>(selected, Support::Fakes::FakeTutorialService::Finished());
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier =
        std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
};

// Runs a local server and one client at a time against it. Three views of the wallet are kept side
// by side: the client's, the server's ledger, and a running sum of the deltas in the answers.
class EconomyScriptTest : public RestTest
{
protected:
    // The server starts in the body, after the members are built, because its options need the
    // path of the temporary folder.
    EconomyScriptTest() { server.emplace(Options()); }
    // The client goes first and two frames are pumped while the server still exists, so work
    // queued by the closing client can run out. The members then go in reverse order, the server
    // before the folder that holds its data.
    ~EconomyScriptTest() override
    {
        client.reset();
        Support::PumpFrames(loop, 2);
    }

    DevServer::ServerOptions Options()
    {
        DevServer::ServerOptions options;
        options.DataDir = folder.Path();
        return options;
    }
    // The server's base URL without its last character, as the client's provider takes it. Connect
    // passes the URL whole.
    std::string OwnOrigin() const
    {
        std::string base = server->BaseUrl();
        base.pop_back();
        return base;
    }
    // Replaces the client with one whose wallet and holders are empty. The origin is read on every
    // call, so a client opened after a restart gets the address the server has at that time. The
    // new client is built before the old one is destroyed.
    void Open(const std::string& connection)
    {
        if (client)
            Support::PumpFrames(loop, 2);
        client = std::make_unique<Client>(logger, errorHandle, reachability, OwnOrigin(), connection);
    }
    // The token goes in before the connection is opened, so the connection is made with it.
    // Without a token the client connects as nobody yet, which is enough to create an account.
    void Connect(const std::optional<std::string>& token)
    {
        Await(client->proxy->SetAccessToken(token));
        Await(client->proxy->Connect(server->BaseUrl()));
    }

    Models::Users::Responses::InitializationResponse StartUp()
    {
        return *Await(client->proxy->InitializeClient(Models::Users::Requests::InitializationRequest())).Value();
    }

    // The client's wallet from a start-up reply, and the catalogue records the script uses.
    void Seed(const Models::Users::Responses::InitializationResponse& reply)
    {
        // Start point for all later checks: the same amounts go into the client's wallet and into
        // expected. The two arrays are matched by index, so their order and length have to agree.
        const auto& balance = reply.Balance.Get();
        const int amounts[] = {balance.Diamonds, balance.Coins,      balance.Keys,       balance.Tapjoy,
                               balance.IronSource, balance.Zuda, balance.TapResearch};
        for (size_t i = 0; i < std::size(AllCurrencies); ++i)
        {
            client->wallet->Set(AllCurrencies[i], amounts[i]);
            expected[AllCurrencies[i]] = amounts[i];
        }
        // The records are taken from the running server's catalogue, not from the reply, and are
        // stored by id. The sync command is given this catalogue, and the script looks up the
        // items it buys in it.
        const auto catalogue = server->Server().Catalogue();
        for (const auto& item : catalogue->Clothes.Clothes.Get())
            client->catalogue->clothes[item.Id] = std::make_shared<const Models::Dressup::Bidirectional::ShortClothesModel>(item);
        for (const auto& group : catalogue->HairGroups.Items.Get())
            for (const auto& hair : group.HairModels.Get())
                client->catalogue->hairs[hair.Id] = std::make_shared<const Models::Dressup::Bidirectional::HairModel>(hair);
        for (const auto& sticker : catalogue->Stickers.Items.Get())
            client->catalogue->stickers[sticker.Id] = std::make_shared<const Models::Dressup::Bidirectional::StickerModel>(sticker);
        for (const auto& collection : catalogue->TattooCollections)
            for (const auto& tattoo : collection.Tattoos.Get())
                client->catalogue->tattoos[tattoo.Id] = std::make_shared<const Models::Dressup::Bidirectional::TattooModel>(tattoo);
    }

    // Reads the ledger directly in the server object, without going through either transport, so
    // it shows what was really stored. It needs player, which the script sets from the first
    // start-up reply.
    DevServer::LedgerState ServerState()
    {
        return server->Server().Ledger().Read(player, *server->Server().Catalogue(), Platform::DateTimeOffset::UnixEpoch());
    }

    // Applies an answer, adds its deltas, and checks the three views of the wallet agree.
    void Apply(const DrapoEvents& events, const std::string& step)
    {
        SCOPED_TRACE(step);
        client->Sync(events);
        for (const auto& update : events.BalanceUpdates.Get().value_or(std::vector<Models::Events::BalanceUpdateEvent>()))
            expected[update.Currency] += update.To - update.From;
        ExpectAgreement();
    }
    // Two comparisons per currency catch different faults. The first finds a client and server
    // that have drifted apart; the second finds a balance that moved on both sides without an
    // answer saying so.
    void ExpectAgreement()
    {
        const auto state = ServerState();
        for (Currency currency : AllCurrencies)
        {
            EXPECT_EQ(client->wallet->GetAmountOf(currency), state.Balance(currency))
                << "currency " << static_cast<int>(currency);
            EXPECT_EQ(client->wallet->GetAmountOf(currency), expected[currency])
                << "currency " << static_cast<int>(currency);
        }
    }

    // An unowned item of a kind, priced in a currency the player can pay for now.
    template <typename T> const T& Affordable(const std::vector<T>& items, const std::function<bool(int)>& owned)
    {
        for (const auto& item : items)
            if (!owned(item.Id) && item.Price > 0 && item.Price <= client->wallet->GetAmountOf(item.Currency))
                return item;
        throw std::runtime_error("nothing affordable");
    }

    void Script(const std::string& connection);

    Support::TempFolder folder;
    std::optional<Support::InProcessDevServer> server;
    std::unique_ptr<Client> client;
    // Start amounts plus the sum of all applied deltas. Seed sets it, Apply adds to it, and the
    // video credit step overwrites one entry by hand.
    std::map<Currency, int> expected;
    int player = 0;
};

// The steps depend on each other: every purchase spends from the balance the earlier ones left,
// and the closet value they build up brings the level whose rewards are claimed later. Moving a
// step can leave a later one without money or without a reward.
void EconomyScriptTest::Script(const std::string& connection)
{
    Open(connection);
    Connect(std::nullopt);
    Models::Account::Requests::CreateNewAccountRequest account;
    account.DeviceType = static_cast<Models::Users::Bidirectional::DeviceType>(3);
    account.DeviceTypes = static_cast<Models::Common::Bidirectional::DeviceTypes>(2);
    // The account is created over a connection without a token. Connecting again with the token it
    // returns makes the calls that follow belong to the new player.
    const std::string token = Await(client->proxy->CreateNewAccount(account)).AccessToken;
    Connect(token);
    const auto start = StartUp();
    // Has to be set before the first ExpectAgreement, since the ledger is read by this id.
    player = start.FullUserDetails->ProfileId();
    Seed(start);
    ExpectAgreement();
    const auto catalogue = server->Server().Catalogue();
    auto& closet = *client->proxy;
    auto ownsClothes = [&](int id)
    {
        // Takes a copy of the list, because each ServerState call returns a new object; begin and
        // end must come from the same one. Reading the state on every call keeps the answer right
        // after purchases.
        const auto owned = ServerState().Clothes;
        return std::any_of(owned.begin(), owned.end(), [id](const auto& c) { return c.ClothesId == id; });
    };

    // A clothes item and a hair colour.
    Models::Dressup::Requests::OwnClothesRequest ownClothes;
    ownClothes.ClothesId = Affordable(catalogue->Clothes.Clothes.Get(), ownsClothes).Id;
    Apply(Await(closet.OwnClothes(ownClothes)), "clothes");
    EXPECT_TRUE(client->clothes->ItemOwned(*client->catalogue->clothes[ownClothes.ClothesId]));
    // The catalogue nests hair models in groups, while Affordable wants one flat list. The copies
    // stay alive in this vector for as long as the returned reference is used.
    std::vector<Models::Dressup::Bidirectional::HairModel> hairs;
    for (const auto& group : catalogue->HairGroups.Items.Get())
        hairs.insert(hairs.end(), group.HairModels.Get().begin(), group.HairModels.Get().end());
    Models::Dressup::Requests::OwnHairRequest ownHair;
    ownHair.HairId = Affordable(hairs, [&](int id) { return client->hair->ItemOwned(*client->catalogue->hairs[id]); }).Id;
    Apply(Await(closet.OwnHair(ownHair)), "hair");

    // A sticker twice, the second time repeated with its correlation identifier: applied once.
    Models::Dressup::Requests::OwnStickerRequest ownSticker;
    // Looks for a sticker whose price fits twice, since two purchases follow. At a price of 30 the
    // wallet must hold 60; with less, the second purchase would be refused and the repeat would
    // prove nothing.
    for (const auto& sticker : catalogue->Stickers.Items.Get())
        if (sticker.Price > 0 && 2 * sticker.Price <= client->wallet->GetAmountOf(sticker.Currency))
        {
            ownSticker.StickerId = sticker.Id;
            break;
        }
    // An id still 0 means that no sticker passed the test above. The assertion leaves the script
    // here instead of sending a purchase for no item.
    ASSERT_NE(ownSticker.StickerId, 0);
    Apply(Await(closet.OwnSticker(ownSticker)), "sticker");
    // A new identifier makes the next call a second purchase and not a repeat of the first. It
    // then stays in the request for the third call, which is what marks that one as a repeat.
    ownSticker.CorrelationId = Platform::Crypto::NewGuid();
    const DrapoEvents second = Await(closet.OwnSticker(ownSticker));
    Apply(second, "sticker again");
    const DrapoEvents repeated = Await(closet.OwnSticker(ownSticker));
    // The repeat must return the same answer as the purchase it repeats, compared as JSON text. It
    // is deliberately not passed to Apply: its deltas would be counted twice while the server's
    // balance stayed where it was.
    EXPECT_EQ(Platform::Text::Json::Serialize(repeated), Platform::Text::Json::Serialize(second));
    // A second charge on the server would show here as a ledger balance below the client's. The
    // owned count of 2 stands for two purchases out of three calls.
    ExpectAgreement();
    EXPECT_EQ(client->stickers->TryGetOwnedCount(ownSticker.StickerId), 2);

    // A tattoo, then the renewal of the worn item.
    std::vector<Models::Dressup::Bidirectional::TattooModel> tattoos;
    for (const auto& collection : catalogue->TattooCollections)
        tattoos.insert(tattoos.end(), collection.Tattoos.Get().begin(), collection.Tattoos.Get().end());
    Models::Dressup::Requests::OwnTattooRequest ownTattoo;
    // The lambda answers false for every id, so the choice rests on the price alone. The request
    // takes a list, and one tattoo is enough here.
    ownTattoo.TattooIds = std::vector<int>{Affordable(tattoos, [](int) { return false; }).Id};
    Apply(Await(closet.OwnTattoos(ownTattoo)), "tattoo");
    Models::Balance::ExchangeRequest exchange;
    // Two entries travel in one request, so a single answer covers both and Apply adds up all the
    // updates it holds.
    exchange.ExchangeModels = std::vector<Models::Balance::ExchangeModel>{{1, 3}, {2, 1}};
    Apply(Await(closet.ExchangeCurrency(exchange)), "exchange");
    // Takes the worn item from the reply received at the start, before any purchase. The loop has
    // no break, so with several worn items the last one is used; 0 means none was found.
    int worn = 0;
    for (const auto& owned : start.OwnedClothesIds.Get())
        if (owned.IsWorn)
            worn = owned.ClothesId;
    ASSERT_NE(worn, 0);
    Models::Dressup::Requests::RenewClothesRequest renew;
    renew.ClothesIds = std::vector<int>{worn};
    Apply(Await(closet.RenewClothes(renew)), "renewal");
    // Index 1 relies on the order in which the ledger lists the clothes and on at least two being
    // owned, which the earlier clothes purchase helps to ensure.
    EXPECT_FALSE(ServerState().Clothes[1].IsWorn);

    // The purchases reached level 2: its rewards, claimed once.
    ASSERT_FALSE(client->profile->pending.empty()) << "closet value " << ServerState().ClosetValue;
    Models::Rewards::Requests::ClaimLevelRewardsRequest claim;
    for (const auto& reward : client->profile->pending)
        claim.LevelRewardIds.Edit().push_back(reward.Id);
    Apply(Await(closet.ClaimLevelRewards(claim)), "claim");
    // The server must hold no unclaimed reward after the claim. The same is checked again in the
    // start-up reply after the restart.
    EXPECT_TRUE(ServerState().PendingRewards.empty());

    // A rewarded-video credit, as the partner's refresh puts it in the wallet, exchanged.
    server->Server().Ledger().SetBalance(player, Currency::IronSource, 3, *catalogue, Platform::DateTimeOffset::UnixEpoch());
    client->wallet->Set(Currency::IronSource, 3);
    expected[Currency::IronSource] = 3;
    Apply(Await(closet.ExchangeIronSourceRewards()), "video credit");

    // Unaffordable: refused, nothing changes on either side.
    const int diamonds = client->wallet->GetAmountOf(Currency::Diamond);
    ownClothes = Models::Dressup::Requests::OwnClothesRequest(); // a new request, a new correlation
    // Picks an item that costs more diamonds than the wallet holds and isn't owned yet, so that
    // the price is the reason left for a refusal. The ownership test stands last because it reads
    // the server's state.
    for (const auto& item : catalogue->Clothes.Clothes.Get())
        if (item.Currency == Currency::Diamond && item.Price > diamonds && !ownsClothes(item.Id))
        {
            ownClothes.ClothesId = item.Id;
            break;
        }
    ASSERT_NE(ownClothes.ClothesId, 0);
    // The call has to fail, so there is no answer to apply. The check that follows compares both
    // sides with the sums from before the attempt, which shows that neither moved.
    EXPECT_NE(FailureOf(closet.OwnClothes(ownClothes)), nullptr) << "refused";
    ExpectAgreement();

    // The next start after a restart on the same folder.
    const auto before = ServerState();
    server->Restart();
    Open(connection);
    // The token from before the restart is used again, so this also shows that the account itself
    // outlived the server.
    Connect(token);
    const auto restarted = StartUp();
    // From here on the reply is compared with the saved state. The new client is neither seeded
    // nor synced, so its own wallet plays no part.
    EXPECT_EQ(restarted.Balance.Get().Diamonds, before.Balance(Currency::Diamond));
    EXPECT_EQ(restarted.Balance.Get().Coins, before.Balance(Currency::Coin));
    EXPECT_EQ(restarted.Balance.Get().Keys, before.Balance(Currency::Key));
    EXPECT_EQ(restarted.FullUserDetails->WardrobeCost, before.ClosetValue);
    EXPECT_EQ(restarted.FullUserDetails->Level, before.Level);
    // Guards the level comparison above: had the level never risen, two equal start values would
    // agree without showing that a level is kept.
    EXPECT_GE(before.Level, 2);
    EXPECT_EQ(restarted.OwnedClothesIds.Get().size(), before.Clothes.size());
    // Two purchases of the same sticker come back as one entry with a count of 2, not as two
    // entries.
    EXPECT_EQ(restarted.OwnedStickerIds.Get().size(), 1u);
    EXPECT_EQ(restarted.OwnedStickerIds.Get()[0].Count(), 2);
    EXPECT_TRUE(restarted.NonClaimedLevelRewards.Get().empty());
}

// Both tests run the same script and differ in the connection name alone. Each has its own
// fixture, and with it its own folder, server and account, so neither sees the other's purchases.
TEST_F(EconomyScriptTest, OnTheHub)
{
    Script("Hubrix");
}

TEST_F(EconomyScriptTest, OnRest)
{
    Script("Rest");
}

} // namespace
} // namespace ServiceTests
