#pragma once

#include "Api/Messaging/IMessagingTokenProvider.h"
#include "Api/Messaging/IMessagingTokenReceiver.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Framework::Messaging
{

// The push token relay: keeps the last token sent and hands it to every subscriber, a late one
// at its subscription (unless the kept token is empty or white space). Subscribers are called in
// subscription order over the subscribers of the moment; one that unsubscribes during a call is
// not called again. Writes no log line, so no token reaches a log. Main thread only.
class MessagingTokenService final : public Drapo::Api::Messaging::IMessagingTokenReceiver,
                                    public Drapo::Api::Messaging::IMessagingTokenProvider
{
public:
    using Interfaces = Platform::DI::Interfaces<Drapo::Api::Messaging::IMessagingTokenReceiver,
                                                Drapo::Api::Messaging::IMessagingTokenProvider>;
    using Inject = Platform::DI::Constructor<>;

    MessagingTokenService();

    Platform::Disposable OnTokenReceived(TokenHandler handler) override;
    void SendToken(const std::string& token) override;

private:
    struct Subscription;
    struct Subscribers
    {
        std::vector<std::shared_ptr<Subscription>> list;
    };

    std::shared_ptr<Subscribers> _tokenReceived;
    std::optional<std::string> _token;
};

} // namespace Framework::Messaging
