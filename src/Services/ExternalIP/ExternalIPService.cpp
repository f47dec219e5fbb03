/*
 * Fetches the external address from the server, keeps it in a shared state and refreshes it when
 * reads find it too old. Fetch is the awaited route and reports failure through its task;
 * GetExternalIPAddress answers at once from the state and may start a fetch behind it. Both routes
 * end in FetchAndCache, and the stopwatch in the state decides when the next refresh is due. The
 * coroutines take shared pointers rather than the service, so they can finish after it is gone.
 */
#include "Services/ExternalIP/ExternalIPService.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Tasks/FrameDriver.h"

#include <exception>

namespace Drapo::ApplicationLayer::ExternalIP
{
namespace
{

// Without a frame driver each reading is the same default span, so the measured age stays zero and
// the address does not expire.
Platform::TimeSpan RealTime()
{
    auto* driver = Platform::FrameDriver::Current();
    return driver ? driver->RealtimeSinceStartup() : Platform::TimeSpan();
}

// The parameters are taken by value so that the coroutine frame owns them across the wait;
// references could dangle there.
Platform::Task<> FetchAndCache(std::shared_ptr<Shared::INetwork> network, std::shared_ptr<Platform::ILogger> logger,
                               std::shared_ptr<ExternalIPService::State> state)
{
    Framework::Logger::LoggerExtensions::FallbackIfNull(logger.get())
        .Log(ExternalIPService::Tag, "Get network information from server for update ip address");
    auto reply = co_await network->GetNetworkInformation();
    // Reached only after a reply. When the request throws, the former address stays.
    state->address = reply.IpAddress;
}

// Whether the connection was ever opened: its base address is set by the first `Connect` and
// kept, and asking for it before that fails.
bool WasOpened(Client::IServerConnection& connection)
{
    try
    {
        (void)connection.BaseUrl();
        return true;
    }
    catch (const Platform::InvalidOperationException&)
    {
        return false;
    }
}

void RestartStopwatch(ExternalIPService::State& state)
{
    // Flag and start are set together, as Elapsed trusts the start only while the flag is on.
    state.stopwatchRunning = true;
    state.stopwatchStart = RealTime();
}

// The boot's fetch; the stopwatch starts with the first address.
Platform::Task<> FetchAndStart(std::shared_ptr<Shared::INetwork> network, std::shared_ptr<Platform::ILogger> logger,
                               std::shared_ptr<ExternalIPService::State> state)
{
    // The state is copied, not moved, because it is needed again after the wait.
    co_await FetchAndCache(std::move(network), std::move(logger), state);
    // An early read may have started the stopwatch already; its start is then kept.
    if (!state->stopwatchRunning)
        RestartStopwatch(*state);
}

// A fetch nobody waits for: its failure is dropped.
Platform::Task<> FetchQuietly(std::shared_ptr<Shared::INetwork> network, std::shared_ptr<Platform::ILogger> logger,
                              std::shared_ptr<ExternalIPService::State> state)
{
    try
    {
        // Awaited inside the try so that a failure after suspension is caught here too.
        co_await FetchAndCache(std::move(network), std::move(logger), std::move(state));
    }
    catch (...)
    {
    }
}

} // namespace

ExternalIPService::ExternalIPService(std::shared_ptr<Shared::INetwork> network,
                                     std::shared_ptr<Client::IServerConnection> connection,
                                     std::shared_ptr<Platform::ILogger> logger)
    : _network(std::move(network)), _connection(std::move(connection)), _logger(std::move(logger))
{
}

Platform::Task<> ExternalIPService::Fetch()
{
    // Not a coroutine itself: both failures come back as failed tasks, so a caller meets them when
    // it awaits, as it does a failed request. The exception type tells a lost connection from one
    // never opened.
    if (!_connection->Connected())
    {
        auto& logger = Framework::Logger::LoggerExtensions::FallbackIfNull(_logger.get());
        // A connection that was opened and is gone now is a lost server, which the boot's
        // offline path handles like any other; only a connection never opened is a fault of
        // the boot's order.
        if (WasOpened(*_connection))
        {
            logger.LogWarning(Tag, "The connection to the server is lost; the external address cannot be fetched.");
            return Platform::Task<>::FromException(std::make_exception_ptr(
                Platform::Net::NetworkException(Platform::Net::NetworkError::ConnectionLost,
                                                "The connection to the server was lost before the external "
                                                "address could be fetched.")));
        }
        logger.LogError(Tag, "Method called when there is no connection to the server yet.");
        return Platform::Task<>::FromException(std::make_exception_ptr(Platform::InvalidOperationException(
            "ExternalIPService: Check the correct sequence of calling methods in bootstrap, opening a connection to "
            "the server must go before calling this method")));
    }
    return FetchAndStart(_network, _logger, _state);
}

std::optional<std::string> ExternalIPService::GetExternalIPAddress()
{
    // Copied before a fetch is started, so the caller gets the value known on entry; a refreshed
    // address shows at a later read.
    std::optional<std::string> address = _state->address;
    if (!address)
    {
        Framework::Logger::LoggerExtensions::FallbackIfNull(_logger.get())
            .LogWarning(Tag, "It looks like the request was earlier than the fetch, you need to check the logic in "
                             "bootstrap and here");
        FetchIPInBackground();
    }
    // After the branch above, the stopwatch has just been restarted, so this test does not start a
    // second fetch.
    if (NeedToRefreshIP())
        FetchIPInBackground();
    return address;
}

bool ExternalIPService::NeedToRefreshIP() const
{
    // While disconnected, an old address is still returned and no refresh is tried.
    if (!_connection->Connected())
        return false;
    // Strictly greater: at exactly 30 s the address still counts as fresh.
    return Elapsed() > TimeToExpired();
}

void ExternalIPService::FetchIPInBackground()
{
    FetchQuietly(_network, _logger, _state).Forget();
    // Restarted at the start of the fetch, not at its reply, so reads during the wait do not pile
    // up requests. If a fetch begun at 100 s fails at 102 s, a read refreshes again only after 130
    // s.
    RestartStopwatch(*_state);
}

Platform::TimeSpan ExternalIPService::Elapsed() const
{
    return _state->stopwatchRunning ? RealTime() - _state->stopwatchStart : Platform::TimeSpan();
}

} // namespace Drapo::ApplicationLayer::ExternalIP
