#pragma once

#include <memory>

#include <atomic>
#include <cstdint>

#include "AccountStore.h"
#include "AnalyticsOperations.h"
#include "CatalogueFixtures.h"
#include "CatalogueState.h"
#include "ChallengeStore.h"
#include "FaultSwitches.h"
#include "FixtureTable.h"
#include "HubMethodTable.h"
#include "IdentityStandIns.h"
#include "IdentityTokens.h"
#include "LookImageUpload.h"
#include "LookStore.h"
#include "OperationTable.h"
#include "PlayerLedger.h"
#include "VotingStore.h"
#include "PictureSwitches.h"
#include "AdNetworkStandIn.h"
#include "MarketplaceStandIn.h"
#include "PartnerStandIn.h"
#include "PubSubStandIn.h"
#include "RemoteConfigDocument.h"
#include "RequestLog.h"
#include "RestRouteTable.h"
#include "Server.h"
#include "ServerClock.h"
#include "ServerKey.h"
#include "SheetSwitches.h"
#include "StartUpOperations.h"
#include "StoreStandIn.h"
#include "StreakStore.h"
#include "DailyGiftStore.h"

namespace Platform::Net
{
// Declared without its header because only a pointer to it is held here.
class NetworkThread;
}

namespace DevServer
{

// What every connection of one server shares.
struct ServerContext
{
    ServerOptions options;
    std::shared_ptr<Platform::ILogger> logger;
    HubMethodTable hubMethods;
    RestRouteTable routes;
    // Members are destroyed in reverse order of declaration, so this table outlives the stores
    // below it, to which its handlers keep references. No operation may be called once teardown
    // has begun.
    OperationTable operations;
    ServerClock clock;
    UploadSwitches uploads;
    FixtureTable fixtures;
    RemoteConfigDocument remoteConfig;
    FaultSwitches faults;
    PictureSwitches pictures;
    SheetSwitches sheets;
    StartUpSwitches startUp;
    PubSubStandIn pubSub;
    AdNetworkStandIn adNetwork;
    PartnerStandIn partners;
    MarketplaceStandIn marketplace;
    std::shared_ptr<CatalogueState> catalogue;
    std::unique_ptr<ServerKey> key;
    std::unique_ptr<AccountStore> accounts;
    std::unique_ptr<PlayerLedger> ledger;
    std::unique_ptr<StreakStore> streaks;
    std::unique_ptr<DailyGiftStore> dailyGifts;
    std::unique_ptr<ChallengeStore> challenges;
    std::unique_ptr<LookStore> looks;
    std::unique_ptr<VotingStore> voting;
    std::unique_ptr<StoreStandIn> store;
    std::unique_ptr<IdentityTokens> identities;
    IdentitySwitches identitySwitches;
    CollectedEvents analytics;
    std::shared_ptr<Platform::Net::InputBudget> unfinishedInput;
    // Null unless the options name a request log.
    std::unique_ptr<RequestLog> requestLog;
    // Set while the server runs; connections live on it and end with it.
    Platform::Net::NetworkThread* thread = nullptr;
    // The listening port, once started.
    std::atomic<uint16_t> port{0};
    bool secure = false;

    // One line of the request log, when there is one.
    void RecordRequest(const std::string& line) const
    {
        if (requestLog)
            requestLog->Write(line);
    }

    // "http://127.0.0.1:<port>/" (or https).
    std::string BaseUrl() const
    {
        // The slash at the end belongs to the result, so a relative path is appended without one.
        // Before a port is stored the text carries port 0.
        return std::string(secure ? "https" : "http") + "://127.0.0.1:" + std::to_string(port.load()) + "/";
    }
};

// A source file that declares its own LogTag in an unnamed namespace inside DevServer, as
// SqliteDatabase.cpp does, would make the name ambiguous by including this header too.
constexpr const char* LogTag = "DevServer";

} // namespace DevServer
