/*
 * Decides whether the current connection already serves a given route, so that a caller can avoid
 * reopening it. With the hub transport the hub client's own address is compared, otherwise the
 * connection's base address. An address that is missing or does not parse gives false.
 */
#include "Services/Boot/ServerConnectionRoute.h"

#include "Drapo/Client/HubrixClient.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/Url.h"

namespace Drapo::ApplicationLayer::Boot
{
namespace
{

bool SameAddress(const Platform::Net::Url& left, const Platform::Net::Url& right)
{
    return left.Scheme() == right.Scheme() && left.Host() == right.Host() && left.Port() == right.Port() &&
           left.Path() == right.Path();
}

} // namespace

ServerConnectionRoute::ServerConnectionRoute(std::shared_ptr<Client::HubrixClient> hubClient,
                                             std::shared_ptr<Client::IServerConnection> connection,
                                             std::shared_ptr<API::ApiProvider::IApiProviderService> settings)
    : _hubClient(std::move(hubClient)), _connection(std::move(connection)), _settings(std::move(settings))
{
}

bool ServerConnectionRoute::IsOpenedAt(const std::string& route) const
{
    auto parsed = Platform::Net::Url::TryParse(route);
    if (!parsed)
        return false;
    const auto& transport = _settings->GetSettings().Connection();
    if (transport && *transport == HubConnection)
    {
        const auto& opened = _hubClient->Url();
        return opened && SameAddress(*opened, _hubClient->HubUrlOf(*parsed));
    }
    std::string opened;
    try
    {
        opened = _connection->BaseUrl();
    }
    catch (const Platform::InvalidOperationException&)
    {
        // Without a base address there is no opened route to match.
        return false;
    }
    auto kept = Platform::Net::Url::TryParse(opened);
    // Here only the root counts: a route with the path /game is reduced to / and matches a
    // connection kept at the root of the same scheme, host and port.
    auto authority = parsed->Resolve("/");
    return kept && authority && SameAddress(*kept, *authority);
}

} // namespace Drapo::ApplicationLayer::Boot
