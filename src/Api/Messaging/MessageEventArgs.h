#pragma once

#include "Api/Messaging/LocalNotificationData.h"
#include "Platform/Core/DateTime.h"

#include <map>
#include <optional>
#include <string>

namespace Drapo::Api::Messaging
{

// One message of the run: a push (remote when its data says "messageType": "remote") or the
// local notification the application was opened from.
struct MessageEventArgs
{
    bool IsRemote = false;
    LocalNotificationData NotificationData;
    // The push's data ("dialog_class" names a dialog to open); none for a local notification.
    std::optional<std::map<std::string, std::string>> Data;
};

// A message with the device's local time of its receipt.
struct MessageLog
{
    Platform::DateTime ReceiveTime;
    MessageEventArgs MessageArgs;
};

} // namespace Drapo::Api::Messaging
