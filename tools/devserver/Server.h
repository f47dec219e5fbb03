#pragma once

// The local game server: the hub protocol at "/hub" (and "/api/hub"), REST routes under
// "/api/" and the token endpoint "/connect/token", pictures at "/pictures/<name>" (the fixture table) and "/content/<name>[?size=WxH]"
// (a PNG generated from the name, for lists of many pictures), each of which a test can make
// slow, missing or corrupt (`Pictures()`), sheets at "/localization/<name>" from the
// generated fixture table ("default.txt", the server's own sheet, and "update-2.txt", a newer
// one), each of which a test can make missing, failing, an HTML page or held (`Sheets()`), the
// remote-configuration document at "/remote-config" (starting from the client's fallback values,
// its "localization_version" naming the server's own sheet at version 1 unless a test set another
// before the start; its fetches can be held, failed and counted), redirects
// ("/redirect?to=<percent-encoded address>" answers 302 to that address, "/redirect/loop" to
// itself), and a raw WebSocket echo at "/echo" (for the transport tests and benchmarks). It
// listens on 127.0.0.1 only, on its own network thread; tests run one in their process, or
// launch `drapo-devserver` as a child.
//
// Every operation of the server contracts has an entry in the operation table
// (OperationTable.h), which answers it over the hub and over REST at its route; the operations
// served so far are the stateless ones, the catalogue, the accounts with their profiles, the
// device storage, the start-up replies, the economy, the challenge lists and the analytics
// events; the others answer that the local server does not serve them yet. Methods and routes are added to the tables before or after Start (the tables
// lock); a method runs on the server's thread. The players live in one database (AccountStore.h)
// in the data folder, or in memory without one; the sign-in stand-ins (IdentityStandIns.h) issue
// the credentials the account operations accept. The item catalogue is generated from the shared
// wire records (CatalogueFixtures.h).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "IdentityStandIns.h"
#include "IdentityTokens.h"
#include "Platform/Core/Logger.h"
#include "Platform/Net/InputBudget.h"
#include "Platform/Net/TlsSettings.h"

