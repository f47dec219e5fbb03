/*
 * Carries out the messaging contract with Android's notification centre and system settings.
 * Initialize registers the channel and then runs the base start-up, which calls back into
 * CheckReceivedLocalNotifications. ScheduleNotification stores the message as JSON in the
 * notification's intent and CheckReceivedLocalNotifications reads it back after a launch, so both
 * must keep the same format.
 */
#include "Framework/Messaging/AndroidFirebaseMessaging.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Sdk/Android/AndroidBridge.h"
#include "Platform/Text/Json.h"

namespace Framework::Messaging
{

using Drapo::Api::Messaging::LocalNotificationData;
using Drapo::Api::Messaging::MessageEventArgs;
namespace Notifications = Platform::Sdk::Notifications;
namespace Android = Platform::Sdk::Android;

const Notifications::NotificationChannel& AndroidFirebaseMessaging::Channel()
{
    // Built on the first call and shared afterwards. Its id must stay the one passed to
    // SendNotification, or reminders would be sent to a channel that was never registered.
    static const Notifications::NotificationChannel channel{ChannelId,
                                                            "Default Channel",
                                                            "Generic notifications",
                                                            Notifications::Importance::Default,
                                                            /*CanShowBadge*/ true,
                                                            /*CanBypassDnd*/ false,
                                                            /*EnableLights*/ false,
                                                            /*EnableVibration*/ false,
                                                            {},
                                                            Notifications::LockScreenVisibility::Private};
    return channel;
}

Platform::Task<> AndroidFirebaseMessaging::Initialize(bool registerRemoteNotifications)
{
    // The channel comes first because Android 8 and later do not show a notification posted to an
    // unregistered channel.
    Notifications::NotificationCenter::RegisterNotificationChannel(Channel());
    return BaseFirebaseMessaging::Initialize(registerRemoteNotifications);
}

void AndroidFirebaseMessaging::ScheduleNotification(const LocalNotificationData& notificationData,
                                                    Platform::DateTime fireDate, bool repeat)
{
    Notifications::LocalNotification notification;
    notification.Title = notificationData.Title.value_or("");
    notification.Text = notificationData.Body.value_or("");
    notification.FireTime = fireDate;
    // A repeat is daily: a first fire at 09:00 on the 10th is followed by one at 09:00 on the
    // 11th. Without it the interval keeps its default.
    if (repeat)
        notification.RepeatInterval = Platform::TimeSpan::FromDays(1);
    // Serializes the caller's data, not the substituted texts above, so a missing title is shown
    // as an empty string while the JSON still comes from the data as given.
    notification.IntentData = Platform::Text::Json::Serialize(notificationData);
    Notifications::NotificationCenter::SendNotification(notification, ChannelId);
}

void AndroidFirebaseMessaging::CancelAllNotifications()
{
    Notifications::NotificationCenter::CancelAllNotifications();
}

bool AndroidFirebaseMessaging::GetPermission()
{
    // Covers the whole chain of bridge calls; a failure at any of them is reported to the caller
    // as permission not granted.
    try
    {
        const Android::Activity activity = Android::AndroidRuntime::CurrentActivity();
        const Android::Context context = activity.GetApplicationContext();
        return Android::NotificationManagerCompat::From(context).AreNotificationsEnabled();
    }
    catch (const std::exception& e)
    {
        Logger->Log(LogTag, "Unable to check notification permission:\n" + Platform::ExceptionMessage(e));
        return false;
    }
}

// Opens the application's own page in the system settings and returns without waiting for the
// user. The outcome has to be read later through GetPermission.
void AndroidFirebaseMessaging::RequestPermission()
{
    try
    {
        const Android::Activity activity = Android::AndroidRuntime::CurrentActivity();
        const std::string packageName = activity.GetPackageName();
        // Builds the URI "package:" plus the package name, which tells the settings screen whose
        // details to show.
        const Android::Uri uri = Android::Uri::FromParts("package", packageName, std::nullopt);
        Android::Intent intent("android.settings.APPLICATION_DETAILS_SETTINGS", uri);
        intent.AddCategory("android.intent.category.DEFAULT");
        intent.SetFlags(Android::Intent::FlagActivityNewTask);
        activity.StartActivity(intent);
    }
    catch (const std::exception&)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(
            Logger.get(), LogTag, std::current_exception(), "Unable to open app settings");
    }
}

void AndroidFirebaseMessaging::CheckReceivedLocalNotifications()
{
    // No intent means the application was not opened from a notification, so nothing is raised.
    const auto intent = Notifications::NotificationCenter::GetLastNotificationIntent();
    if (!intent)
        return;
    Logger->Log(LogTag, "Receive local notification");
    // Empty texts are the fallback: if the JSON cannot be parsed, or is a literal null, the
    // message is still raised, so listeners learn of the opening even without its content.
    LocalNotificationData data{std::string(), std::string()};
    try
    {
        auto parsed = Platform::Text::Json::Deserialize<std::optional<LocalNotificationData>>(
            intent->Notification.IntentData);
        if (parsed)
            data = std::move(*parsed);
    }
    catch (const std::exception&)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(
            Logger.get(), LogTag, std::current_exception(), "Unable to parse local notification data");
    }
    MessageEventArgs args;
    args.IsRemote = false;
    // Passes on the title and body alone; anything else the JSON held stops here.
    args.NotificationData = LocalNotificationData(data.Title, data.Body);
    RaiseMessageReceive(args);
}

} // namespace Framework::Messaging
