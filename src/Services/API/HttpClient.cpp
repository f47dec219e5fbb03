/*
 * Turns the calls of the client's contracts into requests on a shared ApiService and keeps the
 * little connection state that goes with them: a base address, a connected flag and four events.
 * An operation picks a verb and a path, puts its request into a JSON body, a form or a
 * percent-encoded query, and hands back a task; where the server's reply and the contract's result
 * differ in shape, Then or Dropped adapts it. The access token and the language are held by the
 * service, not here. Connect has to succeed before BaseUrl can be read, but the operations do not
 * look at the connected flag.
 */
#include "Services/API/HttpClient.h"

#include "Framework/Core/Web/WebRequestException.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/Url.h"
#include "Services/API/ApiService.h"
#include "Services/API/Detail/RestCalls.h"

namespace Drapo::ApplicationLayer::API
{

namespace Models = Shared::Models;
using Detail::Dropped;
using Detail::Query;
using Detail::Then;
using Platform::Task;

namespace
{

// Turns the outcome of a request into a yes or no: success is true, a 401 or 403 is false, and
// another failure stays an exception. The pointer is taken by value so that the coroutine's frame
// keeps the service alive while the request is pending, even if the client is destroyed meanwhile.
Task<bool> VerifyAsync(std::shared_ptr<ApiService> api)
{
    std::exception_ptr failure;
    try
    {
        co_await api->Get("/api/account/verifyAccess", true, true);
        co_return true;
    }
    catch (const Framework::Core::Web::WebRequestException& e)
    {
        // Only these two statuses mean that access was refused. A 500, for instance, says nothing
        // about the token, so it is kept in `failure` and rethrown below instead of being reported
        // as false.
        if (e.ResponseCode() == 401 || e.ResponseCode() == 403)
            co_return false;
        failure = std::current_exception();
    }
    // Reached only through the catch block, after `failure` was set: the success and refusal paths
    // have returned, and other exception types never enter that handler.
    std::rethrow_exception(failure);
}

// Being [[noreturn]] lets an operation with a result type consist of this call alone, without a
// return statement.
[[noreturn]] void NotOfferedOverRest(const char* operation)
{
    throw Platform::NotImplementedException(std::string("The operation ") + operation +
                                            " is not offered over REST.");
}

} // namespace

// The service must not be null: the operations dereference the pointer without a check.
HttpClient::HttpClient(std::shared_ptr<ApiService> api) : _api(std::move(api)) {}

HttpClient::~HttpClient() = default;

Client::ServerConnectionEvent<Client::ServerConnectionErrorEventArgs>& HttpClient::OnError()
{
    return _onError;
}

Client::ServerConnectionEvent<Client::ServerConnectionMessageEventArgs>& HttpClient::OnInformation()
{
    return _onInformation;
}

Client::ServerConnectionEvent<Client::ServerConnectionSuccessfulMessageEventArgs>& HttpClient::OnCompleted()
{
    return _onCompleted;
}

Client::ServerConnectionEvent<Client::ServerConnectionTraceEventArgs>& HttpClient::OnTrace()
{
    return _onTrace;
}

void HttpClient::UnsubscribeEventHandlers()
{
    _onError.Clear();
    _onInformation.Clear();
    _onCompleted.Clear();
    _onTrace.Clear();
}

bool HttpClient::Connected() const
{
    return _connected;
}

// Throws until a Connect has succeeded; afterwards it gives the address of the last successful
// one.
std::string HttpClient::BaseUrl() const
{
    if (!_baseUrl)
        throw Platform::InvalidOperationException("Base URL is not specified. Did you connect first?");
    return *_baseUrl;
}

std::optional<std::string> HttpClient::AccessToken() const
{
    return _api->AuthorizationToken();
}

// Sends nothing: it only reduces the address to scheme and host header with a closing slash, so a
// path or query in `baseUrl` is dropped.
Task<> HttpClient::Connect(std::string baseUrl)
{
    try
    {
        auto url = Platform::Net::Url::Parse(baseUrl);
        _baseUrl = url.Scheme() + "://" + url.HostHeader() + "/";
    }
    catch (...)
    {
        // An address that does not parse comes back as a failed task, not as a throw from the
        // call. The assignment follows the parsing, so the earlier address and the connected flag
        // survive the failure.
        return Task<>::FromException(std::current_exception());
    }
    _connected = true;
    return Task<>::CompletedTask();
}

// Answers true at once, whether or not Connect was called, and changes no state.
Task<bool> HttpClient::Reconnect()
{
    return Task<bool>::FromResult(true);
}

// An absent token is passed on as such. The token belongs to the service, so AccessToken reads
// back what the service holds, and others using the same service are affected too.
Task<> HttpClient::SetAccessToken(std::optional<std::string> accessToken)
{
    _api->SetAuthorizationToken(std::move(accessToken));
    return Task<>::CompletedTask();
}

Task<> HttpClient::SetLanguage(Models::Common::Bidirectional::Language language)
{
    _api->SetLanguage(language);
    return Task<>::CompletedTask();
}

// Asks the same path as VerifyAccess, but reports a refusal as false where VerifyAccess translates
// no status at all.
Task<bool> HttpClient::VerifyAccessToken()
{
    return VerifyAsync(_api);
}

void HttpClient::CancelRunningTasks()
{
    _api->CancelRunningTasks();
}

// IServerAccount

Task<> HttpClient::VerifyAccess()
{
    return _api->Get("/api/account/verifyAccess", false, false);
}

Task<Models::Account::Responses::AccountDeletedResponse>
HttpClient::IsAccountDeleted(std::optional<Models::Account::Requests::AccountDeletedRequest> request)
{
    // A query needs values even when there is no request, so an absent one is replaced by a
    // default-constructed one. The operations below that build a query from `sent` do the same.
    // Query percent-encodes the token: "a+b" goes out as "a%2Bb", since a bare plus is often read
    // as a space.
    auto sent = request.value_or(Models::Account::Requests::AccountDeletedRequest());
    return _api->Get<Models::Account::Responses::AccountDeletedResponse>(
        "/api/account/deleted", Query("?accessToken={0}", sent.AccessToken), "");
}

Task<Models::Account::Responses::AccountAccessTokenResponse>
HttpClient::CreateNewAccount(std::optional<Models::Account::Requests::CreateNewAccountRequest> request)
{
    return _api->PostJson<Models::Account::Responses::AccountAccessTokenResponse>("/api/account/new",
                                                                                  request);
}

Task<Models::Account::Responses::AccountAccessTokenResponse> HttpClient::LoadExistingAccountOrCreateNew(
    std::optional<Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request)
{
    return _api->PostJson<Models::Account::Responses::AccountAccessTokenResponse>(
        "/api/account/firebase/loadorcreate", request);
}

Task<Models::Account::Responses::ProgressConnectedToFirebaseResponse>
HttpClient::IsProgressConnectedToFirebase()
{
    return _api->Get<Models::Account::Responses::ProgressConnectedToFirebaseResponse>(
        "/api/account/firebase/connected", "", "");
}

Task<Models::Account::Responses::AccountAccessTokenResponse>
HttpClient::LoadProgressFromOrSaveToFirebaseAfterTutorial(
    std::optional<Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request)
{
    return _api->PostJson<Models::Account::Responses::AccountAccessTokenResponse>(
        "/api/account/firebase/loadorsaveaftertutorial", request);
}

Task<Models::Account::Responses::SaveProgressToFirebaseResponse>
HttpClient::SaveProgressToFirebase(std::optional<Models::Account::Requests::FirebaseTokenRequest> request)
{
    return _api->PostJson<Models::Account::Responses::SaveProgressToFirebaseResponse>(
        "/api/account/firebase/save", request);
}

Task<> HttpClient::IServerAccountDeleteAccount()
{
    return _api->Post("/api/account/delete");
}

Task<Models::Account::Responses::NullableAccessTokenResponse> HttpClient::LoadProgressFromFirebase(
    std::optional<Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request)
{
    return _api->PostJson<Models::Account::Responses::NullableAccessTokenResponse>(
        "/api/account/firebase/load", request);
}

Task<Models::Account::Responses::ConnectedSignInProvidersResponse> HttpClient::GetConnectedSignInProviders()
{
    return _api->Get<Models::Account::Responses::ConnectedSignInProvidersResponse>(
        "/api/account/connectedSignInProviders", "", "");
}

// IServerAnalytics

Task<> HttpClient::CollectEvents(std::optional<Models::Users::Requests::CollectEventsRequest> request)
{
    // The reply's content does not matter to the contract, but Dropped still awaits the call, so a
    // failed request fails this task too.
    return Dropped(_api->PostJson<ApiService::AnyReply>("/api/analytics/collect", request));
}

Task<Models::Users::Responses::InstallationDataAnalyticsCollectResponse> HttpClient::CollectInstallationId(
    std::optional<Models::Users::Requests::InstallationDataAnalyticsCollectRequest> request)
{
    return _api->PostJson<Models::Users::Responses::InstallationDataAnalyticsCollectResponse>(
        "/api/analytics/collectFromAppsFlyer", request);
}

// IServerAuthentication

Task<std::optional<Models::Users::Responses::UserRegistrationResult>>
HttpClient::RegisterUserAnonymously(std::optional<Models::Users::Requests::UserRegistrationRequest> request)
{
    // The result is itself optional, so a completed task does not prove that there is a
    // registration to read.
    return _api->PostJsonWithAttempts<std::optional<Models::Users::Responses::UserRegistrationResult>>(
        "/api/users/register", request, false);
}

Task<std::optional<Models::Users::Responses::UserRegistrationResult>> HttpClient::RegisterUserViaFirebase(
    std::optional<Models::Users::Requests::FirebaseRegistrationRequest> request)
{
    return _api->PostJsonWithAttempts<std::optional<Models::Users::Responses::UserRegistrationResult>>(
        "/api/users/firebaseRegister", request, false);
}

Task<std::optional<Models::Users::Responses::UserRegisteredResponse>>
HttpClient::IsUserRegistered(std::optional<Models::Users::Requests::UserRegisteredRequest> request)
{
    auto sent = request.value_or(Models::Users::Requests::UserRegisteredRequest());
    return _api->Get<std::optional<Models::Users::Responses::UserRegisteredResponse>>(
        "/api/users/registered", Query("?deviceId={0}", sent.DeviceId), "");
}

Task<std::optional<Models::Users::Responses::AccessTokenResponse>>
HttpClient::LoginAnonymously(std::optional<Models::Users::Requests::AnonymousLoginRequest> request)
{
    auto sent = request.value_or(Models::Users::Requests::AnonymousLoginRequest());
    const std::string deviceId = sent.DeviceId;
    // The token endpoint takes a form, not JSON, with the fields of the OAuth password grant. The
    // device id fills both the user name and the password.
    ApiService::FormContent form{
        {"grant_type", "password"}, {"username", deviceId},     {"password", deviceId},
        {"scope", "api1"},          {"client_id", "MobileApp"}, {"client_secret", ""},
    };
    return _api->PostWithAttempts<std::optional<Models::Users::Responses::AccessTokenResponse>>(
        "/connect/token", std::move(form));
}

Task<std::optional<Models::Users::Responses::AccessTokenResponse>>
HttpClient::LoginViaFirebase(std::optional<Models::Users::Requests::FirebaseLoginRequest> request)
{
    return _api->PostJsonWithAttempts<std::optional<Models::Users::Responses::AccessTokenResponse>>(
        "/api/users/firebaseLogin", request, false);
}

Task<std::optional<Models::Users::Responses::AccessTokenResponse>> HttpClient::LoginViaRecoverableFacebook(
    std::optional<Models::Users::Requests::RecoverableFacebookLoginRequest>)
{
    // No request is sent and the argument is ignored: the task is already complete and holds no
    // token, so callers must be ready for an empty result without an error.
    return Task<std::optional<Models::Users::Responses::AccessTokenResponse>>::FromResult(std::nullopt);
}

// IServerBalance

Task<Models::Balance::BalanceModel> HttpClient::GetBalance()
{
    return _api->Get<Models::Balance::BalanceModel>("/api/Balance/GetBalance", "", "");
}

Task<Models::Events::DrapoEvents>
HttpClient::ExchangeCurrency(std::optional<Models::Balance::ExchangeRequest> request)
{
    return _api->PostJson<Models::Events::DrapoEvents>("/api/Balance/Exchange", request);
}

Task<Models::Events::DrapoEvents>
HttpClient::BuyMerchandise(std::optional<Models::Balance::BuyMerchandiseRequest> request)
{
    // The id travels in the query of a POST and there is no JSON body; an absent request sends the
    // default id.
    auto sent = request.value_or(Models::Balance::BuyMerchandiseRequest());
    return _api->PostWithQuery<Models::Events::DrapoEvents>("/api/Balance/Buy", Query("?id={0}", sent.Id));
}

// IServerChallenges

Task<Models::Rewards::Responses::ViewedChallengesResponse>
HttpClient::GetViewedChallenges(std::optional<Models::Rewards::Requests::ViewedChallengesRequest> request)
{
    auto sent = request.value_or(Models::Rewards::Requests::ViewedChallengesRequest());
    using List = Platform::Nullable<std::vector<Models::Rewards::Responses::UserChallengeResponse>>;
    // The server replies with a bare list, which Then wraps into the contract's response once it
    // arrives. The values must follow the order of the placeholders: Take 20 and Skip 40 give
    // "?take=20&skip=40". The lambda captures nothing, so it can safely run after this method has
    // returned.
    return Then<Models::Rewards::Responses::ViewedChallengesResponse>(
        _api->Get<List>("/api/challenges/viewedChallenges", Query("?take={0}&skip={1}", sent.Take, sent.Skip),
                        ""),
        [](List viewed)
        {
            Models::Rewards::Responses::ViewedChallengesResponse response;
            // The list is moved over as it is: a null one is not turned into an empty one here.
            response.Viewed = std::move(viewed);
            return response;
        });
}

Task<Models::Rewards::Responses::AllChallengesResponse>
HttpClient::GetAllChallenges(std::optional<Models::Rewards::Requests::AllChallengesRequest> request)
{
    // The flags of a combined value are joined by a comma and a space before encoding, so A with B
    // becomes "A%2C%20B" and stays one query value.
    auto sent = request.value_or(Models::Rewards::Requests::AllChallengesRequest());
    return _api->Get<Models::Rewards::Responses::AllChallengesResponse>(
        "/api/challenges/all",
        Query("?loadTutorial={0}&deviceType={1}&deviceTypes={2}", sent.LoadTutorial, sent.DeviceType,
              sent.DeviceTypes),
        "");
}

Task<Models::Events::SubmitChallengeLookEvents>
HttpClient::SubmitLook(std::optional<Models::Rewards::Requests::SubmitChallengeLookModel> request)
{
    return _api->PostJson<Models::Events::SubmitChallengeLookEvents>("/api/challenges/submitLook", request);
}

Task<Models::Events::SubmitChallengeLookEvents> HttpClient::SubmitCompressedLook(
    std::optional<Models::Compressed<Models::Rewards::Requests::SubmitChallengeLookModel>> request)
{
    // The plain look, read here: bytes that do not decode fail the call itself.
    std::optional<Models::Rewards::Requests::SubmitChallengeLookModel> look;
    // Two cases leave `look` empty, no request and a request without a value, and both are still
    // submitted. Decoding happens before a task exists, so its exception leaves this call
    // directly.
    if (request)
    {
        if (auto value = request->Value())
            look = *value;
    }
    return SubmitLook(std::move(look));
}

Task<std::optional<Models::Rewards::Responses::UserChallengeResultModel>>
HttpClient::MarkChallengeViewed(std::optional<Models::Rewards::Requests::ViewUserChallengeRequest> request)
{
    // Put takes a finished JSON text here, unlike PostJson, which takes the model. A serialization
    // error is therefore thrown by the call itself.
    return _api->Put<std::optional<Models::Rewards::Responses::UserChallengeResultModel>>(
        "/api/challenges/viewChallenge", Platform::Text::Json::Serialize(request));
}

Task<std::optional<Models::Rewards::Responses::LabelColorsResponse>> HttpClient::GetLabelColors()
{
    // Thrown by the call, before there is a task: a caller that handles errors only when awaiting
    // a stored task will miss it.
    NotOfferedOverRest("GetLabelColors");
}

// IUploadLookImage

Task<> HttpClient::UploadLookImage(Models::Rewards::Requests::UploadLookModel, Platform::CancellationToken)
{
    // Fails in the same way as GetLabelColors; neither the image nor the cancellation token is
    // looked at.
    NotOfferedOverRest("UploadLookImage");
}

} // namespace Drapo::ApplicationLayer::API
