#pragma once

#include "Api/Bank/IGCOWMarketplaceService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Disposable.h"
#include "Presenters/FreeGems/IFreeGemsView.h"
#include "Services/TapResearch/TapResearchService.h"
#include "Services/Tapjoy/TapjoyService.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::FreeGems
{

// Tells the free-gems menu whether a partner offer (the offer wall, the marketplace, a ready
// survey) is available, each time the menu is enabled; partner offers count only once the
// tutorial is complete. A tutorial completed while the presenter runs does not bring the menu in
// by itself. Main thread only.
class FreeGemsPresenter final : public ::Framework::Core::Presenters::BasePresenter<IFreeGemsView>
{
public:
    using Inject =
        Platform::DI::Constructor<IFreeGemsView*, std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>,
                                  std::shared_ptr<ApplicationCore::Service::Tapjoy::TapjoyService>,
                                  std::shared_ptr<Api::Bank::IGCOWMarketplaceService>,
                                  std::shared_ptr<ApplicationCore::Service::TapResearch::TapResearchService>>;

    FreeGemsPresenter(IFreeGemsView* view, std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                      std::shared_ptr<ApplicationCore::Service::Tapjoy::TapjoyService> tapjoyService,
                      std::shared_ptr<Api::Bank::IGCOWMarketplaceService> zudaMarketplaceService,
                      std::shared_ptr<ApplicationCore::Service::TapResearch::TapResearchService> tapResearchService);

    void OnStart() override;
    void OnDestroy() override;

private:
    void TutorialComplete();
    void GetMarketsAvailability();

    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<ApplicationCore::Service::Tapjoy::TapjoyService> _tapjoyService;
    std::shared_ptr<Api::Bank::IGCOWMarketplaceService> _zudaMarketplaceService;
    std::shared_ptr<ApplicationCore::Service::TapResearch::TapResearchService> _tapResearchService;
    bool _tapResearchIsAvailable = false;
    bool _listening = false;
    Platform::Rx::Disposable _tutorialSteps;
    Platform::Rx::Disposable _freeGemsEnabled;
    Platform::Rx::Disposable _tapResearchReadiness;
};

} // namespace Drapo::PresentationLayer::Presenters::FreeGems
