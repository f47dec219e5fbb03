#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/Levels/ILevelUpService.h"
#include "Api/Rewards/IChallengeResultsListener.h"
#include "Api/Rewards/IChallengeResultsService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Framework/Core/Commands/AsyncCommand.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Dialogs/BaseDialog.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

// Which gift dialog opens a finished challenge's results.
enum class GiftDialogKind
{
    Tutorial,
    LastPlace,
    Common,
};

// While the tutorial is available its own dialog, whatever the place; else the last place's, else
// the common one.
GiftDialogKind ChooseGiftDialog(bool isTutorialAvailable, bool isLastPlace);

// Opens a finished challenge's results: the response becomes the selected results; a result not
// viewed yet or with a reward still unclaimed goes through its gift dialog first (the dialog's
// presenter claims and collects; the level-up dialog is held back meanwhile and shown after), then
// the result dialog always follows, and the viewed event is raised. Completes once the result
// dialog has shown. A failure ends the task (the caller handles it) after the level-up dialog has
// been let go again. Callers run one results flow at a time. Main thread only.
class OpenResultsCommand
    : public ::Framework::Core::Commands::AsyncCommand<std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse>>
{
public:
    using ResponsePtr = std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse>;
    using Inject =
        Platform::DI::Constructor<std::shared_ptr<::Framework::Dialogs::DialoguesSystem>,
                                  std::shared_ptr<Api::Rewards::IChallengeResultsService>,
                                  std::shared_ptr<ApplicationLayer::Levels::ILevelUpService>,
                                  std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>,
                                  std::shared_ptr<::Framework::Core::Commands::CommandExecutor>,
                                  std::shared_ptr<Api::Rewards::IChallengeResultsListener>,
                                  std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService>>;

    OpenResultsCommand(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                       std::shared_ptr<Api::Rewards::IChallengeResultsService> results,
                       std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> levelUp,
                       std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorial,
                       std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                       std::shared_ptr<Api::Rewards::IChallengeResultsListener> listener,
                       std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards);

    static bool HasUnclaimedUserReward(const Shared::Models::Rewards::Responses::UserChallengeResultModel& result);

protected:
    Platform::Task<> ExecuteInternal(ResponsePtr response) override;

    // The gift dialog of that kind from the dialog system (made on first use). The dialog is a
    // gift dialog: it implements the results opening's dialog interface.
    virtual Platform::Task<Platform::Engine::Ref<::Framework::Dialogs::BaseDialog>> GetGiftDialog(GiftDialogKind kind);

private:
    Platform::Task<> ClaimPhase(ResponsePtr response);
    void FinalizeResultCollection();

    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Api::Rewards::IChallengeResultsService> _results;
    std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> _levelUp;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorial;
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<Api::Rewards::IChallengeResultsListener> _listener;
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> _cards;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
