/*
 * Runs the opening of a challenge's results as one sequence of awaited dialogs. ExecuteInternal
 * selects the response, decides whether a claim is due and, if so, waits for ClaimPhase before it
 * shows the result dialog. ClaimPhase picks a gift dialog, waits until it is closed and then
 * finalizes the collection. An exception in the claim passes through ExecuteInternal, so the
 * result dialog is not shown and the viewed update is not made.
 */
#include "Views/ChallengeResult/OpenResultsCommand.h"

#include "Platform/Core/Exceptions.h"
#include "Services/ChallengeScreen/ChallengeReward/ChallengeRewardDialogModel.h"
#include "Services/Levels/FinalizeResultCollectionCommand.h"
#include "Services/RateUs/ShowRateUsOnFirstPlaceCommand.h"
#include "Views/ChallengeResult/ChallengeResultDialog.h"
#include "Views/Gifts/Dialogs/CommonChallengeGiftDialog.h"
#include "Views/Gifts/Dialogs/IChallengeResultDialog.h"
#include "Views/Gifts/Dialogs/TenthPlaceChallengeResultDialog.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

using Gifts::Dialogs::IChallengeResultDialog;
using Platform::Engine::Ref;

GiftDialogKind ChooseGiftDialog(bool isTutorialAvailable, bool isLastPlace)
{
    // The tutorial is tested first, so a last place during the tutorial still gives Tutorial.
    if (isTutorialAvailable)
        return GiftDialogKind::Tutorial;
    return isLastPlace ? GiftDialogKind::LastPlace : GiftDialogKind::Common;
}

OpenResultsCommand::OpenResultsCommand(
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
    std::shared_ptr<Api::Rewards::IChallengeResultsService> results,
    std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> levelUp,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorial,
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
    std::shared_ptr<Api::Rewards::IChallengeResultsListener> listener,
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards)
    : _dialoguesSystem(std::move(dialoguesSystem)), _results(std::move(results)), _levelUp(std::move(levelUp)),
      _tutorial(std::move(tutorial)), _commandExecutor(std::move(commandExecutor)), _listener(std::move(listener)),
      _cards(std::move(cards))
{
}

// One unclaimed reward is enough; a null list or an empty one gives false.
bool OpenResultsCommand::HasUnclaimedUserReward(const Shared::Models::Rewards::Responses::UserChallengeResultModel& result)
{
    if (result.UserRewardModels.IsNull())
        return false;
    for (const auto& reward : *result.UserRewardModels)
        if (!reward.Claimed)
            return true;
    return false;
}

namespace
{

// Fetches a dialog of a concrete type and returns it as the base type, so that GetGiftDialog has
// one return type for all kinds. A missing dialog becomes an empty Ref, which AsGiftDialog turns
// into an exception. The dialog system is taken by value so that the coroutine keeps it alive
// while suspended.
template <typename TDialog>
Platform::Task<Ref<::Framework::Dialogs::BaseDialog>> GetAs(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialogues)
{
    auto got = dialogues->Get<TDialog>();
    Ref<TDialog> dialog = co_await got;
    if (!dialog)
        co_return Ref<::Framework::Dialogs::BaseDialog>();
    co_return Ref<::Framework::Dialogs::BaseDialog>(*dialog.Get());
}

IChallengeResultDialog& AsGiftDialog(const Ref<::Framework::Dialogs::BaseDialog>& dialog)
{
    // The cast gives null both for an empty or destroyed dialog and for one that lacks the
    // interface, so one check covers both.
    auto* gift = dynamic_cast<IChallengeResultDialog*>(dialog.Get());
    if (!gift)
        throw Platform::InvalidOperationException("The gift dialog of the results is gone.");
    return *gift;
}

} // namespace

Platform::Task<Ref<::Framework::Dialogs::BaseDialog>> OpenResultsCommand::GetGiftDialog(GiftDialogKind kind)
{
    switch (kind)
    {
    case GiftDialogKind::Tutorial:
        return GetAs<Gifts::Dialogs::TutorialChallengeGiftDialog>(_dialoguesSystem);
    case GiftDialogKind::LastPlace:
        return GetAs<Gifts::Dialogs::TenthPlaceChallengeResultDialog>(_dialoguesSystem);
    case GiftDialogKind::Common:
        break;
    }
    return GetAs<Gifts::Dialogs::CommonChallengeGiftDialog>(_dialoguesSystem);
}

Platform::Task<> OpenResultsCommand::ExecuteInternal(ResponsePtr response)
{
    _results->SetSelectedResults(response);
    // For example, a viewed result with one reward unclaimed still goes through the claim, while a
    // viewed one with all rewards claimed goes straight to the result dialog. So does a null
    // response or one without a result, which is why ClaimPhase may dereference both.
    const bool claims = response && response->Result() &&
                        (!response->Result()->IsViewed || HasUnclaimedUserReward(*response->Result()));
    if (claims)
    {
        Platform::Task<> claim = ClaimPhase(response);
        co_await claim;
    }
    Platform::Task<> shown = _dialoguesSystem->Show<ChallengeResultDialog>(ChallengeResultDialog::ResponsePtr(response));
    co_await shown;
    // Reached only once the result dialog has been shown.
    _results->UpdateViewed();
}

Platform::Task<> OpenResultsCommand::ClaimPhase(ResponsePtr response)
{
    // Held back from the start of the claim; let go on every path, so that a failed opening does
    // not keep every later level-up from showing.
    _levelUp->SetSuppressAutoLevelUp(true);
    // The exception is kept here so that success and failure both pass through the single release
    // of the level-up dialog below.
    std::exception_ptr failure;
    int place = 0;
    try
    {
        const ApplicationLayer::ChallengeScreen::ChallengeReward::ChallengeRewardDialogModel model(*response);
        // Copied out because the model ends with the try block and the place is needed after it.
        place = model.Place();
        auto got = GetGiftDialog(ChooseGiftDialog(_tutorial->Available(), model.IsLastPlace()));
        const Ref<::Framework::Dialogs::BaseDialog> dialog = co_await got;
        // The wait for the close starts with the showing, so that a close during the opening is
        // not missed.
        Platform::Task<> closed = AsGiftDialog(dialog).WaitForClosed();
        Platform::Task<> shown = AsGiftDialog(dialog).Show(model);
        co_await shown;
        co_await closed;
        // Asked again because the gift dialog has been open since the first check and the answer
        // may have changed. The cards are fetched before the collection is finalized and the
        // listener is told.
        if (_tutorial->Available())
        {
            Platform::Task<> fetched = _cards->Fetch();
            co_await fetched;
        }
        FinalizeResultCollection();
        _listener->InvokeChallengeResultsClaimed();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Released only after the collection has been finalized, and before a failure is passed on.
    _levelUp->SetSuppressAutoLevelUp(false);
    if (failure)
        std::rethrow_exception(failure);
    // Runs only after a successful claim, so the initial place of 0 is not passed on after a
    // failure.
    _commandExecutor->Execute<ApplicationLayer::RateUs::ShowRateUsOnFirstPlaceCommand>(place);
}

void OpenResultsCommand::FinalizeResultCollection()
{
    _commandExecutor->Execute<ApplicationLayer::Levels::FinalizeResultCollectionCommand>();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
