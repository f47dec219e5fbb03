#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Client/IApplicationReboot.h"
#include "Framework/Core/Commands/AsyncCommand.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::WebErrorHandler
{

// The way out of the offline popup: tracks "web_error_retry_click", then reboots the application
// (which also cancels the running server calls). Run through the command executor.
class TrackBuildUpdatingRetryCommand final : public ::Framework::Core::Commands::AsyncCommand<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Client::Dependencies::IApplicationReboot>,
                                             std::shared_ptr<Api::Analytics::IGameEventsService>>;

    TrackBuildUpdatingRetryCommand(std::shared_ptr<Client::Dependencies::IApplicationReboot> application,
                                   std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService)
        : _application(std::move(application)), _gameEventsService(std::move(gameEventsService))
    {
    }

protected:
    Platform::Task<> ExecuteInternal() override;

private:
    std::shared_ptr<Client::Dependencies::IApplicationReboot> _application;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
};

} // namespace Drapo::ApplicationLayer::WebErrorHandler
