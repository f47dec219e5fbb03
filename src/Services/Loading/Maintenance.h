#pragma once

#include "Api/Client/IApplicationReboot.h"
#include "Api/Loading/ILoadingService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Popups/IPopupService.h"
#include "Api/RemoteConfig/IRemoteConfigService.h"
#include "Framework/Configs/BuildSettings.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Services/Loading/ForceUpdateService.h"

#include <functional>
#include <memory>
#include <string>

namespace Drapo::ApplicationLayer::Loading
{

// The boot stops quietly on these (no error popup).
class HardUpdateException : public Platform::Exception
{
public:
    HardUpdateException() : Platform::Exception("Hard Update") {}
    std::string TypeName() const override { return "Drapo.ApplicationLayer.Loading.HardUpdateException"; }
};

class MaintenanceException : public Platform::Exception
{
public:
    MaintenanceException() : Platform::Exception("Maintenance") {}
    std::string TypeName() const override { return "Drapo.ApplicationLayer.Loading.MaintenanceException"; }
};

class IMaintenance
{
public:
    virtual ~IMaintenance() = default;

    // Returns when the boot may go on; throws HardUpdateException or MaintenanceException when it
    // must stop.
    virtual void CheckForUpdateOrMaintenance() = 0;
};

// The update and maintenance notices of "forceUpdate", checked once per boot: a soft update
// shows a float notice (its button opens the store page) and the boot goes on; a hard update
// freezes the splash, shows a blocking notice whose button opens the store page and quits (its
// closing quits) and stops the boot; a maintenance pause shows a blocking notice whose button
// and closing both start a reboot, and stops the boot. None, a value outside the list or no
// setting show nothing.
//
// The store page is the build setting "Store"/"PageUrl" (the settings file outside the
// repository, see Framework/Configs/BuildSettings.h); without it the notice's button only logs.
// It is opened through the engine's URL policy.
class Maintenance final : public IMaintenance
{
public:
    static constexpr const char* LogTag = "Maintenance";
    using Quit = std::function<void()>;

    using Inject = Platform::DI::Constructor<std::shared_ptr<Client::Dependencies::IApplicationReboot>,
                                             std::shared_ptr<IForceUpdateService>, std::shared_ptr<Api::Popups::IPopupService>,
                                             std::shared_ptr<ILoadingService>, std::shared_ptr<Api::RemoteConfig::IRemoteConfigService>,
                                             std::shared_ptr<Api::Localization::ILocalization>, std::shared_ptr<Platform::ILogger>>;

    Maintenance(std::shared_ptr<Client::Dependencies::IApplicationReboot> application,
                std::shared_ptr<IForceUpdateService> forceUpdateService,
                std::shared_ptr<Api::Popups::IPopupService> popupService, std::shared_ptr<ILoadingService> loadingService,
                std::shared_ptr<Api::RemoteConfig::IRemoteConfigService> remoteConfigService,
                std::shared_ptr<Api::Localization::ILocalization> localization, std::shared_ptr<Platform::ILogger> logger);

    void CheckForUpdateOrMaintenance() override;

    // The store page's address ("" for none), set by the composition root from the build settings.
    void SetStorePage(std::string address) { _storePage = std::move(address); }
    static std::string StorePageFrom(const Framework::Configs::BuildSettings& settings);
    // How the application quits (Application::Quit unless replaced).
    void SetQuit(Quit quit) { _quit = std::move(quit); }

private:
    void ShowSoftUpdate(const std::string& header, const std::string& button);
    void ShowHardUpdate(const std::string& header, const std::string& description, const std::string& button);
    void ShowMaintenance(const std::string& header, const std::string& description, const std::string& button);

    std::shared_ptr<Client::Dependencies::IApplicationReboot> _application;
    std::shared_ptr<IForceUpdateService> _forceUpdateService;
    std::shared_ptr<Api::Popups::IPopupService> _popupService;
    std::shared_ptr<ILoadingService> _loadingService;
    std::shared_ptr<Api::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<Platform::ILogger> _logger;
    std::string _storePage;
    Quit _quit;
};

} // namespace Drapo::ApplicationLayer::Loading
