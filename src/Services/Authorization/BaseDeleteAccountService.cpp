#include "Services/Authorization/BaseDeleteAccountService.h"

#include "Platform/DI/DiContainer.h"
#include "Services/Commands/ClearCachedInfoOnUserChangeCommand.h"

#include <exception>
#include <utility>

namespace Drapo::ApplicationLayer::Authorization
{

BaseDeleteAccountService::BaseDeleteAccountService(
    std::shared_ptr<Client::Dependencies::IApplicationReboot> application, std::shared_ptr<Platform::ILogger> logger,
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor)
    : _application(std::move(application)), _logger(std::move(logger)), _commandExecutor(std::move(commandExecutor))
{
}

Platform::Task<> BaseDeleteAccountService::ReloadGame()
{
    ClearCachedInfo();
    // NOTE: nothing of this object is used past this point: the reboot tears the game down, and
    // this service with it, while the caller still awaits.
    auto application = _application;
    co_await application->RebootAsync();
}

void BaseDeleteAccountService::ClearCachedInfo()
{
    auto logger = _logger;
    const auto logFailure = [logger](const std::exception_ptr& failure) { logger->LogException(failure); };
    try
    {
        // A synchronous command: it has finished, or failed, when `Execute` returns.
        auto run = _commandExecutor->Execute<Commands::ClearCachedInfoOnUserChangeCommand>().Subscribe(
            [](const Platform::Unit&) {}, logFailure);
        run.Dispose();
    }
    catch (...)
    {
        logFailure(std::current_exception());
    }
}

void AuthorizationInstaller::InstallBindings()
{
    Container().Bind<IDeleteAccountService>().To<BaseDeleteAccountService>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::Authorization