namespace DevServer
{

class HubMethodTable;
class RestRouteTable;
class FixtureTable;
class RemoteConfigDocument;
class FaultSwitches;
class PictureSwitches;
class SheetSwitches;
class StartUpSwitches;
class AdNetworkStandIn;
class PartnerStandIn;
class MarketplaceStandIn;
class StoreStandIn;
class StreakStore;
class DailyGiftStore;
class PubSubStandIn;
class OperationTable;
class ServerClock;
class UploadSwitches;
class AccountStore;
class CollectedEvents;
class PlayerLedger;
class ChallengeStore;
class LookStore;
struct CatalogueFixtures;
struct CatalogueSetChange;
struct ServerContext;

struct ServerOptions
{
    // 0 takes any free port.
    uint16_t Port = 0;
    // The folder that keeps the players (AccountStore.h) and the server's signing key, created
    // readable by its owner only when missing. Empty keeps everything in memory and writes
    // nothing.
    std::filesystem::path DataDir;
    // The clients the sign-in stand-ins issue credentials for.
    IdentityOptions Identity;
    // Serves https and wss instead of http and ws.
    std::optional<Platform::Net::TlsServerCredentials> Tls;
    // Scales the generated fixtures (count and size of pictures, rows of sheets): 1 is small,
    // benchmarks ask for more.
    int FixtureScale = 1;
    // Clothes items of the generated catalogue; benchmarks ask for 20 000.
    int CatalogueClothes = 200;
    // A Ping after this long without sending, on each hub connection.
    std::chrono::milliseconds KeepAliveInterval{15'000};
    // A hub connection that sent nothing for this long is dropped.
    std::chrono::milliseconds ClientTimeout{30'000};
    // The test methods ("Echo", "Fail", the fault switches, ...).
    bool TestMethods = true;
    // New accounts start with the tutorial's key steps saved (its submitted look and its end), as if
    // the tutorial had been played: a first boot takes the default lists to the home screen.
    bool TutorialDone = false;
    // What all connections together may hold of input still arriving or unfinished (requests,
    // WebSocket messages, hub records without their separator); a connection whose input would
    // pass it is dropped. Each connection alone is bounded at 64 MB.
    size_t UnfinishedInputBudget = 128 * 1024 * 1024;
    // Generated pictures kept for their next request, by count and by bytes.
    size_t MaxCachedPictures = 1024;
    size_t MaxCachedPictureBytes = 64 * 1024 * 1024;
    // Null: the default logger.
    std::shared_ptr<Platform::ILogger> Logger;
    // The values the remote-configuration document starts from: a JSON object of keys. Empty:
    // the client's packaged fallback file (assets/Configs/Android.FallbackConfig.json).
    std::filesystem::path RemoteConfigDefaults;
    // A file that every answered call is appended to (RequestLog.h); empty: none.
    std::filesystem::path RequestLogFile;
};

class Server
{
public:
    // Opens the players' database, in the data folder or in memory (IOException when it cannot).
    explicit Server(ServerOptions options = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Listens; throws NetworkException when it cannot.
    void Start();
    // Closes every connection and ends the server's thread.
    void Stop();
    uint16_t Port() const;
    // "http://127.0.0.1:<port>/" (or https).
    std::string BaseUrl() const;
    // "ws://127.0.0.1:<port>/hub" (or wss).
    std::string HubUrl() const;

    HubMethodTable& HubMethods();
    RestRouteTable& Routes();
    FixtureTable& Fixtures();
    RemoteConfigDocument& RemoteConfig();
    FaultSwitches& Faults();
    PictureSwitches& Pictures();
    // Faults and request counts of the sheets at "/localization/<name>".
    SheetSwitches& Sheets();
    // The analytics publishing service's stand-in (PubSubStandIn.h): its switches, service
    // accounts and the batches it accepted.
    PubSubStandIn& PubSub();
    // The ad network's callback stand-in (AdNetworkStandIn.h): its credit delay and counts.
    AdNetworkStandIn& AdNetwork();
    // The offer and survey partners' crediting stand-in (PartnerStandIn.h): its credit delay and
    // counts.
    PartnerStandIn& Partners();
    // The web offer marketplace's stand-in (MarketplaceStandIn.h): its copy of the credential, its
    // credit delay and its counts.
    MarketplaceStandIn& Marketplace();
    // Adds `amount` to the player's partner balance at once, as a partner's crediting would.
    void CreditPartner(int player, Drapo::Shared::Models::Balance::Currency currency, int amount);
    // The phone store's servers' stand-in (StoreStandIn.h): its products, purchases and switches.
    StoreStandIn& Store();
    // Completes the pending store purchases (or the one of `token`), crediting each once; the
    // number completed.
    int CompleteStorePurchases(const std::optional<std::string>& token = std::nullopt);
    // "127.0.0.1:<port>": the publishing service's endpoint (the client publishes to "https://"
    // + endpoint, so a test serves it over TLS).
    std::string PubSubEndpoint() const;
    // The stand-in's token endpoint, the `token_uri` of the credentials it takes.
    std::string PubSubTokenUrl() const;
    // Every operation of the server contracts, with its handler and its switches.
    OperationTable& Operations();
    ServerClock& Clock();
    // Faults of the look-image upload.
    UploadSwitches& Uploads();
    // The players, their tokens, identities, profiles and stored texts.
    AccountStore& Accounts();
    // The players' game state (balances, owned items, closet value, level, pending rewards), with
    // its test switches.
    PlayerLedger& Ledger();
    // The players' challenge streaks and streak rewards, with their test switch.
    StreakStore& Streaks();
    // The players' daily gift claims, with its test switch.
    DailyGiftStore& DailyGifts();
    // The challenges and the players' entries in them, with their test switch.
    ChallengeStore& Challenges();
    // The submitted looks and their pictures, with their test switch.
    LookStore& Looks();
    // Faults of the start-up replies (StartUpOperations.h).
    StartUpSwitches& StartUp();
    // The catalogue that the catalogue getters serve now.
    std::shared_ptr<const CatalogueFixtures> Catalogue() const;
    // Test switch: changes one dated set of the catalogue and dates it at the server clock's now
    // (CatalogueState.h); the getters and the start-up replies serve the change from then on.
    void ChangeCatalogue(const CatalogueSetChange& change);
    // The sign-in stand-ins' switches and Apple's recorded revocations.
    IdentitySwitches& Identity();
    // The analytics events each player sent ("CollectEvents").
    CollectedEvents& Analytics();
    // The budget for unfinished input, with what it holds now and held at most.
    const Platform::Net::InputBudget& UnfinishedInput() const;
    // The generated pictures kept now, and their bytes.
    std::pair<size_t, size_t> CachedPictures() const;

private:
    class Handler;
    friend class ServerRunner;
    std::shared_ptr<ServerContext> _context;
    std::unique_ptr<class ServerRunner> _runner;
};

} // namespace DevServer
