#pragma once

#include "Api/Progress/ProgressNotificationModel.h"

namespace Drapo::PresentationLayer::Presenters::FloatNotifications
{

// The progress cards' layer: each model drops a card under the ones on screen. Main thread only.
class IFloatNotificationView
{
public:
    virtual ~IFloatNotificationView() = default;
    virtual void ShowDialog(const ApplicationLayer::FloatNotifications::ProgressNotificationModel& model) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::FloatNotifications
