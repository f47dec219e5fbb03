/*
 * Shows and hides two full-screen dialogs, the blocker and the waiting loader, by building a
 * command for each call and handing it to one coroutine that runs it. The command's template
 * argument alone selects the dialog, so a hide must name the same type as its show.
 */
#include "Views/Routing/ScreenDialogs.h"

#include "Framework/Dialogs/Commands/HideDialogCommand.h"
#include "Framework/Dialogs/Commands/ShowDialogCommand.h"
#include "Platform/Rx/TaskObservable.h"
#include "Views/Common/Dialogs/WaitingFullScreenLoader.h"
#include "Views/Loading/UIBlocker.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Routing
{

namespace
{

using Common::Dialogs::WaitingFullScreenLoader;
using Loading::UIBlocker;

// The command is held by the coroutine until its stream has ended.
template <typename TCommand> Platform::Task<> Run(std::shared_ptr<TCommand> command)
{
    // There is no catch here, so whatever failure the command lets through reaches the awaiter.
    auto outcome = command->Execute(Platform::Unit{});
    co_await outcome;
}

} // namespace

ScreenDialogs::ScreenDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                             std::shared_ptr<Platform::ILogger> logger)
    : _dialoguesSystem(std::move(dialoguesSystem)), _logger(std::move(logger))
{
}

Platform::Task<> ScreenDialogs::ShowBlocker()
{
    // Show commands take the logger because they report a failing show themselves; the hide
    // commands are made without one.
    return Run(std::make_shared<Commands::ShowDialogCommand<UIBlocker>>(_dialoguesSystem, _logger));
}

Platform::Task<> ScreenDialogs::HideBlocker()
{
    return Run(std::make_shared<Commands::HideDialogCommand<UIBlocker>>(_dialoguesSystem));
}

Platform::Task<> ScreenDialogs::ShowWaitingLoader()
{
    return Run(std::make_shared<Commands::ShowDialogCommand<WaitingFullScreenLoader>>(_dialoguesSystem, _logger));
}

Platform::Task<> ScreenDialogs::HideWaitingLoader()
{
    return Run(std::make_shared<Commands::HideDialogCommand<WaitingFullScreenLoader>>(_dialoguesSystem));
}

} // namespace Drapo::PresentationLayer::Views::Routing
