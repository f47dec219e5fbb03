#pragma once

#include "Api/Firebase/FirebaseMessagingEventArgs.h"
#include "Platform/Tasks/Task.h"

#include <functional>

namespace Drapo::Api::Firebase
{

// The push messaging product. Main thread only: its handlers are called on the main thread.
class IFirebaseMessaging
{
public:
    using TokenReceivedHandler =
        std::function<void(const IFirebaseMessaging& sender, const FirebaseMessagingTokenReceivedEventArgs& args)>;
    using MessageReceivedHandler =
        std::function<void(const IFirebaseMessaging& sender, const FirebaseMessagingMessageReceivedEventArgs& args)>;

    virtual ~IFirebaseMessaging() = default;

    // Attaches the two handlers for the rest of the run (each call attaches two more; nothing
    // detaches them) and turns token registration on, after which the token arrives through
    // `handleTokenReceived`. The task is complete when it returns.
    virtual Platform::Task<> Initialize(TokenReceivedHandler handleTokenReceived,
                                        MessageReceivedHandler handleMessageReceived) = 0;
};

} // namespace Drapo::Api::Firebase
