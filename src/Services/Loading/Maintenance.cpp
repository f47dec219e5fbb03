/*
 * Decides at boot whether an update or maintenance notice is due, and shows it.
 * CheckForUpdateOrMaintenance reads the stored setting, translates its texts and picks a popup by
 * kind. The outcome travels by control flow: a plain return lets the boot continue, an exception
 * ends it. The popup's handlers run later, after the check has returned or thrown, so they carry
 * copies of what they need.
 */
#include "Services/Loading/Maintenance.h"

#include "Platform/Engine/Application.h"

#include <exception>

namespace Drapo::ApplicationLayer::Loading
{

using Api::Popups::PopupBlockerModel;
using Api::Popups::PopupModel;

namespace
{

// Opens the store page through the URL policy; without a page, or with one the policy refuses,
// it only logs.
void OpenStorePage(const std::string& storePage, const std::shared_ptr<Platform::ILogger>& logger)
{
    if (storePage.empty())
    {
        logger->LogWarning(Maintenance::LogTag, "No store page is set: the update cannot be opened");
        return;
    }
    try
    {
        Platform::Engine::Application::OpenURL(storePage);
    }
    catch (const std::exception& e)
    {
        // The error ends here, so a caller's next step still runs; the hard update relies on this
        // to quit after a refused page.
        logger->LogError(Maintenance::LogTag, "The store page cannot be opened: " + Platform::ExceptionMessage(e));
    }
}

} // namespace

// The quit action starts as the engine's own and can be replaced through SetQuit, but only before
// a notice is shown, since the handlers copy it.
Maintenance::Maintenance(std::shared_ptr<Client::Dependencies::IApplicationReboot> application,
                         std::shared_ptr<IForceUpdateService> forceUpdateService,
                         std::shared_ptr<Api::Popups::IPopupService> popupService,
                         std::shared_ptr<ILoadingService> loadingService,
                         std::shared_ptr<Api::RemoteConfig::IRemoteConfigService> remoteConfigService,
                         std::shared_ptr<Api::Localization::ILocalization> localization,
                         std::shared_ptr<Platform::ILogger> logger)
    : _application(std::move(application)), _forceUpdateService(std::move(forceUpdateService)),
      _popupService(std::move(popupService)), _loadingService(std::move(loadingService)),
      _remoteConfigService(std::move(remoteConfigService)), _localization(std::move(localization)),
      _logger(std::move(logger)), _quit([] { Platform::Engine::Application::Quit(); })
{
}

std::string Maintenance::StorePageFrom(const Framework::Configs::BuildSettings& settings)
{
    // A missing setting becomes the empty string, which OpenStorePage takes as no page.
    return settings.GetString("Store", "PageUrl", "The update notices' store page").value_or("");
}

void Maintenance::CheckForUpdateOrMaintenance()
{
    const auto& data = _forceUpdateService->UpdateData();
    if (!data || data->UpdateType == UpdateType::None)
        return;
    // This comes after the test for a due notice, so a missing localization is logged only when
    // there is text to translate.
    if (!_localization)
    {
        _logger->LogError(LogTag, "localization not initialized on load");
        return;
    }
    // The localization gives the empty text for a key it lacks.
    const std::string header = _localization->GetLocalization(data->Header);
    const std::string description = _localization->GetLocalization(data->Description);
    const std::string button = _localization->GetLocalization(data->ButtonLabel);
    switch (data->UpdateType)
    {
    case UpdateType::Soft:
        ShowSoftUpdate(header, button);
        return;
    case UpdateType::Hard:
        // Progress is stopped before the popup appears and before the throw, which would skip
        // anything placed after it.
        _loadingService->Stop();
        ShowHardUpdate(header, description, button);
        // Thrown even when the popup service gave no callback: the boot stops whether or not the
        // notice could be wired up.
        throw HardUpdateException();
    case UpdateType::Pause:
        ShowMaintenance(header, description, button);
        throw MaintenanceException();
    // Reached by numbers that match no enumerator, such as 7; the boot goes on.
    default:
        return;
    }
}

void Maintenance::ShowSoftUpdate(const std::string& header, const std::string& button)
{
    // Done before the popup is requested, so it happens even if no callback comes back.
    _remoteConfigService->ResetCacheExpirationTime();
    auto callback = _popupService->Show(
        PopupModel(header, button, PopupModel::Emergence::Top, PopupBlockerModel::PopupColor::Yellow));
    if (!callback)
        return;
    // The handlers hold what they use by value and live as long as the popup's callback (its
    // first raise drops them).
    callback->OnAction([storePage = _storePage, logger = _logger] { OpenStorePage(storePage, logger); })
        .LivesAsLongAsItsSource();
}

void Maintenance::ShowHardUpdate(const std::string& header, const std::string& description,
                                 const std::string& button)
{
    _remoteConfigService->ResetCacheExpirationTime();
    auto callback = _popupService->ShowGameProcessing(
        PopupBlockerModel(header, description, button, PopupBlockerModel::PopupColor::Yellow));
    if (!callback)
        return;
    // The page address is copied at this moment, so a later SetStorePage does not reach a notice
    // already on screen.
    callback->OnAction(
                [storePage = _storePage, logger = _logger, quit = _quit]
                {
                    // The page must be requested first, since quitting ends the application.
                    OpenStorePage(storePage, logger);
                    quit();
                })
        .LivesAsLongAsItsSource();
    callback->OnClose([quit = _quit] { quit(); }).LivesAsLongAsItsSource();
}

void Maintenance::ShowMaintenance(const std::string& header, const std::string& description,
                                  const std::string& button)
{
    auto callback = _popupService->ShowGameProcessing(
        PopupBlockerModel(header, description, button, PopupBlockerModel::PopupColor::Yellow));
    if (!callback)
        return;
    // Holding the shared pointer rather than `this` keeps the reboot service alive for the
    // handler, even if this object is gone by then. The task is started and not awaited, because a
    // popup handler has nothing to wait in.
    auto reboot = [application = _application] { application->RebootAsync().Forget(); };
    callback->OnAction(reboot).LivesAsLongAsItsSource();
    callback->OnClose(reboot).LivesAsLongAsItsSource();
}

} // namespace Drapo::ApplicationLayer::Loading
