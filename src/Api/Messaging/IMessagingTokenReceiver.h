#pragma once

#include "Platform/Core/Disposable.h"
#include "Platform/Core/IDisposable.h"

#include <functional>
#include <string>

namespace Drapo::Api::Messaging
{

// The push registration token as it arrives, for whoever needs it whenever they start. The
// handler gets the token and its own subscription, which it may dispose inside the call (also
// inside the call made at subscription) to hear no more. Main thread only.
class IMessagingTokenReceiver
{
public:
    using TokenHandler = std::function<void(const std::string& token, Platform::IDisposable& subscription)>;

    virtual ~IMessagingTokenReceiver() = default;

    // Subscribes `handler`; when a token other than empty or white space has already arrived,
    // calls it at once with that token. Disposing the handle unsubscribes.
    virtual Platform::Disposable OnTokenReceived(TokenHandler handler) = 0;
};

} // namespace Drapo::Api::Messaging
