/*
 * Joins two progress services to one view through a single handler, so the view gets the models of
 * both in the order they are raised.
 */
#include "Presenters/FloatNotifications/FloatNotificationPresenter.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::FloatNotifications
{

// Both services have the same type, so the argument order must follow the ids listed in `Inject`;
// swapped arguments would still compile.
FloatNotificationPresenter::FloatNotificationPresenter(IFloatNotificationView* view,
                                                       std::shared_ptr<Service> levelNotificationService,
                                                       std::shared_ptr<Service> starsNotificationService)
    : BasePresenter(view), _levelNotificationService(std::move(levelNotificationService)),
      _starsNotificationService(std::move(starsNotificationService))
{
}

void FloatNotificationPresenter::OnStart()
{
    // `this` is safe: the handles end with the presenter.
    auto show = [this](const ApplicationLayer::FloatNotifications::ProgressNotificationModel& model)
    { View->ShowDialog(model); };
    _levelNotificationService->ShowValueCloseNotification(show).AddTo(*this);
    _starsNotificationService->ShowValueCloseNotification(show).AddTo(*this);
}

} // namespace Drapo::PresentationLayer::Presenters::FloatNotifications
