/*
 * Keeps the settings' reminders scheduled while the game is out of focus and cancelled while it is
 * in use, and relays incoming messages to the game's listeners. The constructor wires three
 * sources: the implementer's messages, focus changes and quitting. Focus and quit events lead to
 * CancelAll or ScheduleAll, which share _notificationsScheduled so that one absence yields one set
 * of reminders. Messages take a separate path through OnPushReceived into the history and on to
 * the listeners.
 */
#include "Framework/Messaging/FirebaseMessagingService.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Sdk/Localization/LocalizationManager.h"

namespace Framework::Messaging
{

using Drapo::Api::Messaging::LocalNotificationData;
using Drapo::Api::Messaging::MessageEventArgs;

FirebaseMessagingService::FirebaseMessagingService(std::shared_ptr<MessagingSettings> messagingSettings,
                                                   std::shared_ptr<IPushNotification> implementer,
                                                   std::shared_ptr<Platform::ILogger> logger)
    : _implementer(std::move(implementer)), _messagingSettings(std::move(messagingSettings)),
      Logger(std::move(logger))
{
    // A raw `this` is safe in these handlers: their handles are fields, disposed at the latest by
    // the destructor.
    _pushSubscription =
        _implementer->OnMessageReceive([this](const MessageEventArgs& args) { OnPushReceived(args); });
    // Clears reminders left from an earlier run, which the new process has no record of; the flag
    // starts out matching that empty state.
    CancelAll();
    _focusSubscription = Platform::Engine::Application::FocusChanged().Subscribe(
        [this](const bool& hasFocus) { OnFocusChanged(hasFocus); });
    _quitSubscription =
        Platform::Engine::Application::Quitting().Subscribe([this](const Platform::Unit&) { ScheduleAll(); });
}

FirebaseMessagingService::~FirebaseMessagingService()
{
    // The push handle may already have been disposed through Dispose; the focus and quit handles
    // are released here alone.
    _pushSubscription.Dispose();
    _focusSubscription.Dispose();
    _quitSubscription.Dispose();
}

Platform::Task<> FirebaseMessagingService::Initialize(bool)
{
    return _implementer->Initialize(true);
}

void FirebaseMessagingService::ScheduleNotification(const LocalNotificationData& notificationData,
                                                    Platform::DateTime fireDate, bool repeat)
{
    // Does not touch _notificationsScheduled, so the settings' reminders are still scheduled at
    // the next loss of focus. The next CancelAll removes this notification along with the others.
    _implementer->ScheduleNotification(notificationData, fireDate, repeat);
}

bool FirebaseMessagingService::GetPermission()
{
    return _implementer->GetPermission();
}

void FirebaseMessagingService::RequestPermission()
{
    _implementer->RequestPermission();
}

Platform::Disposable FirebaseMessagingService::OnMessageReceive(MessageHandler handler)
{
    return _onMessageReceive.Add(std::move(handler));
}

void FirebaseMessagingService::Dispose()
{
    _pushSubscription.Dispose();
}

void FirebaseMessagingService::OnPushReceived(const MessageEventArgs& args)
{
    try
    {
        // Stored before the raise, so the message stays in the history even when a listener
        // throws. Listeners after the one that threw do not get it.
        _messageHistory.push_back({Platform::Engine::WallClock::Now(), args});
        _onMessageReceive.Raise([&args](const MessageHandler& handler) { handler(args); });
    }
    catch (...)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(
            Logger.get(), LogTag, std::current_exception(), "Failed to handle push receive");
    }
}

void FirebaseMessagingService::OnFocusChanged(bool hasFocus)
{
    // Losing focus and then quitting schedules once, as the quit finds the flag set. Losing,
    // regaining and losing focus again schedules, cancels and schedules anew.
    if (hasFocus)
        CancelAll();
    else
        ScheduleAll();
}

void FirebaseMessagingService::CancelAll()
{
    Logger->Log(LogTag, "Cancel all Push notifications...");
    _implementer->CancelAllNotifications();
    // Cleared after the cancel, which lets the next loss of focus schedule again.
    _notificationsScheduled = false;
}

void FirebaseMessagingService::ScheduleAll()
{
    // With null settings the flag stays false and each call simply returns here.
    if (_notificationsScheduled || !_messagingSettings)
        return;
    Logger->Log(LogTag, "Schedule notifications");
    for (const auto& message : _messagingSettings->Notifications())
        Schedule(message);
    // Set after the whole list has gone through, so a pass ended by an exception does not count as
    // done.
    _notificationsScheduled = true;
}

void FirebaseMessagingService::Schedule(const ScheduleMessage& message)
{
    const Platform::DateTime fireTime = message.FireTime();
    const auto& descriptor = message.Descriptor();
    // A fire time equal to now counts as passed: at 09:00:00 a message for 09:00:00 is ignored and
    // one for 09:00:01 is scheduled. Repeating messages get the same test.
    if (fireTime <= Platform::Engine::WallClock::Now())
    {
        Logger->Log(LogTag, "Ignored push notification with message '" + descriptor.Body() + "'");
        return;
    }
    Logger->Log(LogTag, "Schedule push notification with message '" + descriptor.Body() + "'");
    LocalNotificationData data(descriptor.Title(), descriptor.Body());
    // The descriptor's title and body serve as translation keys here, so with localization on, the
    // log lines above show the key and not the translated text.
    if (_messagingSettings->UseLocalization())
        data = LocalNotificationData(
            Platform::Sdk::Localization::LocalizationManager::GetTranslation(descriptor.Title(), true),
            Platform::Sdk::Localization::LocalizationManager::GetTranslation(descriptor.Body(), true));
    _implementer->ScheduleNotification(data, fireTime, message.Repeat());
}

} // namespace Framework::Messaging
