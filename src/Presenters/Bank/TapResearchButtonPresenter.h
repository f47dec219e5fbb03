#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/Bank/ITapResearchButtonView.h"
#include "Services/TapResearch/TapResearchService.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::Bank
{

// The survey button follows the survey wall's readiness (shown at start when it is ready, then
// by every change the service tells); a tap opens the survey wall for the view's analytics
// placement and tracks the click. Main thread only.
class TapResearchButtonPresenter final : public ::Framework::Core::Presenters::BasePresenter<ITapResearchButtonView>
{
public:
    using Inject = Platform::DI::Constructor<ITapResearchButtonView*,
                                             std::shared_ptr<ApplicationCore::Service::TapResearch::TapResearchService>,
                                             std::shared_ptr<Api::Analytics::IGameEventsService>>;

    TapResearchButtonPresenter(ITapResearchButtonView* view,
                               std::shared_ptr<ApplicationCore::Service::TapResearch::TapResearchService> service,
                               std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents);

    void OnStart() override;
    void OnDestroy() override {}

private:
    void OnClick();

    std::shared_ptr<ApplicationCore::Service::TapResearch::TapResearchService> _service;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;
};

} // namespace Drapo::PresentationLayer::Presenters::Bank
