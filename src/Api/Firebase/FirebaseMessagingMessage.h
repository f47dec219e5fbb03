#pragma once

#include <map>
#include <optional>
#include <string>

namespace Drapo::Api::Firebase
{

// The Android part of a push message's notification.
class FirebaseMessagingAndroidNotificationParams
{
public:
    explicit FirebaseMessagingAndroidNotificationParams(std::string channelId) : _channelId(std::move(channelId)) {}

    const std::string& ChannelId() const { return _channelId; }

private:
    std::string _channelId;
};

// The notification part of a push message (what the system shows).
class FirebaseMessagingNotification
{
public:
    FirebaseMessagingNotification(std::string title, std::string body,
                                  std::optional<FirebaseMessagingAndroidNotificationParams> android)
        : _title(std::move(title)), _body(std::move(body)), _android(std::move(android))
    {
    }

    const std::string& Title() const { return _title; }
    const std::string& Body() const { return _body; }
    // None when the notification has no Android parameters.
    const std::optional<FirebaseMessagingAndroidNotificationParams>& Android() const { return _android; }

private:
    std::string _title;
    std::string _body;
    std::optional<FirebaseMessagingAndroidNotificationParams> _android;
};

// One push message as it arrived. Immutable.
class FirebaseMessagingMessage
{
public:
    FirebaseMessagingMessage(std::optional<FirebaseMessagingNotification> notification, std::string from,
                             std::optional<std::string> link, std::map<std::string, std::string> data)
        : _notification(std::move(notification)), _from(std::move(from)), _link(std::move(link)),
          _data(std::move(data))
    {
    }

    // None for a data-only message.
    const std::optional<FirebaseMessagingNotification>& Notification() const { return _notification; }
    // The sender.
    const std::string& From() const { return _from; }
    const std::optional<std::string>& Link() const { return _link; }
    // The message's data payload.
    const std::map<std::string, std::string>& Data() const { return _data; }

private:
    std::optional<FirebaseMessagingNotification> _notification;
    std::string _from;
    std::optional<std::string> _link;
    std::map<std::string, std::string> _data;
};

} // namespace Drapo::Api::Firebase
