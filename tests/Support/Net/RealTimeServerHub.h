#pragma once

// Options of a hub client that runs on a test's virtual clock and talks to a server that runs in
// real time (the local server in process or as a child). The client's time-outs count virtual
// time, which the pump moves many times faster than the wall clock (a 16 ms frame per
// millisecond or so of real time), so a server slowed by a loaded machine for a few real seconds
// would look silent, or its handshake or answer late, and the test would fail for nothing. A test
// that checks none of those time-outs gives them room; the pump's real-time bound still ends a
// test whose server really hangs.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Net/HubConnection.h"

namespace Support
{

inline Platform::Net::HubConnectionOptions RealTimeServerHubOptions(
    std::string url, std::function<std::optional<std::string>()> accessTokenProvider = {})
{
    Platform::Net::HubConnectionOptions options;
    options.Url = std::move(url);
    if (accessTokenProvider)
        options.AccessTokenProvider = std::move(accessTokenProvider);
    options.HandshakeTimeout = Platform::TimeSpan::FromMinutes(10);
    options.ServerTimeout = Platform::TimeSpan::FromMinutes(10);
    options.InvocationTimeout = Platform::TimeSpan::FromMinutes(10);
    return options;
}

} // namespace Support
