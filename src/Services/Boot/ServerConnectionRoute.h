#pragma once

#include "Api/ApiProvider/IApiProviderService.h"
#include "Api/Client/IServerConnection.h"
#include "Platform/DI/Injection.h"
#include "Services/Boot/IServerConnectionRoute.h"

#include <memory>

namespace Drapo::Client
{
class HubrixClient;
}

namespace Drapo::ApplicationLayer::Boot
{

// The route check against the transport the endpoint settings name. The hub keeps the hub address
// it made from the route (its `Url`, what a reconnection opens), so a route counts as the same
// when its hub address equals that one. The REST transport keeps only the scheme, host and port
// (its `BaseUrl`), which is all it can be compared by. An unreadable route, or a transport not
// yet opened, is never the same.
class ServerConnectionRoute final : public IServerConnectionRoute
{
public:
    static constexpr const char* HubConnection = "Hubrix";

    using Inject = Platform::DI::Constructor<std::shared_ptr<Client::HubrixClient>, std::shared_ptr<Client::IServerConnection>,
                                             std::shared_ptr<API::ApiProvider::IApiProviderService>>;
    ServerConnectionRoute(std::shared_ptr<Client::HubrixClient> hubClient,
                          std::shared_ptr<Client::IServerConnection> connection,
                          std::shared_ptr<API::ApiProvider::IApiProviderService> settings);

    bool IsOpenedAt(const std::string& route) const override;

private:
    std::shared_ptr<Client::HubrixClient> _hubClient;
    std::shared_ptr<Client::IServerConnection> _connection;
    std::shared_ptr<API::ApiProvider::IApiProviderService> _settings;
};

} // namespace Drapo::ApplicationLayer::Boot
