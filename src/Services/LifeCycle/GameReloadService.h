#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Client/IApplicationReboot.h"
#include "Api/LifeCycle/IGameReloadService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <optional>

namespace Drapo::ApplicationLayer::LifeCycle
{

// Reboots the game when the focus comes back 30 minutes or more (by the server's clock) after the
// focus change before it; the reboot is started, not waited for. The first change that reaches
// the service only records its date. One instance for the run, so the date survives reboots.
class GameReloadService final : public Api::LifeCycle::IGameReloadService
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Client::Dependencies::IApplicationReboot>,
                                             std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync>,
                                             std::shared_ptr<Api::Analytics::IGameEventsService>>;

    static Platform::TimeSpan ReloadTime() { return Platform::TimeSpan::FromMinutes(30); }

    GameReloadService(std::shared_ptr<Client::Dependencies::IApplicationReboot> application,
                      std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                      std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService);

    void OnFocusChanged(bool focus) override;

private:
    static Platform::Task<> Reload(std::shared_ptr<Client::Dependencies::IApplicationReboot> application,
                                   std::shared_ptr<Api::Analytics::IGameEventsService> events);

    std::shared_ptr<Client::Dependencies::IApplicationReboot> _application;
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
    std::optional<Platform::DateTime> _unfocusDate;
};

} // namespace Drapo::ApplicationLayer::LifeCycle
