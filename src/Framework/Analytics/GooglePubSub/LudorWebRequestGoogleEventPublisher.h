#pragma once

#include "Api/Client/GooglePubSubSettings.h"
#include "Api/Client/IGoogleEventPublisher.h"
#include "Api/Client/IGoogleTokenFactory.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <optional>
#include <string>

namespace Framework::Analytics::GooglePubSub
{

// The publisher over the engine's web requests (bound by no installer): `Connect` keeps the four
// texts and reads the credential's token endpoint; the first publish, and the first after the
// token has been held for `AccessTokenExpirationInMinutes` of the main thread's real time,
// exchanges a fresh service-account JWT for an access token (a failed exchange keeps none).
// Every request has a time-out of `TimeoutSeconds`; a request that does not end in success fails
// with WebRequestException, a token reply without a token with InvalidOperationException (its
// status and at most the OAuth error code). Each failure is also logged as an error under
// `LogTag` before it passes on. No token, JWT or credential reaches a log line or an error text.
// A publish in flight keeps the publisher alive. Main thread only; one caller at a time.
class LudorWebRequestGoogleEventPublisher final
    : public Drapo::Client::IGoogleEventPublisher,
      public std::enable_shared_from_this<LudorWebRequestGoogleEventPublisher>
{
public:
    static constexpr const char* LogTag = "Google Pub/Sub (LudorWebRequest Publisher)";
    static constexpr int TimeoutSeconds = 30;
    static constexpr int AccessTokenExpirationInMinutes = 55;

    using Inject = Platform::DI::Constructor<std::shared_ptr<Drapo::Client::IGoogleTokenFactory>,
                                             std::shared_ptr<Platform::ILogger>,
                                             std::shared_ptr<Drapo::Client::GooglePubSubSettings>>;
    LudorWebRequestGoogleEventPublisher(std::shared_ptr<Drapo::Client::IGoogleTokenFactory> tokenFactory,
                                        std::shared_ptr<Platform::ILogger> logger,
                                        std::shared_ptr<Drapo::Client::GooglePubSubSettings> settings);

    bool Connected() const override;
    void Connect(const std::string& credentialsJson) override;
    void Connect(const std::string& credentialsJson, const std::string& endpoint) override;
    void Connect(const std::string& credentialsJson, const std::string& endpoint,
                 const std::string& projectId) override;
    void Connect(const std::string& credentialsJson, const std::string& endpoint,
                 const std::string& projectId, const std::string& topicId) override;
    Platform::Task<> PublishAsync(std::vector<std::string> messages) override;

private:
    static Platform::Task<> Publish(std::shared_ptr<LudorWebRequestGoogleEventPublisher> self,
                                    std::vector<std::string> messages);
    Platform::Task<std::string> ExistingOrFreshAccessTokenAsync();
    Platform::Task<std::string> RequestAccessTokenAsync(std::string jwt);
    Platform::Task<> PublishMessageAsync(std::string token, std::string body);

    // The stored connection texts; reading one before Connect fails with its own message.
    const std::string& Require(const std::optional<std::string>& value, const char* what) const;

    std::shared_ptr<Drapo::Client::IGoogleTokenFactory> _tokenFactory;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Drapo::Client::GooglePubSubSettings> _settings;
    std::optional<std::string> _accessToken;
    // The main thread's real time when the token arrived.
    std::optional<Platform::TimeSpan> _accessTokenAge;
    std::optional<std::string> _credentialsJson;
    std::optional<std::string> _endpoint;
    std::optional<std::string> _projectId;
    std::optional<std::string> _topicId;
    std::optional<std::string> _tokenUri;
};

} // namespace Framework::Analytics::GooglePubSub
