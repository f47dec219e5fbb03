#pragma once

#include "Api/Client/GooglePubSubSettings.h"
#include "Api/Client/IGoogleEventPublisher.h"
#include "Api/Client/IGoogleTokenFactory.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <string>

namespace Drapo::Client::Implementations
{

// The bound publisher: posts each batch over HTTPS with a bearer token of the service account.
// `Connect` checks the credential as the token needs it (failing with the token factory's errors,
// without traffic) and keeps the publish address. The first publish, and the first after the
// token has been held for `AccessTokenExpirationInMinutes` of the main thread's real time, first
// exchanges a fresh service-account JWT at the credential's token endpoint; a failed exchange
// keeps no token, and a publish answered 401 drops the token, so the next publish asks again.
// A reply that is not a success fails the publish with GoogleEventPublishException (the publish
// address and the reply); a failed token exchange with InvalidOperationException (its status and
// at most the OAuth error code); transport failures and time-outs (`TimeoutSeconds` per request)
// pass unchanged. No token, JWT or credential reaches a log line or an error text.
//
// A publish in flight keeps what it needs alive by itself (the publisher may go meanwhile).
// Main thread only.
class GoogleEventPublisher final : public IGoogleEventPublisher
{
public:
    static constexpr int TimeoutSeconds = 30;
    static constexpr int AccessTokenExpirationInMinutes = 55;

    using Inject = Platform::DI::Constructor<std::shared_ptr<IGoogleTokenFactory>,
                                             std::shared_ptr<GooglePubSubSettings>>;
    GoogleEventPublisher(std::shared_ptr<IGoogleTokenFactory> tokenFactory,
                         std::shared_ptr<GooglePubSubSettings> settings);
    ~GoogleEventPublisher() override;

    bool Connected() const override;
    void Connect(const std::string& credentialsJson) override;
    void Connect(const std::string& credentialsJson, const std::string& endpoint) override;
    void Connect(const std::string& credentialsJson, const std::string& endpoint,
                 const std::string& projectId) override;
    void Connect(const std::string& credentialsJson, const std::string& endpoint,
                 const std::string& projectId, const std::string& topicId) override;
    Platform::Task<> PublishAsync(std::vector<std::string> messages) override;

    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace Drapo::Client::Implementations
