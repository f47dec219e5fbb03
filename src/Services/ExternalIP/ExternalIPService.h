#pragma once

#include "Api/Client/IServerConnection.h"
#include "Api/ExternalIP/IExternalIPService.h"
#include "Api/Server/INetwork.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::ExternalIP
{

// The external address as the game server reports it: fetched at boot, then refreshed in the
// background by a read when it is older than 30 s (and the connection is open). The age is
// measured on the frame driver's real-time clock from the boot fetch or the start of the last
// background fetch; a failed background fetch is dropped and the address keeps its value. Main
// thread only.
class ExternalIPService final : public Api::ExternalIP::IExternalIPService
{
public:
    static constexpr const char* Tag = "ExternalIPService";
    static Platform::TimeSpan TimeToExpired() { return Platform::TimeSpan::FromSeconds(30); }

    using Inject = Platform::DI::Constructor<std::shared_ptr<Shared::INetwork>, std::shared_ptr<Client::IServerConnection>,
                                             std::shared_ptr<Platform::ILogger>>;
    ExternalIPService(std::shared_ptr<Shared::INetwork> network, std::shared_ptr<Client::IServerConnection> connection,
                      std::shared_ptr<Platform::ILogger> logger);

    std::optional<std::string> GetExternalIPAddress() override;
    Platform::Task<> Fetch() override;

    // What a fetch leaves behind: the address and the stopwatch of its age. A fetch holds it, so
    // it may outlive the service.
    struct State
    {
        std::optional<std::string> address;
        bool stopwatchRunning = false;
        Platform::TimeSpan stopwatchStart;
    };

private:
    bool NeedToRefreshIP() const;
    void FetchIPInBackground();
    Platform::TimeSpan Elapsed() const;

    std::shared_ptr<Shared::INetwork> _network;
    std::shared_ptr<Client::IServerConnection> _connection;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Drapo::ApplicationLayer::ExternalIP
