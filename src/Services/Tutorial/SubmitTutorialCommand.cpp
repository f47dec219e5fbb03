/*
 * Runs its three effects behind one completion check, which `CompleteStep` itself closes for later
 * executions.
 */
#include "Services/Tutorial/SubmitTutorialCommand.h"

#include <utility>

namespace Drapo::ApplicationLayer::Tutorial
{

SubmitTutorialCommand::SubmitTutorialCommand(
    std::shared_ptr<ITutorialService> tutorialService,
    std::shared_ptr<CurrencyView::ICurrencyViewService> currencyViewService)
    : _tutorialService(std::move(tutorialService)), _currencyViewService(std::move(currencyViewService))
{
}

void SubmitTutorialCommand::ExecuteInternal()
{
    constexpr auto step = ITutorialService::Step::TutorialSubmitLook;
    if (_tutorialService->IsStepCompleted(step))
        return;
    // `TutorialService` turns a throw from starting the save into a failed task, so the local
    // completion and the currency bar below still follow.
    _tutorialService->SendCompleteStepToServer(step).Forget();
    _tutorialService->CompleteStep(step);
    _currencyViewService->StateUpdate(CurrencyView::CurrencyViewState::Full);
}

} // namespace Drapo::ApplicationLayer::Tutorial
