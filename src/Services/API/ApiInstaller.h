#pragma once

#include "Platform/DI/Installer.h"

#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::API
{

// Binds the start-up data service (IInitializationApiService, IInitializationData), then the
// server client, each as one instance for the container's lifetime, in this order: the endpoint
// settings (`IApiProviderService`, at the run's server address when one is given,
// else the local server), the REST request engine, the REST client, the reachability check, the
// chunk size, the hub client and the proxy; then every server contract, the connection contract
// and the reboot and quit listeners to that one proxy. `IServerDoomsday` is not bound: its one
// caller takes the proxy itself.
class ApiInstaller final : public Platform::DI::Installer
{
public:
    // The composition root hands over the run's server address by running an instance
    // (`container.Install(installer)`); `Install<ApiInstaller>()` binds the local server.
    explicit ApiInstaller(std::optional<std::string> serverAddress = std::nullopt)
        : _serverAddress(std::move(serverAddress))
    {
    }

protected:
    void InstallBindings() override;

private:
    std::optional<std::string> _serverAddress;
};

// Binds `NullUserAgentProvider` to its contracts, one instance.
class UserAgentInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

// The web-page handlers of this platform: none.
class WebPageHandlersInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override {}
};

} // namespace Drapo::ApplicationLayer::API
