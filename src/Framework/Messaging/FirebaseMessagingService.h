#pragma once

#include "Api/Messaging/IMessagingHistory.h"
#include "Api/Messaging/IMessagingService.h"
#include "Framework/Messaging/IPushNotification.h"
#include "Framework/Messaging/MessagingSettings.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <vector>

namespace Framework::Messaging
{

// Messaging as the game sees it, made with the container and kept for the run. Every message
// of the implementer is added to the history (with the device's local time) and then raised
// again; a failure in either step is logged, never passed to the platform.
//
// Reminders: made, and at every regained focus, it cancels every notification; the first loss
// of focus (or quitting) after that schedules the settings' reminders once, in list order,
// skipping those whose fire time has passed. A fire time that does not parse ends that pass with
// its exception (to the engine's event dispatch): the reminders before it stay scheduled and the
// next loss of focus tries again from the top. Texts are the localization package's for the
// descriptor's keys when the settings use localization, else the descriptor's own.
//
// Main thread only; needs a running engine (its focus and quit events).
class FirebaseMessagingService final : public Drapo::Api::Messaging::IMessagingService,
                                       public Platform::IDisposable,
                                       public Drapo::Api::Messaging::IMessagingHistory
{
public:
    static constexpr const char* LogTag = "MessagingController";

    using Interfaces =
        Platform::DI::Interfaces<Drapo::Api::Messaging::IMessagingService, Platform::IDisposable,
                                 Drapo::Api::Messaging::IMessagingHistory>;
    using Inject =
        Platform::DI::Constructor<std::shared_ptr<MessagingSettings>, std::shared_ptr<IPushNotification>,
                                  std::shared_ptr<Platform::ILogger>>;

    // `messagingSettings` may be null: nothing is scheduled.
    FirebaseMessagingService(std::shared_ptr<MessagingSettings> messagingSettings,
                             std::shared_ptr<IPushNotification> implementer,
                             std::shared_ptr<Platform::ILogger> logger);
    ~FirebaseMessagingService() override;

    // Asks the implementer to set up, always with remote registration.
    Platform::Task<> Initialize(bool registerRemoteNotifications) override;
    void ScheduleNotification(const Drapo::Api::Messaging::LocalNotificationData& notificationData,
                              Platform::DateTime fireDate, bool repeat) override;
    bool GetPermission() override;
    void RequestPermission() override;
    Platform::Disposable OnMessageReceive(MessageHandler handler) override;
    // Stops hearing the implementer's messages; the focus and quit handlers stay.
    void Dispose() override;
    const std::vector<Drapo::Api::Messaging::MessageLog>& MessageHistory() const override
    {
        return _messageHistory;
    }

private:
    void OnPushReceived(const Drapo::Api::Messaging::MessageEventArgs& args);
    void OnFocusChanged(bool hasFocus);
    void CancelAll();
    void ScheduleAll();
    void Schedule(const ScheduleMessage& message);

    std::shared_ptr<IPushNotification> _implementer;
    std::shared_ptr<MessagingSettings> _messagingSettings;
    bool _notificationsScheduled = false;
    std::shared_ptr<Platform::ILogger> Logger;
    std::vector<Drapo::Api::Messaging::MessageLog> _messageHistory;
    // A listener that throws ends the raise; the receipt logs it.
    Platform::ListenerList<MessageHandler, Platform::ListenerPolicy::StopAtThrow> _onMessageReceive;

    Platform::Disposable _pushSubscription;
    Platform::Disposable _focusSubscription;
    Platform::Disposable _quitSubscription;
};

} // namespace Framework::Messaging
