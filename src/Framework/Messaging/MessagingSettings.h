#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Text/JsonRecord.h"

#include <string>
#include <vector>

namespace Framework::Messaging
{

// A reminder's texts: localization keys when the settings use localization, else the texts.
struct NotificationDescriptor
{
    std::string title;
    std::string body;

    const std::string& Title() const { return title; }
    const std::string& Body() const { return body; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("title", &NotificationDescriptor::title),
                       Field("body", &NotificationDescriptor::body)};
    }
};

// One reminder: its texts, when it fires (the device's local time, kept as the invariant
// general text "MM/dd/yyyy HH:mm:ss") and whether it repeats daily.
struct ScheduleMessage
{
    NotificationDescriptor notificationDescriptor;
    std::string fireTime;
    bool repeat = false;

    ScheduleMessage() = default;
    ScheduleMessage(NotificationDescriptor descriptor, Platform::DateTime fireDate, bool repeats);

    const NotificationDescriptor& Descriptor() const { return notificationDescriptor; }
    // Parsed at each read; FormatException for a text that is not the invariant general form.
    Platform::DateTime FireTime() const;
    bool Repeat() const { return repeat; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("notificationDescriptor", &ScheduleMessage::notificationDescriptor),
                       Field("fireTime", &ScheduleMessage::fireTime),
                       Field("repeat", &ScheduleMessage::repeat)};
    }
};

// The reminders scheduled whenever the player leaves the application (authored content, read
// from "Configs/MessagingSettings.json" of the streaming assets with these field names).
struct MessagingSettings
{
    bool useLocalization = true;
    std::vector<ScheduleMessage> notifications;

    bool UseLocalization() const { return useLocalization; }
    const std::vector<ScheduleMessage>& Notifications() const { return notifications; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("useLocalization", &MessagingSettings::useLocalization),
                       Field("notifications", &MessagingSettings::notifications)};
    }
};

} // namespace Framework::Messaging
