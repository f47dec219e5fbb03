#pragma once

#include "Framework/Messaging/IPushNotification.h"
#include "Platform/Core/ListenerList.h"

namespace Framework::Messaging
{

// Messaging that does nothing: no registration, no notifications, permission granted. Its
// message event is raised only by `MessageReceiveInvoke`, and a listener's exception reaches the
// caller. Bound by no installer.
class NullPushNotification final : public IPushNotification
{
public:
    void CancelAllNotifications() override {}
    Platform::Task<> Initialize(bool) override { return Platform::Task<>::CompletedTask(); }
    void ScheduleNotification(const Drapo::Api::Messaging::LocalNotificationData&, Platform::DateTime,
                              bool) override
    {
    }
    bool GetPermission() override { return true; }
    void RequestPermission() override {}
    Platform::Disposable OnMessageReceive(MessageHandler handler) override
    {
        return _onMessageReceive.Add(std::move(handler));
    }

    void MessageReceiveInvoke(const Drapo::Api::Messaging::MessageEventArgs& args) const
    {
        _onMessageReceive.Raise([&args](const MessageHandler& handler) { handler(args); });
    }

private:
    Platform::ListenerList<MessageHandler, Platform::ListenerPolicy::StopAtThrow> _onMessageReceive;
};

} // namespace Framework::Messaging
