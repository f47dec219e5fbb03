/*
 * Opens the settings dialog from the top menu's button. The click listener lives from OnEnable to
 * OnDisable, and a tap starts a coroutine that fetches the dialog, shows it and logs a failure of
 * either step. The coroutine works on its own shared pointers, not on the menu, so it can outlast
 * the menu.
 */
#include "Views/ChallengeScreen/TopMenuView.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Views/Settings/SettingsViewDialog.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

namespace
{

// The registry and the logger are held by the coroutine until the show has ended.
Platform::Task<> ShowSettings(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                              std::shared_ptr<Platform::ILogger> logger)
{
    std::exception_ptr failure;
    try
    {
        auto fetched = dialoguesSystem->Get<Settings::SettingsViewDialog>();
        Platform::Engine::Ref<Settings::SettingsViewDialog> dialog = co_await fetched;
        // A dialog that is gone by now ends the coroutine quietly: nothing is shown and nothing is
        // logged.
        if (auto* settings = dialog.Get())
        {
            Platform::Task<> shown = settings->Show();
            co_await shown;
        }
    }
    catch (...)
    {
        // Catches failures of the fetch and of the show alike; the exception is kept and logged
        // once the handler has been left.
        failure = std::current_exception();
    }
    if (failure)
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure,
                                                                 "Failed to show SettingsViewDialog dialog");
}

} // namespace

void TopMenuView::Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                            std::shared_ptr<Platform::ILogger> logger)
{
    _dialoguesSystem = std::move(dialoguesSystem);
    _logger = std::move(logger);
}

void TopMenuView::OnEnable()
{
    // Removed when the menu is disabled (which precedes its destruction): `this` is alive at every
    // tap.
    if (auto* button = settingsButton.Get())
        _click = button->OnClick().AddListener([this] { OnSettingsClick(); });
}

void TopMenuView::OnDisable()
{
    _click.Dispose();
    // Leaves an empty handle, ready for the listener that the next enabling adds.
    _click = {};
}

void TopMenuView::OnSettingsClick()
{
    // Nobody awaits the task, so ShowSettings has to handle the dialog's exceptions itself.
    if (_dialoguesSystem)
        ShowSettings(_dialoguesSystem, _logger).Forget();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
