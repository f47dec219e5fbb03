#pragma once

#include "Platform/Core/Disposable.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Platform::Sdk::Firebase
{

struct AndroidNotificationParams
{
    std::string ChannelId;
};

struct FirebaseNotification
{
    std::string Title;
    std::string Body;
    std::optional<AndroidNotificationParams> Android;
};

// A push message as the SDK hands it over; without a notification it is a data-only message.
struct FirebaseMessage
{
    std::optional<FirebaseNotification> Notification;
    std::string From;
    std::optional<std::string> Link;
    std::map<std::string, std::string> Data;
};

struct TokenReceivedEventArgs
{
    std::string Token;
};

struct MessageReceivedEventArgs
{
    FirebaseMessage Message;
};

// The push messaging SDK. Handlers live in the SDK's event lists (their handles let them go);
// events are raised on the main thread, at the next drain of its queue. Once token registration
// is turned on, the device's token is delivered (once per turning on). This machine receives no
// pushes: a test hands one in with `DeliverMessage`. Main thread only, except the test entries.
class FirebaseMessaging
{
public:
    using TokenReceivedHandler = std::function<void(const TokenReceivedEventArgs&)>;
    using MessageReceivedHandler = std::function<void(const MessageReceivedEventArgs&)>;

    static Disposable AddTokenReceived(TokenReceivedHandler handler);
    static Disposable AddMessageReceived(MessageReceivedHandler handler);

    static bool TokenRegistrationOnInitEnabled();
    static void SetTokenRegistrationOnInitEnabled(bool enabled);

    // Test entries: a message arriving, and the token the next registration delivers (a random
    // one by default, the same for the rest of the run). Any thread.
    static void DeliverMessage(FirebaseMessage message);
    static void SetToken(std::string token);
    // Drops the handlers, the token and the switch; deliveries still queued are dropped (test
    // fixtures).
    static void Reset();
};

} // namespace Platform::Sdk::Firebase
