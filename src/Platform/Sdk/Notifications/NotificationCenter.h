#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk::Notifications
{

enum class Importance
{
    None = 0,
    Low = 2,
    Default = 3,
    High = 4,
};

enum class LockScreenVisibility
{
    Secret = -1,
    Private = 0,
    Public = 1,
};

// A channel notifications are sent on, with how the system shows them.
struct NotificationChannel
{
    std::string Id;
    std::string Name;
    std::string Description;
    Importance Level = Importance::Default;
    bool CanShowBadge = true;
    bool CanBypassDnd = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<long> VibrationPattern;
    LockScreenVisibility LockScreen = LockScreenVisibility::Private;
};

// A notification to show at its fire time (the device's local time), again every repeat interval
// when it has one. The intent data comes back with the intent when the player opens the
// application from it.
struct LocalNotification
{
    std::string Title;
    std::string Text;
    DateTime FireTime;
    std::optional<TimeSpan> RepeatInterval;
    std::string IntentData;
};

// The notification the application was opened from.
struct NotificationIntent
{
    int Id = 0;
    std::string Channel;
    LocalNotification Notification;
};

// The local-notification package. This machine shows no notifications and nothing fires while
// the client is closed: the package records the channels, the notifications scheduled and the
// cancellations, and a test sets the notification that "opened" the application. Main thread
// only; nothing here throws into its caller.
class NotificationCenter
{
public:
    static void RegisterNotificationChannel(const NotificationChannel& channel);
    // Schedules `notification` on a registered channel; its id, or -1 (nothing scheduled) for a
    // channel that was never registered.
    static int SendNotification(const LocalNotification& notification, const std::string& channelId);
    // Cancels every scheduled notification and removes the shown ones.
    static void CancelAllNotifications();
    // The notification the application was opened from, if any.
    static std::optional<NotificationIntent> GetLastNotificationIntent();

    // Test entries and records.
    static std::vector<NotificationChannel> Channels();
    // What is scheduled now, in the order it was sent.
    static std::vector<NotificationIntent> Scheduled();
    static int CancelAllCount();
    static void SetLaunchIntent(std::optional<NotificationIntent> intent);
    // Forgets everything (test fixtures).
    static void Reset();
};

} // namespace Platform::Sdk::Notifications
