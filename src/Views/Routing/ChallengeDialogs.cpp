/*
 * Serves the challenge transitions by addressing each dialog through its C++ type in one shared
 * dialog registry. Work that has to wait runs in free or static coroutines that take what they
 * need by value, so they don't touch the ChallengeDialogs object after a suspension. The two
 * getters await a dialog and wrap its reference in a handle that checks the reference again on
 * each call. Only the card's show catches and logs a failure; the other shows hand back the
 * registry's own task, so a failure there reaches whoever awaits it.
 */
#include "Views/Routing/ChallengeDialogs.h"

#include "Framework/Dialogs/Commands/WaitDialogCloseCommand.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Rx/TaskObservable.h"
#include "Views/ChallengeScreen/Cards/ChallengeFullDescriptionCardView.h"
#include "Views/ChallengeScreen/Submit/SubmitDialog.h"
#include "Views/ChallengeScreen/Submit/SubmitDialogAnimationCommand.h"
#include "Views/ChallengeResult/ChallengeResultDialog.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksDialog.h"
#include "Views/ChallengeResult/IncreasedVotingLookWithProfileIconDialog.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Views::Routing
{

namespace
{

using Challenges::Cards::ChallengeFullDescriptionCardView;

// The registry and the logger are held by the coroutine until the show has ended.
Platform::Task<> ShowCard(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                          ChallengeDialogs::ChallengePtr challenge, std::shared_ptr<Platform::ILogger> logger)
{
    // Holds the exception past the end of the handler, so it can be logged below. Nothing is
    // rethrown: an awaiter sees a normal completion even when the card did not show.
    std::exception_ptr failure;
    try
    {
        // Show is called inside the try as well as awaited there, so an exception thrown before
        // any task comes back is caught like one raised by the await.
        Platform::Task<> shown = dialoguesSystem->Show<ChallengeFullDescriptionCardView>(std::move(challenge));
        co_await shown;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure,
                                                               "Failed to show ChallengeFullDescriptionCardView dialog");
}

// The flows that hide the card leave the dress-up screen themselves: the card only slides out.
Platform::Task<> HideCard(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem)
{
    auto got = dialoguesSystem->Get<ChallengeFullDescriptionCardView>();
    Platform::Engine::Ref<ChallengeFullDescriptionCardView> card = co_await got;
    // An empty reference leaves nothing to slide out, and the coroutine just ends.
    if (auto* view = card.Get())
        view->HideWithoutLeaving();
}

using ChallengeScreen::Submit::SubmitDialog;

// The command comes by value because WaitSubmitDialogClose passes a temporary: the coroutine's own
// copy keeps it alive across the await, where a reference would dangle.
Platform::Task<> WaitClose(std::shared_ptr<Commands::WaitDialogCloseCommand<SubmitDialog>> command)
{
    auto outcome = command->Execute(Platform::Unit{});
    co_await outcome;
}

using ChallengeResult::ChallengeResultDialog;

// The waiting half of GetChallengeResultDialog: it yields the bare reference, which HandleOf then
// wraps for the router.
Platform::Task<Platform::Engine::Ref<ChallengeResultDialog>> GetResultDialog(
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem)
{
    auto got = dialoguesSystem->Get<ChallengeResultDialog>();
    Platform::Engine::Ref<ChallengeResultDialog> dialog = co_await got;
    co_return dialog;
}

} // namespace

// Keeps a reference that can turn empty between two calls, so each method tests it first. With the
// dialog gone, IsShowing is false, Model is null and the two screen switches do nothing; a caller
// may therefore keep the handle longer than the dialog lives.
class ChallengeDialogs::ResultDialogHandle final : public IChallengeResultDialog
{
public:
    explicit ResultDialogHandle(Platform::Engine::Ref<ChallengeResultDialog> dialog) : _dialog(std::move(dialog)) {}

    bool IsShowing() const override { return _dialog && _dialog->IsShowing(); }
    void DontEnableChallengeScreenOnHide() override
    {
        if (auto* dialog = _dialog.Get())
            dialog->DontEnableChallengeScreenOnHide();
    }
    void EnableChallengeScreenOnHide() override
    {
        if (auto* dialog = _dialog.Get())
            dialog->EnableChallengeScreenOnHide();
    }
    // Null here means that the dialog is gone or that the dialog itself returned a null model, so
    // callers must test the result.
    ResultModel Model() const override { return _dialog ? _dialog->Model() : nullptr; }

private:
    Platform::Engine::Ref<ChallengeResultDialog> _dialog;
};

// Follows the same rule as ResultDialogHandle, testing the reference on each call, but offers no
// model.
class ChallengeDialogs::CompletedLooksDialogHandle final : public IResultsDialog
{
public:
    explicit CompletedLooksDialogHandle(Platform::Engine::Ref<Challenges::Cards::CompletedLooksDialog> dialog)
        : _dialog(std::move(dialog))
    {
    }

    bool IsShowing() const override { return _dialog && _dialog->IsShowing(); }
    void DontEnableChallengeScreenOnHide() override
    {
        if (auto* dialog = _dialog.Get())
            dialog->DontEnableChallengeScreenOnHide();
    }
    void EnableChallengeScreenOnHide() override
    {
        if (auto* dialog = _dialog.Get())
            dialog->EnableChallengeScreenOnHide();
    }

private:
    Platform::Engine::Ref<Challenges::Cards::CompletedLooksDialog> _dialog;
};

// A static member rather than a free function, because CompletedLooksDialogHandle is a private
// nested class that code outside ChallengeDialogs cannot name. Being static, it has no object to
// outlive. The handle is made even for an empty reference, so the awaited pointer itself is not
// null.
Platform::Task<std::shared_ptr<ChallengeDialogs::IResultsDialog>> ChallengeDialogs::CompletedLooksHandleOf(
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem)
{
    auto got = dialoguesSystem->Get<Challenges::Cards::CompletedLooksDialog>();
    Platform::Engine::Ref<Challenges::Cards::CompletedLooksDialog> dialog = co_await got;
    co_return std::make_shared<CompletedLooksDialogHandle>(std::move(dialog));
}

namespace
{

// Awaits the reference and leaves the wrapping to make, since this free function may not name the
// private ResultDialogHandle. Both parameters are by value and so stay alive in the coroutine
// while it is suspended.
Platform::Task<std::shared_ptr<ChallengeDialogs::IChallengeResultDialog>> HandleOf(
    Platform::Task<Platform::Engine::Ref<ChallengeResultDialog>> got,
    std::function<std::shared_ptr<ChallengeDialogs::IChallengeResultDialog>(Platform::Engine::Ref<ChallengeResultDialog>)>
        make)
{
    Platform::Engine::Ref<ChallengeResultDialog> dialog = co_await got;
    co_return make(std::move(dialog));
}

} // namespace

ChallengeDialogs::ChallengeDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                   std::shared_ptr<Platform::ILogger> logger,
                                   std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
    : _dialoguesSystem(std::move(dialoguesSystem)), _logger(std::move(logger))
{
    if (loggerProvider)
        _debug = loggerProvider->CreateLogger(LogCategory);
}

Platform::Task<> ChallengeDialogs::ShowFullDescriptionCard(ChallengePtr challenge)
{
    // Passes copies of the shared pointers, so the show can finish and log even if this object is
    // destroyed meanwhile.
    return ShowCard(_dialoguesSystem, std::move(challenge), _logger);
}

Platform::Task<> ChallengeDialogs::HideFullDescriptionCard()
{
    return HideCard(_dialoguesSystem);
}

Platform::Task<> ChallengeDialogs::ShowSubmitDialog(ChallengePtr challenge)
{
    // No catch and no log here, unlike the card: a failing show is for the caller to handle.
    return _dialoguesSystem->Show<SubmitDialog>(std::move(challenge));
}

void ChallengeDialogs::StartSubmitDialogAnimation()
{
    // Returns nothing to await; a caller that needs the end of the dialog uses
    // WaitSubmitDialogClose.
    ChallengeScreen::Submit::SubmitDialogAnimationCommand(_dialoguesSystem, _logger).Execute(Platform::Unit{});
}

Platform::Task<> ChallengeDialogs::WaitSubmitDialogClose()
{
    return WaitClose(std::make_shared<Commands::WaitDialogCloseCommand<SubmitDialog>>(_dialoguesSystem));
}

Platform::Task<std::shared_ptr<ChallengeDialogs::IResultsDialog>> ChallengeDialogs::GetCompletedLooksDialog()
{
    return CompletedLooksHandleOf(_dialoguesSystem);
}

Platform::Task<std::shared_ptr<ChallengeDialogs::IChallengeResultDialog>> ChallengeDialogs::GetChallengeResultDialog()
{
    // The lambda is written inside a member, which gives it access to the private handle class. It
    // captures nothing, so HandleOf can call it after this object has gone.
    return HandleOf(GetResultDialog(_dialoguesSystem),
                    [](Platform::Engine::Ref<ChallengeResultDialog> dialog) -> std::shared_ptr<IChallengeResultDialog>
                    { return std::make_shared<ResultDialogHandle>(std::move(dialog)); });
}

Platform::Task<> ChallengeDialogs::ShowCompletedLooksDialog()
{
    return _dialoguesSystem->Show<Challenges::Cards::CompletedLooksDialog>();
}

Platform::Task<> ChallengeDialogs::ShowChallengeResultDialog(ResultModel model)
{
    // A null model and a model without a Response are treated alike: a warning is logged and an
    // already completed task returned, so an awaiting flow goes on. The order of the tests
    // matters, as Response is read only once model is known to be set.
    if (!model || !model->Response)
    {
        if (_logger)
            _logger->LogWarning(LogCategory, "The challenge result dialog was asked to show no result: nothing shown");
        return Platform::Task<>::CompletedTask();
    }
    return _dialoguesSystem->Show<ChallengeResultDialog>(model->Response);
}

Platform::Task<> ChallengeDialogs::HideCompletedLooksDialog()
{
    // Nothing to hide when the dialog was never made.
    if (auto* dialog = _dialoguesSystem->Loaded<Challenges::Cards::CompletedLooksDialog>(); dialog && dialog->IsShowing())
        dialog->Hide();
    // Completed already when returned: it tells the caller that the hide was requested, not that
    // the dialog has finished closing.
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> ChallengeDialogs::HideChallengeResultDialog()
{
    // Nothing to hide when the dialog was never made.
    if (auto* dialog = _dialoguesSystem->Loaded<ChallengeResultDialog>())
        dialog->Hide();
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> ChallengeDialogs::HideIncreasedVotingLookDialog()
{
    // Both enlarged looks of the result strip; one never made has nothing to hide.
    if (auto* dialog = _dialoguesSystem->Loaded<Common::Views::IncreasedVotingLookDialog>(); dialog && dialog->IsShowing())
        dialog->Hide();
    // Tested apart from the first look, so one call can hide both. If only this dialog was ever
    // made, the first lookup gives null and this one is still hidden.
    if (auto* dialog = _dialoguesSystem->Loaded<ChallengeResult::IncreasedVotingLookWithProfileIconDialog>();
        dialog && dialog->IsShowing())
        dialog->Hide();
    return Platform::Task<>::CompletedTask();
}

} // namespace Drapo::PresentationLayer::Views::Routing
