/*
 * Keeps a reminder's fire time as text and turns it back into a date on request.
 */
#include "Framework/Messaging/MessagingSettings.h"

#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/DateTimeFormatter.h"
#include "Platform/Text/DateTimeParser.h"

namespace Framework::Messaging
{

ScheduleMessage::ScheduleMessage(NotificationDescriptor descriptor, Platform::DateTime fireDate, bool repeats)
    : notificationDescriptor(std::move(descriptor)),
      fireTime(
          Platform::Text::FormatDateTime(fireDate, "G", Platform::Text::CultureInfo::InvariantCulture())),
      repeat(repeats)
{
}

Platform::DateTime ScheduleMessage::FireTime() const
{
    // Parsed anew on each call. The constructor writes with the invariant culture to match this
    // parser, so the device's language does not affect the result.
    return Platform::Text::ParseInvariantGeneralDateTime(fireTime);
}

} // namespace Framework::Messaging
