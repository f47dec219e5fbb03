/*
 * Posts message batches to a Pub/Sub publish address with a bearer token, fetching that token
 * first when none is usable. The Connect overloads fill missing arguments from the settings one at
 * a time and end in the four-argument one, which fills the shared State. PublishAsync passes that
 * State to a coroutine that checks it, obtains a token and sends the batch. A publish before a
 * successful Connect fails with InvalidOperationException.
 */
#include "Drapo/Client/Implementations/GoogleEventPublisher.h"

#include "Api/Client/GoogleEventPublishException.h"
#include "Framework/Analytics/GooglePubSub/GooglePubSubRequests.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Tasks/FrameDriver.h"

#include <optional>

namespace Drapo::Client::Implementations
{

namespace GooglePubSub = Framework::Analytics::GooglePubSub;

namespace
{

// The main thread's real time, which tests replace with their virtual clock.
Platform::TimeSpan RealTimeNow()
{
    auto* driver = Platform::FrameDriver::Current();
    // With no frame driver the clock reads zero, so a token both stored and checked in that
    // condition has age zero and does not expire.
    return driver != nullptr ? driver->RealtimeSinceStartup() : Platform::TimeSpan();
}

} // namespace

// What the client service is: the credential, its token endpoint and the token held now.
struct GoogleEventPublisher::State
{
    explicit State(const Platform::Net::HttpClientOptions& options) : http(options) {}

