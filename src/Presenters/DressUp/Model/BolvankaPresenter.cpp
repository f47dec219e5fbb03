/*
 * Passes looks from the dress-up service to the model view and passes the view's drawing results
 * back. Both subscriptions are made before the first redraw, so the result of that redraw can be
 * heard.
 */
#include "Presenters/DressUp/Model/BolvankaPresenter.h"

namespace Drapo::PresentationLayer::Presenters::DressUp
{

BolvankaPresenter::BolvankaPresenter(IBolvankaView* view,
                                     std::shared_ptr<DressUpServices::IDressUpService> dressUpService)
    : BasePresenter(view), _dressUpService(std::move(dressUpService))
{
}

// The subscriptions end with the presenter (its handles), so their raw `this` never outlives it.
void BolvankaPresenter::OnStart()
{
    // Raised before the closing call to OnLookModelsUpdated, which clears it again.
    _dressUpService->SetIsFirstLoad(true);
    _dressUpService->LookModelsUpdated()
        .Subscribe([this](const DressUpServices::IDressUpService::LookPtr& look) { OnLookModelsUpdated(look); })
        .AddTo(*this);
    // Captures the service itself, since the handler needs nothing else from the presenter.
    View->OnLookLoadFinish()
        .Subscribe([service = _dressUpService](bool success) { service->InvokeLookLoadCompletion(success); })
        .AddTo(*this);
    OnLookModelsUpdated(_dressUpService->CurrentLook());
}

void BolvankaPresenter::OnDestroy()
{
}

void BolvankaPresenter::OnLookModelsUpdated(const DressUpServices::IDressUpService::LookPtr& look)
{
    if (_dressUpService->IsFirstLoad())
        _dressUpService->SetIsFirstLoad(false);
    View->UpdateLook(look);
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp
