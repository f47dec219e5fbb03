/*
 * Starts the submit dialog's sequence after a submission without making the caller wait.
 * ExecuteInternal launches a coroutine that gets the dialog from the registry and sets off
 * AnimateSubmitPanel, whose end nobody awaits.
 */
#include "Views/ChallengeScreen/Submit/SubmitDialogAnimationCommand.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Views/ChallengeScreen/Submit/SubmitDialog.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
{

namespace
{

// The registry and the logger are held by the coroutine until the dialog's sequence has started.
Platform::Task<> StartAnimation(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                std::shared_ptr<Platform::ILogger> logger)
{
    try
    {
        Platform::Task<Platform::Engine::Ref<SubmitDialog>> got = dialoguesSystem->Get<SubmitDialog>();
        Platform::Engine::Ref<SubmitDialog> dialog = co_await got;
        // The dialog may be gone by the time the registry answers; then nothing is played.
        if (auto* live = dialog.Get())
            live->AnimateSubmitPanel().Forget();
    }
    catch (...)
    {
        // Covers getting the dialog and starting the sequence. A failure later in
        // AnimateSubmitPanel stays in its own forgotten task and doesn't come here.
        Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), std::current_exception(),
                                                               SubmitDialogAnimationCommand::FailureMessage);
        throw;
    }
}

} // namespace

SubmitDialogAnimationCommand::SubmitDialogAnimationCommand(
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem, std::shared_ptr<Platform::ILogger> logger)
    : _dialoguesSystem(std::move(dialoguesSystem)), _logger(std::move(logger))
{
}

void SubmitDialogAnimationCommand::ExecuteInternal()
{
    // A null logger is replaced by the default one, so the failure handler has one to write to.
    StartAnimation(_dialoguesSystem, _logger ? _logger : Platform::DefaultLoggerShared()).Forget();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