    // Serves both the token exchange and the publish, so the same client options apply to both.
    Platform::Net::HttpClient http;
    std::shared_ptr<IGoogleTokenFactory> tokenFactory;
    std::shared_ptr<GooglePubSubSettings> settings;
    // Set together by Connect.
    std::optional<std::string> credentialsJson;
    std::optional<std::string> tokenUri;
    std::optional<std::string> uri;
    std::optional<std::string> accessToken;
    // Has meaning only while accessToken is set; the two are written together after an exchange.
    Platform::TimeSpan accessTokenSince;
};

namespace
{

// Takes the state by value so that the coroutine frame owns a reference across the co_await. The
// caller must have checked credentialsJson and tokenUri, which are dereferenced here without a
// test.
Platform::Task<std::string> ExistingOrFreshAccessToken(std::shared_ptr<GoogleEventPublisher::State> state)
{
    // The comparison is strict: a token held for exactly 55 minutes is still used, one held for 55
    // minutes and a second is dropped and exchanged anew.
    if (state->accessToken &&
        RealTimeNow() - state->accessTokenSince >
            Platform::TimeSpan::FromMinutes(GoogleEventPublisher::AccessTokenExpirationInMinutes))
        state->accessToken.reset();
    if (state->accessToken)
        co_return *state->accessToken;

    Platform::Net::HttpRequest request;
    request.Method = "POST";
    request.Url = *state->tokenUri;
    request.Headers.Set("Content-Type", "application/x-www-form-urlencoded");
    request.Body = GooglePubSub::AccessTokenRequestForm(
        state->tokenFactory->CreateJwtForPubSub(*state->credentialsJson));
    request.Timeout = Platform::TimeSpan::FromSeconds(GoogleEventPublisher::TimeoutSeconds);
    const Platform::Net::HttpResponse response = co_await state->http.SendAsync(std::move(request));
    // If reading the reply throws, the two assignments below are skipped and nothing from the
    // failed exchange is stored.
    std::string token = GooglePubSub::ReadAccessToken(response.StatusCode, response.Body);
    state->accessToken = token;
    state->accessTokenSince = RealTimeNow();
    co_return token;
}

Platform::Task<> Publish(std::shared_ptr<GoogleEventPublisher::State> state,
                         std::vector<std::string> messages)
{
    if (!state->uri)
        throw Platform::InvalidOperationException("No publish URI available. Did you call Connect method?");
    if (!state->credentialsJson || !state->tokenUri)
        throw Platform::InvalidOperationException(
            "No Pub/Sub service available. Did you call Connect method?");
    // Copied before the first suspension, so a Connect during the token exchange changes neither
    // the address posted to nor the one reported on failure.
    const std::string uri = *state->uri;
    const std::string token = co_await ExistingOrFreshAccessToken(state);

    Platform::Net::HttpRequest request;
    request.Method = "POST";
    request.Url = uri;
    request.Headers.Set("Authorization", "Bearer " + token);
    request.Headers.Set("Content-Type", "application/json; charset=utf-8");
    request.Body = GooglePubSub::PublishBody(messages);
    request.Timeout = Platform::TimeSpan::FromSeconds(GoogleEventPublisher::TimeoutSeconds);
    Platform::Net::HttpResponse response = co_await state->http.SendAsync(std::move(request));
    if (response.IsSuccessStatusCode())
        co_return;
    // A token the service no longer takes is not offered again.
    if (response.StatusCode == 401 && state->accessToken == token)
        state->accessToken.reset();
    // The reply is moved into the exception, so its status has to be examined before this point.
    throw GoogleEventPublishException(uri, std::move(response));
}

} // namespace

// The HTTP options are read in the initializer list, before the body moves the settings away. Null
// settings give default options and a default settings object, which is why the Connect overloads
// can dereference settings unchecked.
GoogleEventPublisher::GoogleEventPublisher(std::shared_ptr<IGoogleTokenFactory> tokenFactory,
                                           std::shared_ptr<GooglePubSubSettings> settings)
    : _state(std::make_shared<State>(settings ? settings->Http : Platform::Net::HttpClientOptions{}))
{
    _state->tokenFactory = std::move(tokenFactory);
    _state->settings = settings ? std::move(settings) : std::make_shared<GooglePubSubSettings>();
}

GoogleEventPublisher::~GoogleEventPublisher() = default;

// Needs no access token, so it can be true before any exchange with the token endpoint has taken
// place.
bool GoogleEventPublisher::Connected() const
{
    return _state->credentialsJson && _state->tokenUri && _state->uri;
}

void GoogleEventPublisher::Connect(const std::string& credentialsJson)
{
    Connect(credentialsJson, _state->settings->Endpoint);
}

void GoogleEventPublisher::Connect(const std::string& credentialsJson, const std::string& endpoint)
{
    if (!_state->settings->DefaultProjectId)
        throw Platform::InvalidOperationException("No default project ID is configured");
    Connect(credentialsJson, endpoint, *_state->settings->DefaultProjectId);
}

void GoogleEventPublisher::Connect(const std::string& credentialsJson, const std::string& endpoint,
                                   const std::string& projectId)
{
    if (!_state->settings->DevelopmentTopicId)
        throw Platform::InvalidOperationException("No development topic ID is configured");
    Connect(credentialsJson, endpoint, projectId, *_state->settings->DevelopmentTopicId);
}

void GoogleEventPublisher::Connect(const std::string& credentialsJson, const std::string& endpoint,
                                   const std::string& projectId, const std::string& topicId)
{
    // The credential is checked as the token needs it: a JWT is made and thrown away.
    (void)_state->tokenFactory->CreateJwtForPubSub(credentialsJson);
    // Reached only when the JWT could be made; a credential that fails there throws before any
    // field changes, leaving an earlier connection as it was.
    _state->tokenUri = GooglePubSub::ServiceAccountCredential::ReadTokenUri(credentialsJson);
    _state->credentialsJson = credentialsJson;
    // The held token was obtained with the previous credential, so the next publish must exchange
    // the new one.
    _state->accessToken.reset();
    _state->uri = GooglePubSub::PublishAddress(endpoint, projectId, topicId);
}

Platform::Task<> GoogleEventPublisher::PublishAsync(std::vector<std::string> messages)
{
    return Publish(_state, std::move(messages));
}

} // namespace Drapo::Client::Implementations
