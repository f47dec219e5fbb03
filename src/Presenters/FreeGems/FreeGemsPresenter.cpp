/*
 * Decides when the free-gems menu starts to follow partner offers and reports whether one is
 * available. Everything passes through TutorialComplete, either at start or when the tutorial's
 * last step is reported, and from then on each enabling of the view triggers a new check.
 */
#include "Presenters/FreeGems/FreeGemsPresenter.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::FreeGems
{

FreeGemsPresenter::FreeGemsPresenter(
    IFreeGemsView* view, std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
    std::shared_ptr<ApplicationCore::Service::Tapjoy::TapjoyService> tapjoyService,
    std::shared_ptr<Api::Bank::IGCOWMarketplaceService> zudaMarketplaceService,
    std::shared_ptr<ApplicationCore::Service::TapResearch::TapResearchService> tapResearchService)
    : BasePresenter(view), _tutorialService(std::move(tutorialService)), _tapjoyService(std::move(tapjoyService)),
      _zudaMarketplaceService(std::move(zudaMarketplaceService)), _tapResearchService(std::move(tapResearchService))
{
}

void FreeGemsPresenter::OnStart()
{
    // While the tutorial is available, only its steps are followed, and the menu is not brought in
    // on this path.
    if (_tutorialService->Available())
    {
        _tutorialSteps = _tutorialService->OnStepComplete().Subscribe(
            [this](const ApplicationLayer::Tutorial::ITutorialService::Step& step)
            {
                if (step == ApplicationLayer::Tutorial::ITutorialService::Step::TutorialComplete)
                    TutorialComplete();
            });
        return;
    }
    TutorialComplete();
    View->EnableFreeGemsButton();
}

void FreeGemsPresenter::OnDestroy()
{
    // These handles are kept as fields, not tied with AddTo, so they must be ended here: their
    // handlers capture `this`.
    _tutorialSteps.Dispose();
    _tapResearchReadiness.Dispose();
    _freeGemsEnabled.Dispose();
}

void FreeGemsPresenter::TutorialComplete()
{
    // On the direct path from OnStart this handle is still empty; otherwise it ends the step
    // subscription whose handler is running.
    _tutorialSteps.Dispose();
    if (_listening)
        return;
    _listening = true;
    _freeGemsEnabled = View->FreeGemsEnabled().Subscribe([this](const Platform::Unit&) { GetMarketsAvailability(); });
    // Only stores the flag; the view learns of a readiness change at its next enabling.
    _tapResearchReadiness = _tapResearchService->TapResearchPlacementReadinessChanged().Subscribe(
        [this](bool ready) { _tapResearchIsAvailable = ready; });
}

void FreeGemsPresenter::GetMarketsAvailability()
{
    View->MarkCanBeShown(_tapjoyService->IsAvailable() || _zudaMarketplaceService->EnableBankButton() ||
                         _tapResearchIsAvailable);
}

} // namespace Drapo::PresentationLayer::Presenters::FreeGems
