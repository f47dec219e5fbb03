#pragma once

// What the client library needs of the application in the client benchmarks: the tests' shared
// locator fake with the internet always reachable, the discarding logger provider and the
// application's 32 KiB upload chunks, nothing of the screens and dialogs, and no call log (the
// benchmarks ask it millions of times).

#include "Drapo/Client/HubrixClient.h"
#include "Framework/Logger/NullLoggerProvider.h"
#include "Support/Fakes/Client/FakeSharedServiceLocator.h"

#include <memory>

namespace Drapo::Client::Bench
{

// The internet, always reachable, without a call log.
inline std::shared_ptr<Support::Fakes::FakeInternetReachability> Reachable()
{
    auto network = std::make_shared<Support::Fakes::FakeInternetReachability>();
    network->calls.Stop();
    return network;
}

inline std::shared_ptr<Support::Fakes::FakeSharedServiceLocator> Locator()
{
    auto locator = Support::Fakes::FakeSharedServiceLocator::ForHubClients(Reachable());
    locator->loggerProvider = std::make_shared<Framework::Logger::NullLoggerProvider>();
    locator->calls.Stop();
    return locator;
}

} // namespace Drapo::Client::Bench
