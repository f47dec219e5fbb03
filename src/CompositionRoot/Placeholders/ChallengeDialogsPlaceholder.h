/*
 * Lets the challenge flow run through its dialogs with none on screen. Showing, hiding and waiting
 * report the call and do nothing more, while the two getters hand out finished tasks that carry a
 * dialog object. Those objects are created together with the placeholder and are the same on every
 * call, and they keep no record of what was shown.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/ChallengeScreen/IChallengeDialogs.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the challenge dialogs until they are built: nothing shows, none is showing.
class ChallengeDialogsPlaceholder final : public Placeholder,
                                   public ApplicationLayer::ChallengeScreen::IChallengeDialogs
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::ChallengeScreen::IChallengeDialogs>;

    explicit ChallengeDialogsPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IChallengeDialogs", std::move(loggerProvider))
    {
    }

    using IResultsDialog = ApplicationLayer::ChallengeScreen::IResultsDialog;
    using IChallengeResultDialog = ApplicationLayer::ChallengeScreen::IChallengeResultDialog;
    using ResultModel = std::shared_ptr<const ApplicationLayer::ChallengeScreen::ChallengeResultDialogModel>;

    Platform::Task<> ShowFullDescriptionCard(ChallengePtr) override { return Done("ShowFullDescriptionCard"); }
    Platform::Task<> HideFullDescriptionCard() override { return Done("HideFullDescriptionCard"); }
    Platform::Task<> ShowSubmitDialog(ChallengePtr) override { return Done("ShowSubmitDialog"); }
    void StartSubmitDialogAnimation() override { Called("StartSubmitDialogAnimation"); }
    // Not tied to ShowSubmitDialog: there is no dialog whose closing could be awaited, so this
    // goes through Done like the show and hide calls.
    Platform::Task<> WaitSubmitDialogClose() override { return Done("WaitSubmitDialogClose"); }
    Platform::Task<std::shared_ptr<IResultsDialog>> GetCompletedLooksDialog() override
    {
        Called("GetCompletedLooksDialog");
        // The task carries a real object, not null, so the caller can ask IsShowing at once.
        return Platform::Task<std::shared_ptr<IResultsDialog>>::FromResult(_completedLooks);
    }
    Platform::Task<std::shared_ptr<IChallengeResultDialog>> GetChallengeResultDialog() override
    {
        Called("GetChallengeResultDialog");
        return Platform::Task<std::shared_ptr<IChallengeResultDialog>>::FromResult(_result);
    }
    Platform::Task<> ShowCompletedLooksDialog() override { return Done("ShowCompletedLooksDialog"); }
    Platform::Task<> ShowChallengeResultDialog(ResultModel) override { return Done("ShowChallengeResultDialog"); }
    Platform::Task<> HideCompletedLooksDialog() override { return Done("HideCompletedLooksDialog"); }
    Platform::Task<> HideChallengeResultDialog() override { return Done("HideChallengeResultDialog"); }
    Platform::Task<> HideIncreasedVotingLookDialog() override { return Done("HideIncreasedVotingLookDialog"); }

private:
    // Dialogs that never show, so that callers asking for one get an object to ask.
    class NotShowing final : public IChallengeResultDialog
    {
    public:
        // Stays false even after ShowCompletedLooksDialog or ShowChallengeResultDialog, since
        // those calls never touch this object.
        bool IsShowing() const override { return false; }
        void DontEnableChallengeScreenOnHide() override {}
        void EnableChallengeScreenOnHide() override {}
        // With no result to display the model is null, so callers must test it before reading from
        // it.
        ResultModel Model() const override { return nullptr; }
    };

    // Kept as the concrete type and converted to IChallengeResultDialog when the getter wraps it
    // in a task.
    std::shared_ptr<NotShowing> _result = std::make_shared<NotShowing>();
    // A second, separate object. It fits IResultsDialog because IChallengeResultDialog, the base
    // of NotShowing, derives from it.
    std::shared_ptr<IResultsDialog> _completedLooks = std::make_shared<NotShowing>();
};

} // namespace Drapo::CompositionRoot::Placeholders
