#pragma once

#include "Framework/Messaging/BaseFirebaseMessaging.h"
#include "Platform/DI/Injection.h"
#include "Platform/Sdk/Notifications/NotificationCenter.h"

namespace Framework::Messaging
{

// Messaging on Android: reminders as local notifications on "channel_id" (the channel is
// registered at every `Initialize`), the application's notification switch as the permission,
// its system settings page as the request, and the reminder that opened the application raised
// as a local message. A failing call into the runtime is logged, never rethrown.
class AndroidFirebaseMessaging final : public BaseFirebaseMessaging
{
public:
    static constexpr const char* ChannelId = "channel_id";
    static const Platform::Sdk::Notifications::NotificationChannel& Channel();

    using Inject =
        Platform::DI::Constructor<std::shared_ptr<Drapo::Api::Firebase::IFirebaseMessaging>,
                                  std::shared_ptr<Platform::ILogger>,
                                  std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer>,
                                  std::shared_ptr<Drapo::Api::Messaging::IMessagingTokenProvider>>;
    using BaseFirebaseMessaging::BaseFirebaseMessaging;

    Platform::Task<> Initialize(bool registerRemoteNotifications) override;
    void ScheduleNotification(const Drapo::Api::Messaging::LocalNotificationData& notificationData,
                              Platform::DateTime fireDate, bool repeat) override;
    void CancelAllNotifications() override;
    bool GetPermission() override;
    void RequestPermission() override;

protected:
    void CheckReceivedLocalNotifications() override;
};

} // namespace Framework::Messaging
