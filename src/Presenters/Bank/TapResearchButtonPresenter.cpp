/*
 * Mirrors the survey service's readiness onto the button and turns a tap into a shown placement
 * and a click event.
 */
#include "Presenters/Bank/TapResearchButtonPresenter.h"

namespace Drapo::PresentationLayer::Presenters::Bank
{

TapResearchButtonPresenter::TapResearchButtonPresenter(
    ITapResearchButtonView* view, std::shared_ptr<ApplicationCore::Service::TapResearch::TapResearchService> service,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents)
    : BasePresenter(view), _service(std::move(service)), _gameEvents(std::move(gameEvents))
{
}

void TapResearchButtonPresenter::OnStart()
{
    // Both handles end with the presenter, which the view outlives.
    _service->TapResearchPlacementReadinessChanged().Subscribe([this](bool ready) { View->SetActive(ready); }).AddTo(*this);
    View->OnButtonClick().Subscribe([this](const Platform::Unit&) { OnClick(); }).AddTo(*this);
    // Readiness that came before the subscription is applied here, so the button need not wait for
    // a change to show.
    View->SetActive(_service->IsPlacementReady());
}

void TapResearchButtonPresenter::OnClick()
{
    // The name is read once, so the placement shown and the one tracked are the same.
    const std::string placement = View->GetAnalyticsPlacementName();
    _service->ShowPlacement(placement);
    _gameEvents->TrackTapResearchClick(placement);
}

} // namespace Drapo::PresentationLayer::Presenters::Bank
