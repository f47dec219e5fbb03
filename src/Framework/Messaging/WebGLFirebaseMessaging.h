#pragma once

#include "Framework/Messaging/BaseFirebaseMessaging.h"

namespace Framework::Messaging
{

// Messaging in a browser build: remote messages only; no local notifications, no permission.
// Bound by no installer.
class WebGLFirebaseMessaging final : public BaseFirebaseMessaging
{
public:
    using BaseFirebaseMessaging::BaseFirebaseMessaging;

    void ScheduleNotification(const Drapo::Api::Messaging::LocalNotificationData&, Platform::DateTime,
                              bool) override
    {
    }
    void CancelAllNotifications() override {}
    bool GetPermission() override { return false; }
    void RequestPermission() override {}

protected:
    void CheckReceivedLocalNotifications() override {}
};

} // namespace Framework::Messaging
