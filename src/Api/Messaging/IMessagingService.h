#pragma once

#include "Api/Messaging/LocalNotificationData.h"
#include "Api/Messaging/MessageEventArgs.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Tasks/Task.h"

#include <functional>

namespace Drapo::Api::Messaging
{

// Push messages and local notifications. Main thread only.
class IMessagingService
{
public:
    using MessageHandler = std::function<void(const MessageEventArgs& args)>;

    virtual ~IMessagingService() = default;

    // The boot's messaging step.
    virtual Platform::Task<> Initialize(bool registerRemoteNotifications) = 0;
    // Schedules a local notification at `fireDate` (the device's local time), daily when `repeat`.
    virtual void ScheduleNotification(const LocalNotificationData& notificationData,
                                      Platform::DateTime fireDate, bool repeat) = 0;
    // Whether the player lets the application show notifications.
    virtual bool GetPermission() = 0;
    // Opens the system page where the player can allow them.
    virtual void RequestPermission() = 0;
    // Every message received.
    virtual Platform::Disposable OnMessageReceive(MessageHandler handler) = 0;
};

} // namespace Drapo::Api::Messaging
