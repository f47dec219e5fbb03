#pragma once

// Services/Authorization: what the client does about the signed-in account itself, as opposed to
// the social providers (Services/Authentication): the reload of the game after the account was
// deleted. Main thread only.

#include "Api/Authorization/IDeleteAccountService.h"
#include "Api/Client/IApplicationReboot.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/DI/Installer.h"

#include <memory>

namespace Drapo::ApplicationLayer::Authorization
{

// Clears the deleted player's cached data (ClearCachedInfoOnUserChangeCommand, through the
// command executor) and reboots. The clean-up runs to its end inside `ReloadGame`, before the
// reboot starts; a failure of it is logged as an exception and the reboot goes ahead.
class BaseDeleteAccountService final : public IDeleteAccountService
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Client::Dependencies::IApplicationReboot>,
                                             std::shared_ptr<Platform::ILogger>,
                                             std::shared_ptr<::Framework::Core::Commands::CommandExecutor>>;

    BaseDeleteAccountService(std::shared_ptr<Client::Dependencies::IApplicationReboot> application,
                             std::shared_ptr<Platform::ILogger> logger,
                             std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor);

    Platform::Task<> ReloadGame() override;

private:
    void ClearCachedInfo();

    std::shared_ptr<Client::Dependencies::IApplicationReboot> _application;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
};

// Binds `IDeleteAccountService` to `BaseDeleteAccountService`, single.
class AuthorizationInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::Authorization
