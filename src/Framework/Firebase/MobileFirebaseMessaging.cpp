/*
 * Connects the game's two push handlers to the SDK's token and message events. Each event's data
 * is rebuilt as the game's own types before the handler sees it, and token registration is
 * switched on once both handlers are attached.
 */
#include "Framework/Firebase/MobileFirebaseMessaging.h"

#include "Platform/Sdk/Firebase/FirebaseMessaging.h"

namespace Framework::Firebase
{

namespace
{

using namespace Drapo::Api::Firebase;
namespace Sdk = Platform::Sdk::Firebase;

// Absence is kept at both levels: a message without a notification gives a record without one, and
// the Android parameters are filled only when the notification carries them.
FirebaseMessagingMessage ToRecord(const Sdk::FirebaseMessage& message)
{
    std::optional<FirebaseMessagingNotification> notification;
    if (message.Notification)
    {
        std::optional<FirebaseMessagingAndroidNotificationParams> android;
        if (message.Notification->Android)
            android.emplace(message.Notification->Android->ChannelId);
        notification.emplace(message.Notification->Title, message.Notification->Body, std::move(android));
    }
    return FirebaseMessagingMessage(std::move(notification), message.From, message.Link, message.Data);
}

} // namespace

// Meant to be called once, as each call attaches a new pair of handlers.
Platform::Task<> MobileFirebaseMessaging::Initialize(TokenReceivedHandler handleTokenReceived,
                                                     MessageReceivedHandler handleMessageReceived)
{
    std::shared_ptr<const MobileFirebaseMessaging> self = shared_from_this();
    Sdk::FirebaseMessaging::AddTokenReceived(
        [self, handler = std::move(handleTokenReceived)](const Sdk::TokenReceivedEventArgs& args)
        {
            // An empty handler is allowed; its events are then dropped.
            if (handler)
                handler(*self, FirebaseMessagingTokenReceivedEventArgs(args.Token));
        })
        .LivesAsLongAsItsSource();
    Sdk::FirebaseMessaging::AddMessageReceived(
        [self, handler = std::move(handleMessageReceived)](const Sdk::MessageReceivedEventArgs& args)
        {
            if (handler)
                handler(*self, FirebaseMessagingMessageReceivedEventArgs(ToRecord(args.Message)));
        })
        .LivesAsLongAsItsSource();
    // Must follow both attachments, so that a token produced by the registration finds its
    // handler.
    Sdk::FirebaseMessaging::SetTokenRegistrationOnInitEnabled(true);
    return Platform::Task<>::CompletedTask();
}

} // namespace Framework::Firebase
