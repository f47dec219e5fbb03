#include "Framework/Analytics/GooglePubSub/LudorWebRequestGoogleEventPublisher.h"

#include "Framework/Analytics/GooglePubSub/GooglePubSubRequests.h"
#include "Framework/Core/LoggerExtensions.h"
#include "Framework/Core/Web/WebRequest.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/FrameDriver.h"

#include <cstdio>

namespace Framework::Analytics::GooglePubSub
{

namespace
{

using Core::Web::WebRequest;

Platform::TimeSpan RealTimeNow()
{
    auto* driver = Platform::FrameDriver::Current();
    return driver != nullptr ? driver->RealtimeSinceStartup() : Platform::TimeSpan();
}

} // namespace

LudorWebRequestGoogleEventPublisher::LudorWebRequestGoogleEventPublisher(
    std::shared_ptr<Drapo::Client::IGoogleTokenFactory> tokenFactory,
    std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Drapo::Client::GooglePubSubSettings> settings)
    : _tokenFactory(std::move(tokenFactory)), _logger(std::move(logger)),
      _settings(settings ? std::move(settings) : std::make_shared<Drapo::Client::GooglePubSubSettings>())
{
}

const std::string& LudorWebRequestGoogleEventPublisher::Require(const std::optional<std::string>& value,
                                                                const char* what) const
{
    if (!value)
        throw Platform::InvalidOperationException(std::string("No ") + what +
                                                  " available. Did you call Connect method?");
    return *value;
}

bool LudorWebRequestGoogleEventPublisher::Connected() const
{
    return _credentialsJson && _endpoint && _projectId && _topicId && _tokenUri;
}

void LudorWebRequestGoogleEventPublisher::Connect(const std::string& credentialsJson)
{
    Connect(credentialsJson, _settings->Endpoint);
}

void LudorWebRequestGoogleEventPublisher::Connect(const std::string& credentialsJson,
                                                  const std::string& endpoint)
{
    if (!_settings->DefaultProjectId)
        throw Platform::InvalidOperationException("No default project ID is configured");
    Connect(credentialsJson, endpoint, *_settings->DefaultProjectId);
}

void LudorWebRequestGoogleEventPublisher::Connect(const std::string& credentialsJson,
                                                  const std::string& endpoint, const std::string& projectId)
{
    if (!_settings->DevelopmentTopicId)
        throw Platform::InvalidOperationException("No development topic ID is configured");
    Connect(credentialsJson, endpoint, projectId, *_settings->DevelopmentTopicId);
}

void LudorWebRequestGoogleEventPublisher::Connect(const std::string& credentialsJson,
                                                  const std::string& endpoint, const std::string& projectId,
                                                  const std::string& topicId)
{
    Core::LoggerExtensions::LogDebug(*_logger, LogTag, "Storing connection information");
    _credentialsJson = credentialsJson;
    _endpoint = endpoint;
    _projectId = projectId;
    _topicId = topicId;
    _tokenUri.reset();
    try
    {
        _tokenUri = ServiceAccountCredential::ReadTokenUri(credentialsJson);
    }
    catch (...)
    {
        Logger::LoggerExtensions::LogErrorException(_logger.get(), LogTag, std::current_exception(),
                                                    "Failed to parse and store connection information");
        throw;
    }
    Core::LoggerExtensions::LogDebug(*_logger, LogTag,
                                     "Connection information successfully parsed and stored");
}

Platform::Task<> LudorWebRequestGoogleEventPublisher::PublishAsync(std::vector<std::string> messages)
{
    return Publish(shared_from_this(), std::move(messages));
}

Platform::Task<>
LudorWebRequestGoogleEventPublisher::Publish(std::shared_ptr<LudorWebRequestGoogleEventPublisher> self,
                                             std::vector<std::string> messages)
{
    std::exception_ptr failure;
    try
    {
        Core::LoggerExtensions::LogDebug(*self->_logger, LogTag, "Publishing messages");
        std::string token = co_await self->ExistingOrFreshAccessTokenAsync();
        co_await self->PublishMessageAsync(std::move(token), PublishBody(messages));
        Core::LoggerExtensions::LogDebug(*self->_logger, LogTag, "Messages successfully published");
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    Logger::LoggerExtensions::LogErrorException(self->_logger.get(), LogTag, failure,
                                                "Failed to publish messages");
    std::rethrow_exception(failure);
}

Platform::Task<std::string> LudorWebRequestGoogleEventPublisher::ExistingOrFreshAccessTokenAsync()
{
    if (_accessTokenAge &&
        RealTimeNow() - *_accessTokenAge > Platform::TimeSpan::FromMinutes(AccessTokenExpirationInMinutes))
    {
        Core::LoggerExtensions::LogDebug(*_logger, LogTag, "Access token expired, forgetting it");
        _accessToken.reset();
        _accessTokenAge.reset();
    }
    else
    {
        std::string age = "N/A";
        if (_accessTokenAge)
        {
            char text[32];
            std::snprintf(text, sizeof text, "%.4f", (RealTimeNow() - *_accessTokenAge).TotalMinutes());
            age = text;
        }
        Core::LoggerExtensions::LogDebug(*_logger, LogTag, "Access token age in minutes: " + age);
    }
    if (_accessToken)
        co_return *_accessToken;

    Core::LoggerExtensions::LogDebug(*_logger, LogTag, "No access token available, requesting a new one");
    std::string jwt = _tokenFactory->CreateJwtForPubSub(Require(_credentialsJson, "credentials JSON"));
    std::string token = co_await RequestAccessTokenAsync(std::move(jwt));
    _accessToken = token;
    _accessTokenAge = RealTimeNow();
    co_return token;
}

Platform::Task<std::string> LudorWebRequestGoogleEventPublisher::RequestAccessTokenAsync(std::string jwt)
{
    WebRequest::Request request;
    request.Method = "POST";
    request.Url = Require(_tokenUri, "token URI");
    request.Headers.Set("Content-Type", "application/x-www-form-urlencoded");
    request.Body = AccessTokenRequestForm(jwt);
    request.Timeout = Platform::TimeSpan::FromSeconds(TimeoutSeconds);
    request.Tls = _settings->Http.Tls;
    const WebRequest::Response response = co_await WebRequest::Send(std::move(request));
    co_return ReadAccessToken(static_cast<int>(response.ResponseCode), response.Text);
}

Platform::Task<> LudorWebRequestGoogleEventPublisher::PublishMessageAsync(std::string token, std::string body)
{
    WebRequest::Request request;
    request.Method = "POST";
    request.Url = PublishAddress(Require(_endpoint, "endpoint"), Require(_projectId, "project ID"),
                                 Require(_topicId, "topic ID"));
    request.Headers.Set("Authorization", "Bearer " + token);
    request.Headers.Set("Content-Type", "application/json");
    request.Body = std::move(body);
    request.Timeout = Platform::TimeSpan::FromSeconds(TimeoutSeconds);
    request.Tls = _settings->Http.Tls;
    co_await WebRequest::Send(std::move(request));
}

} // namespace Framework::Analytics::GooglePubSub
