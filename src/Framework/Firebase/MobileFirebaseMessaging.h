#pragma once

#include "Api/Firebase/IFirebaseMessaging.h"

#include <memory>

namespace Framework::Firebase
{

// The push messaging wrapper over the SDK. `Initialize` attaches two handlers of its own to the
// SDK's events, which build the message records and pass them on with this wrapper as sender;
// they hold the wrapper and stay attached for the rest of the run.
class MobileFirebaseMessaging final : public Drapo::Api::Firebase::IFirebaseMessaging,
                                      public std::enable_shared_from_this<MobileFirebaseMessaging>
{
public:
    Platform::Task<> Initialize(TokenReceivedHandler handleTokenReceived,
                                MessageReceivedHandler handleMessageReceived) override;
};

} // namespace Framework::Firebase
