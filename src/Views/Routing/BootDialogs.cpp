/*
 * Lets boot code show, hide and await two dialogs through plain tasks. The blocker's calls and the
 * wait for the level-up dialog each wrap a dialog command in a coroutine that keeps it alive.
 * Showing the level-up dialog goes to the dialog system directly, because the dialog it gets is
 * also recorded for the later question whether it is showing.
 */
#include "Views/Routing/BootDialogs.h"

#include "Framework/Dialogs/Commands/HideDialogCommand.h"
#include "Framework/Dialogs/Commands/ShowDialogCommand.h"
#include "Framework/Dialogs/Commands/WaitDialogCloseCommand.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Rx/TaskObservable.h"
#include "Views/Levels/BulkLevelupDialog.h"
#include "Views/Loading/UIBlocker.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::Routing
{

namespace
{

using Levels::BulkLevelupDialog;
using Loading::UIBlocker;

// The commands are held by the coroutines until their streams have ended.
template <typename TCommand> Platform::Task<> Run(std::shared_ptr<TCommand> command)
{
    // The command comes in by value, so the coroutine shares ownership of it; the callers below
    // return at once and keep no pointer themselves. A failure of the stream is not caught here
    // and reaches whoever awaits the task.
    auto outcome = command->Execute(Platform::Unit{});
    co_await outcome;
}

Platform::Task<> ShowBulkLevelupDialog(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs,
                                       std::shared_ptr<Platform::ILogger> logger,
                                       std::shared_ptr<Platform::Engine::Ref<BulkLevelupDialog>> shown)
{
    // Kept so that it can be logged after the handler. The task then ends normally, so its caller
    // sees no error from a failed show.
    std::exception_ptr failure;
    try
    {
        Platform::Task<Platform::Engine::Ref<BulkLevelupDialog>> got = dialogs->Get<BulkLevelupDialog>();
        Platform::Engine::Ref<BulkLevelupDialog> dialog = co_await got;
        *shown = dialog;
        // The dialog is recorded before it is shown, so it can be queried while Show is still
        // running. If getting it fails, the earlier record stays.
        Platform::Task<> showing = dialog->Show();
        co_await showing;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure,
                                                               "Failed to show BulkLevelupDialog dialog");
}

} // namespace

UIBlockerDialogs::UIBlockerDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                   std::shared_ptr<Platform::ILogger> logger)
    : _dialoguesSystem(std::move(dialoguesSystem)), _logger(std::move(logger))
{
}

Platform::Task<> UIBlockerDialogs::ShowUIBlocker()
{
    return Run(std::make_shared<Commands::ShowDialogCommand<UIBlocker>>(_dialoguesSystem, _logger));
}

Platform::Task<> UIBlockerDialogs::HideUIBlocker()
{
    return Run(std::make_shared<Commands::HideDialogCommand<UIBlocker>>(_dialoguesSystem));
}

BulkLevelupDialogs::BulkLevelupDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                       std::shared_ptr<Platform::ILogger> logger)
    : _dialoguesSystem(std::move(dialoguesSystem)), _logger(std::move(logger))
{
}

Platform::Task<> BulkLevelupDialogs::ShowBulkLevelup()
{
    // The record is passed as a shared pointer, so the coroutine can still write to it if this
    // object is gone by then.
    return ShowBulkLevelupDialog(_dialoguesSystem, _logger, _shown);
}

bool BulkLevelupDialogs::IsBulkLevelupShown() const
{
    // Null until a dialog has been obtained, which counts as not shown. Otherwise the dialog
    // itself is asked, so no separate flag has to be kept in step.
    auto* dialog = _shown->Get();
    return dialog && dialog->IsShowing();
}

Platform::Task<> BulkLevelupDialogs::WaitForBulkLevelupClosed()
{
    return Run(std::make_shared<Commands::WaitDialogCloseCommand<BulkLevelupDialog>>(_dialoguesSystem));
}

} // namespace Drapo::PresentationLayer::Views::Routing
