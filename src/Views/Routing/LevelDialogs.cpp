/*
 * Shows the level-up dialog and waits for it to close, building a new dialog command for each
 * call. The free coroutines own the command, so the LevelDialogs object keeps no record of a show
 * or a wait in progress.
 */
#include "Views/Routing/LevelDialogs.h"

#include "Framework/Dialogs/Commands/ShowDialogWithArgsCommand.h"
#include "Framework/Dialogs/Commands/WaitDialogCloseCommand.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Rx/TaskObservable.h"
#include "Views/Levels/LevelUpDialog.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::Routing
{

namespace
{

using Api::Rewards::GiftDialogModel;
using Levels::LevelUpDialog;

// The commands are held by the coroutines until their streams have ended.
Platform::Task<> Show(std::shared_ptr<Commands::ShowDialogWithArgsCommand<LevelUpDialog, GiftDialogModel>> command,
                      GiftDialogModel model, std::shared_ptr<Platform::ILogger> logger)
{
    // Set only on failure and logged after the handler. The awaiter gets a normal completion in
    // both cases, so a flow goes on to its next step without the dialog.
    std::exception_ptr failure;
    try
    {
        // Execute sits inside the try, so an exception it throws directly is logged in the same
        // way as one delivered through the await.
        auto outcome = command->Execute(std::move(model));
        co_await outcome;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure,
                                                               "Failed to show LevelUpDialog dialog");
}

Platform::Task<> Wait(std::shared_ptr<Commands::WaitDialogCloseCommand<LevelUpDialog>> command)
{
    auto outcome = command->Execute(Platform::Unit{});
    co_await outcome;
}

} // namespace

LevelDialogs::LevelDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                           std::shared_ptr<Platform::ILogger> logger)
    : _dialoguesSystem(std::move(dialoguesSystem)), _logger(std::move(logger))
{
}

Platform::Task<> LevelDialogs::ShowLevelUpDialog(GiftDialogModel model)
{
    // The show command gets no logger, which is why Show takes one and does the logging itself.
    return Show(std::make_shared<Commands::ShowDialogWithArgsCommand<LevelUpDialog, GiftDialogModel>>(_dialoguesSystem),
                std::move(model), _logger);
}

Platform::Task<> LevelDialogs::WaitLevelUpDialogClose()
{
    return Wait(std::make_shared<Commands::WaitDialogCloseCommand<LevelUpDialog>>(_dialoguesSystem));
}

} // namespace Drapo::PresentationLayer::Views::Routing
