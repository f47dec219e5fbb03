/*
 * Turns the steps of the card's showing into calls on shared services. The presenter holds no
 * state beyond those services and makes no call on its view, so what the player sees changes
 * through the currency bar, the dress-up view and the router.
 */
#include "Presenters/ChallengeScreen/Cards/ChallengeCardFullDescriptionPresenter.h"

#include <utility>

namespace Drapo::Challenges::Cards
{

using ApplicationLayer::CurrencyView::CurrencyViewState;
using ApplicationLayer::Tutorial::ITutorialService;
using ApplicationLayer::UserServices::ViewType;

ChallengeCardFullDescriptionPresenter::ChallengeCardFullDescriptionPresenter(
    IChallengeCardFullDescriptionView* view,
    std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> currencyViewService,
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
    std::shared_ptr<ApplicationLayer::Routing::IRouter> router)
    : BasePresenter(view), _currencyViewService(std::move(currencyViewService)),
      _dressUpViewService(std::move(dressUpViewService)), _tutorialService(std::move(tutorialService)),
      _router(std::move(router))
{
}

void ChallengeCardFullDescriptionPresenter::OnStart()
{
    _currencyViewService->StateUpdate(CurrencyViewState::Full);
}

bool ChallengeCardFullDescriptionPresenter::TutorialComplete() const
{
    // Asked afresh on each call and not cached, so the answer can change while the card shows.
    return _tutorialService->IsStepCompleted(ITutorialService::Step::TutorialSubmitLook);
}

void ChallengeCardFullDescriptionPresenter::GoToDressUpMode()
{
    _dressUpViewService->ChangeViewType(ViewType::CategorySelect);
    _currencyViewService->StateUpdate(CurrencyViewState::WithoutTickets);
}

void ChallengeCardFullDescriptionPresenter::GoToShowingMode()
{
    // The currency bar is left alone: after GoToDressUpMode it stays in WithoutTickets.
    _dressUpViewService->ChangeViewType(ViewType::FullGirlLook);
}

Platform::Task<> ChallengeCardFullDescriptionPresenter::ExitToMenu()
{
    // Run ends the wait as cancelled if the presenter ends first, so a caller must expect a
    // cancellation here.
    return Run(_router->ExitToMenu());
}

} // namespace Drapo::Challenges::Cards
