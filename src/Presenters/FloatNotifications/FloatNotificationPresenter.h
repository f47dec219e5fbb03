#pragma once

#include "Api/Progress/IProgressNotificationService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/FloatNotifications/IFloatNotificationView.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::FloatNotifications
{

// Passes every model of the closet-value and the season-stars services to the cards' layer, from
// its start to its end. Main thread only.
class FloatNotificationPresenter final
    : public ::Framework::Core::Presenters::BasePresenter<IFloatNotificationView>
{
public:
    using Service = ApplicationLayer::FloatNotifications::IProgressNotificationService;
    using Inject =
        Platform::DI::Constructor<IFloatNotificationView*, Platform::DI::Id<Service, "LevelNotification">,
                                  Platform::DI::Id<Service, "StarsNotification">>;

    FloatNotificationPresenter(IFloatNotificationView* view,
                               std::shared_ptr<Service> levelNotificationService,
                               std::shared_ptr<Service> starsNotificationService);

    void OnStart() override;
    void OnDestroy() override {}

private:
    std::shared_ptr<Service> _levelNotificationService;
    std::shared_ptr<Service> _starsNotificationService;
};

} // namespace Drapo::PresentationLayer::Presenters::FloatNotifications
