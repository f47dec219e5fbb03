#pragma once

#include <memory>

#include "CatalogueFixtures.h"
#include "FaultSwitches.h"
#include "FixtureTable.h"
#include "PictureSwitches.h"
#include "HubMethodTable.h"
#include "RemoteConfigDocument.h"
#include "RestRouteTable.h"
#include "Server.h"

namespace Platform::Net
{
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
    FixtureTable fixtures;
    RemoteConfigDocument remoteConfig;
    FaultSwitches faults;
    PictureSwitches pictures;
    std::shared_ptr<const CatalogueFixtures> catalogue;
    std::shared_ptr<Platform::Net::InputBudget> unfinishedInput;
    // Set while the server runs; connections live on it and end with it.
    Platform::Net::NetworkThread* thread = nullptr;
};

constexpr const char* LogTag = "DevServer";

} // namespace DevServer
