#pragma once

#include "Api/Messaging/IMessagingService.h"

namespace Framework::Messaging
{

// The platform's side of messaging: the channel, scheduling, the permission, remote registration
// and the notification that opened the application.
class IPushNotification : public Drapo::Api::Messaging::IMessagingService
{
public:
    // Cancels every scheduled notification and removes the shown ones.
    virtual void CancelAllNotifications() = 0;
};

} // namespace Framework::Messaging
