/*
 * Runs the gift and streak dialogs through two shared templates, one that shows and logs a failure
 * and one that waits for the close. The collect wait goes to the gift dialog itself, and a
 * submission's streak is passed to the streaks service without involving a dialog. The coroutines
 * own the shared pointers they are given, so they can outlast the RewardDialogs object.
 */
#include "Views/Routing/RewardDialogs.h"

#include "Framework/Dialogs/Commands/WaitDialogCloseCommand.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Rx/TaskObservable.h"
#include "Services/Streaks/UpdateLocalUserStreakCommand.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/StreaksFlowDialog.h"
#include "Views/Gifts/Dialogs/GiftDialog.h"

#include <exception>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Views::Routing
{

namespace
{

using Api::Rewards::GiftDialogModel;
using Gifts::Dialogs::GiftDialog;

using ChallengeScreen::Streaks::Dialogs::StreaksFlowDialog;

// The registry and the logger are held by the coroutine until the show has ended.
template <typename TDialog, typename TModel>
Platform::Task<> Show(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem, TModel model,
                      std::shared_ptr<Platform::ILogger> logger, const char* failureText)
{
    // Kept for the log after the handler and not rethrown, so the task completes normally whether
    // or not the dialog was shown.
    std::exception_ptr failure;
    try
    {
        Platform::Task<> shown = dialoguesSystem->Show<TDialog>(std::move(model));
        co_await shown;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // failureText is a bare pointer read after a suspension, so it must outlive the coroutine.
    // Both callers pass string literals, which do; the c_str() of a local string would dangle.
    if (failure)
        Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure, failureText);
}

// TDialog is deduced from the command, so the callers name the dialog type just once, where they
// make the command.
template <typename TDialog> Platform::Task<> Wait(std::shared_ptr<Commands::WaitDialogCloseCommand<TDialog>> command)
{
    auto outcome = command->Execute(Platform::Unit{});
    co_await outcome;
}

Platform::Task<> Collected(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem)
{
    Platform::Engine::Ref<GiftDialog> dialog = co_await dialoguesSystem->Get<GiftDialog>();
    // Without a dialog there is nothing to collect, so the wait ends at once instead of holding up
    // the flow.
    if (!dialog)
        co_return;
    Platform::Task<> collected = dialog->WaitForCollect();
    co_await collected;
}

} // namespace

RewardDialogs::RewardDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                             std::shared_ptr<Platform::ILogger> logger,
                             std::shared_ptr<Api::Rewards::IStreaksService> streaks)
    : _dialoguesSystem(std::move(dialoguesSystem)), _logger(std::move(logger)), _streaks(std::move(streaks))
{
}

Platform::Task<> RewardDialogs::ShowGiftDialog(GiftDialogModel model)
{
    return Show<GiftDialog>(_dialoguesSystem, std::move(model), _logger, "Failed to show GiftDialog dialog");
}

Platform::Task<> RewardDialogs::WaitGiftDialogClose()
{
    return Wait(std::make_shared<Commands::WaitDialogCloseCommand<GiftDialog>>(_dialoguesSystem));
}

Platform::Task<> RewardDialogs::WaitForCollect()
{
    return Collected(_dialoguesSystem);
}

Platform::Task<> RewardDialogs::ShowStreaksDialog(Api::Rewards::StreaksDialogModel model)
{
    return Show<StreaksFlowDialog>(_dialoguesSystem, std::move(model), _logger,
                                   "Failed to show StreaksFlowDialog dialog");
}

Platform::Task<> RewardDialogs::WaitStreaksDialogClose()
{
    return Wait(std::make_shared<Commands::WaitDialogCloseCommand<StreaksFlowDialog>>(_dialoguesSystem));
}

void RewardDialogs::UpdateLocalUserStreak(std::optional<Shared::Models::Rewards::Responses::UserStreakModel> streak)
{
    // The service is optional and defaults to null in the constructor; without it the streak is
    // dropped silently.
    if (!_streaks)
        return;
    using Shared::Models::Rewards::Responses::UserStreakModel;
    ApplicationLayer::Streaks::UpdateLocalUserStreakCommand command(_streaks);
    // An absent streak still reaches the command, as a null pointer, so the command is run in both
    // cases. A present one is moved into a shared, read-only model.
    command.Execute(streak ? std::make_shared<const UserStreakModel>(std::move(*streak)) : nullptr);
}

} // namespace Drapo::PresentationLayer::Views::Routing
