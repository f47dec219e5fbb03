#pragma once

#include "Framework/Core/Commands/Command.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
{

// Plays the submit dialog's after-submission sequence: gets the dialog and starts its
// `AnimateSubmitPanel` without waiting for it. It completes as soon as that work has started; a
// failure is logged ("Submit dialog animation command failed") and fails the started work.
class SubmitDialogAnimationCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    static constexpr const char* FailureMessage = "Submit dialog animation command failed";

    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Platform::ILogger>>;
    SubmitDialogAnimationCommand(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                 std::shared_ptr<Platform::ILogger> logger);

protected:
    void ExecuteInternal() override;

private:
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
