/*
 * Hides the offer-wall button while the service has no wall to offer, asks again on every signal,
 * and opens the wall on request.
 */
#include "Presenters/Bank/TapJoyPresenter.h"

namespace Drapo::PresentationLayer::Presenters::Bank
{

TapJoyPresenter::TapJoyPresenter(ITapJoyView* view,
                                 std::shared_ptr<ApplicationCore::Service::Tapjoy::TapjoyService> tapjoyService)
    : BasePresenter(view), _tapjoyService(std::move(tapjoyService))
{
}

void TapJoyPresenter::OnStart()
{
    // With a wall available at start, nothing is subscribed and the view is not touched.
    if (_tapjoyService->IsAvailable())
        return;
    // The handle ends with the presenter, which the view outlives.
    _tapjoyService->TapjoyInitialized().Subscribe([this](const Platform::Unit&) { TryToActivateTapjoyButton(); }).AddTo(*this);
    View->SetActive(false);
}

void TapJoyPresenter::TryToActivateTapjoyButton()
{
    View->SetActive(_tapjoyService->IsAvailable());
}

Platform::Task<> TapJoyPresenter::ShowOfferWall()
{
    co_await Run(_tapjoyService->LoadPlacement());
}

} // namespace Drapo::PresentationLayer::Presenters::Bank
