#pragma once

#include "Api/ChallengeScreen/IChallengeDialogs.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Logger/ILeveledLogger.h"
#include "Framework/Logger/ILoggerProvider.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Routing
{

// The transitions' challenge dialogs over the dialog system. The full-description card is shown
// and hidden for real (a failing show is logged as "Failed to show
// ChallengeFullDescriptionCardView dialog" and completes; the hide starts the card's slide out,
// without the card's own way home, since the flows that hide it leave the dress-up screen
// themselves, and completes at once). The submit dialog is shown, animated after the submission
// and waited for for real. The result dialog is shown, hidden and handed to the router for real
// (its handle reads as not showing once the dialog is gone; a show without a model shows
// nothing); the hide of the increased-voting dialog hides either enlarged look of the result
// strip. The completed-looks dialog is shown, hidden and handed to the router for real (its handle
// reads as not showing once the dialog is gone). Main thread only.
class ChallengeDialogs final : public ApplicationLayer::ChallengeScreen::IChallengeDialogs
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::ChallengeScreen::IChallengeDialogs>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Platform::ILogger>,
                                             std::shared_ptr<Framework::Logger::ILoggerProvider>>;
    static constexpr const char* LogCategory = "ChallengeDialogs";
    using IResultsDialog = ApplicationLayer::ChallengeScreen::IResultsDialog;
    using IChallengeResultDialog = ApplicationLayer::ChallengeScreen::IChallengeResultDialog;
    using ResultModel = std::shared_ptr<const ApplicationLayer::ChallengeScreen::ChallengeResultDialogModel>;

    ChallengeDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                     std::shared_ptr<Platform::ILogger> logger,
                     std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider);

    Platform::Task<> ShowFullDescriptionCard(ChallengePtr challenge) override;
    Platform::Task<> HideFullDescriptionCard() override;
    Platform::Task<> ShowSubmitDialog(ChallengePtr challenge) override;
    void StartSubmitDialogAnimation() override;
    Platform::Task<> WaitSubmitDialogClose() override;
    Platform::Task<std::shared_ptr<IResultsDialog>> GetCompletedLooksDialog() override;
    Platform::Task<std::shared_ptr<IChallengeResultDialog>> GetChallengeResultDialog() override;
    Platform::Task<> ShowCompletedLooksDialog() override;
    Platform::Task<> ShowChallengeResultDialog(ResultModel model) override;
    Platform::Task<> HideCompletedLooksDialog() override;
    Platform::Task<> HideChallengeResultDialog() override;
    Platform::Task<> HideIncreasedVotingLookDialog() override;

private:
    // The completed-looks dialog as the router holds it: it reads the dialog while it lives.
    class CompletedLooksDialogHandle;
    static Platform::Task<std::shared_ptr<IResultsDialog>> CompletedLooksHandleOf(
        std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem);
    // The result dialog as the router holds it: it reads the dialog while it lives.
    class ResultDialogHandle;

    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Framework::Logger::ILeveledLogger> _debug;
};

} // namespace Drapo::PresentationLayer::Views::Routing
