// The hub client's operations of IServerAccount, IServerAnalytics, IServerAuthentication, IServerBalance:
// each one line over the invocation routine. The operations are spread over a few files so that they compile
// in parallel.

#include "Drapo/Client/Detail/HubrixInvoke.h"
#include "Drapo/Client/HubrixClient.h"

namespace Drapo::Client
{

// The request comes in by value and is moved on, so a temporary from the caller needs no copy, and
// a named optional stays the caller's own. An empty optional is not checked here: it goes to the
// invocation routine as it is.
Platform::Task<Shared::Models::Account::Responses::AccountDeletedResponse> HubrixClient::IsAccountDeleted(
    std::optional<Shared::Models::Account::Requests::AccountDeletedRequest> request)
{
    // The answer type is spelled out because neither argument carries it, and it has to agree with
    // the return type above. The compiler does not compare the string with the method's name, so a
    // rename in C++ must leave the string alone as long as the server keeps its name.
    return InvokeAsync<Shared::Models::Account::Responses::AccountDeletedResponse>(std::move(request),
                                                                                   "IsAccountDeleted");
}

// The answer has the same type as that of LoadExistingAccountOrCreateNew and
// LoadProgressFromOrSaveToFirebaseAfterTutorial, so a caller can handle the outcome of the three
// with the same code.
Platform::Task<Shared::Models::Account::Responses::AccountAccessTokenResponse> HubrixClient::CreateNewAccount(
    std::optional<Shared::Models::Account::Requests::CreateNewAccountRequest> request)
{
    return InvokeAsync<Shared::Models::Account::Responses::AccountAccessTokenResponse>(std::move(request),
                                                                                       "CreateNewAccount");
}

// Request and answer types are also those of LoadProgressFromOrSaveToFirebaseAfterTutorial. With
// the two strings swapped, both methods would still compile, and the mistake would show only at
// run time.
Platform::Task<Shared::Models::Account::Responses::AccountAccessTokenResponse>
HubrixClient::LoadExistingAccountOrCreateNew(
    std::optional<Shared::Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request)
{
    return InvokeAsync<Shared::Models::Account::Responses::AccountAccessTokenResponse>(
        std::move(request), "LoadExistingAccountOrCreateNew");
}

Platform::Task<Shared::Models::Account::Responses::ProgressConnectedToFirebaseResponse>
HubrixClient::IsProgressConnectedToFirebase()
{
    // Without a request to send, std::nullopt takes its place. It has a type of its own, so it is
    // not the same argument as the empty optional of a request type that an operation with a
    // parameter may pass on.
    return InvokeAsync<Shared::Models::Account::Responses::ProgressConnectedToFirebaseResponse>(
        std::nullopt, "IsProgressConnectedToFirebase");
}

Platform::Task<Shared::Models::Account::Responses::AccountAccessTokenResponse>
HubrixClient::LoadProgressFromOrSaveToFirebaseAfterTutorial(
    std::optional<Shared::Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request)
{
    return InvokeAsync<Shared::Models::Account::Responses::AccountAccessTokenResponse>(
        std::move(request), "LoadProgressFromOrSaveToFirebaseAfterTutorial");
}

// The request is a FirebaseTokenRequest, while the operations that load progress take a
// FirebaseTokenWithDeviceTypeRequest.
Platform::Task<Shared::Models::Account::Responses::SaveProgressToFirebaseResponse>
HubrixClient::SaveProgressToFirebase(
    std::optional<Shared::Models::Account::Requests::FirebaseTokenRequest> request)
{
    return InvokeAsync<Shared::Models::Account::Responses::SaveProgressToFirebaseResponse>(
        std::move(request), "SaveProgressToFirebase");
}

// Two operations are called DeleteAccount and take no argument. One class cannot declare two
// members with the same name and parameter list, so the C++ names carry an interface prefix, which
// the string must not.
Platform::Task<> HubrixClient::IServerAccountDeleteAccount()
{
    return InvokeWithoutResultAsync(std::nullopt, "DeleteAccount");
}

// Passes exactly what IServerAccountDeleteAccount passes, so a change to the string or the
// argument of one belongs in the other as well.
Platform::Task<> HubrixClient::IServerUsersDeleteAccount()
{
    return InvokeWithoutResultAsync(std::nullopt, "DeleteAccount");
}

// The answer is the response type itself, not a std::optional as in the login operations below, so
// there is no empty optional to test for.
Platform::Task<Shared::Models::Account::Responses::NullableAccessTokenResponse>
HubrixClient::LoadProgressFromFirebase(
    std::optional<Shared::Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request)
{
    return InvokeAsync<Shared::Models::Account::Responses::NullableAccessTokenResponse>(
        std::move(request), "LoadProgressFromFirebase");
}

Platform::Task<Shared::Models::Account::Responses::ConnectedSignInProvidersResponse>
HubrixClient::GetConnectedSignInProviders()
{
    return InvokeAsync<Shared::Models::Account::Responses::ConnectedSignInProvidersResponse>(
        std::nullopt, "GetConnectedSignInProviders");
}

// The task carries no value: awaiting it tells the caller that the call has finished or failed,
// and nothing about the events themselves.
Platform::Task<>
HubrixClient::CollectEvents(std::optional<Shared::Models::Users::Requests::CollectEventsRequest> request)
{
    return InvokeWithoutResultAsync(std::move(request), "CollectEvents");
}

Platform::Task<Shared::Models::Users::Responses::InstallationDataAnalyticsCollectResponse>
HubrixClient::CollectInstallationId(
    std::optional<Shared::Models::Users::Requests::InstallationDataAnalyticsCollectRequest> request)
{
    return InvokeAsync<Shared::Models::Users::Responses::InstallationDataAnalyticsCollectResponse>(
        std::move(request), "CollectInstallationId");
}

// The answer may be absent, so the caller has to test the optional before it reads the
// registration result.
Platform::Task<std::optional<Shared::Models::Users::Responses::UserRegistrationResult>>
HubrixClient::RegisterUserAnonymously(
    std::optional<Shared::Models::Users::Requests::UserRegistrationRequest> request)
{
    // The optional belongs in the template argument too. Without it the routine would be asked for
    // a plain result and could not hand back an absent one.
    return InvokeAsync<std::optional<Shared::Models::Users::Responses::UserRegistrationResult>>(
        std::move(request), "RegisterUserAnonymously");
}

Platform::Task<std::optional<Shared::Models::Users::Responses::UserRegistrationResult>>
HubrixClient::RegisterUserViaFirebase(
    std::optional<Shared::Models::Users::Requests::FirebaseRegistrationRequest> request)
{
    return InvokeAsync<std::optional<Shared::Models::Users::Responses::UserRegistrationResult>>(
        std::move(request), "RegisterUserViaFirebase");
}

Platform::Task<std::optional<Shared::Models::Users::Responses::UserRegisteredResponse>>
HubrixClient::IsUserRegistered(std::optional<Shared::Models::Users::Requests::UserRegisteredRequest> request)
{
    return InvokeAsync<std::optional<Shared::Models::Users::Responses::UserRegisteredResponse>>(
        std::move(request), "IsUserRegistered");
}

// The three login operations differ in their request types but share this optional answer. Its
// AccessTokenResponse comes from the Users models and is not the AccountAccessTokenResponse that
// the account operations return.
Platform::Task<std::optional<Shared::Models::Users::Responses::AccessTokenResponse>>
HubrixClient::LoginAnonymously(std::optional<Shared::Models::Users::Requests::AnonymousLoginRequest> request)
{
    return InvokeAsync<std::optional<Shared::Models::Users::Responses::AccessTokenResponse>>(
        std::move(request), "LoginAnonymously");
}

Platform::Task<std::optional<Shared::Models::Users::Responses::AccessTokenResponse>>
HubrixClient::LoginViaFirebase(std::optional<Shared::Models::Users::Requests::FirebaseLoginRequest> request)
{
    return InvokeAsync<std::optional<Shared::Models::Users::Responses::AccessTokenResponse>>(
        std::move(request), "LoginViaFirebase");
}

Platform::Task<std::optional<Shared::Models::Users::Responses::AccessTokenResponse>>
HubrixClient::LoginViaRecoverableFacebook(
    std::optional<Shared::Models::Users::Requests::RecoverableFacebookLoginRequest> request)
{
    return InvokeAsync<std::optional<Shared::Models::Users::Responses::AccessTokenResponse>>(
        std::move(request), "LoginViaRecoverableFacebook");
}

Platform::Task<Shared::Models::Balance::BalanceModel> HubrixClient::GetBalance()
{
    return InvokeAsync<Shared::Models::Balance::BalanceModel>(std::nullopt, "GetBalance");
}

// Answers with DrapoEvents and not with a BalanceModel, so a caller that wants the balance in the
// form GetBalance gives has to ask for it separately. The same holds for BuyMerchandise.
Platform::Task<Shared::Models::Events::DrapoEvents>
HubrixClient::ExchangeCurrency(std::optional<Shared::Models::Balance::ExchangeRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "ExchangeCurrency");
}

Platform::Task<Shared::Models::Events::DrapoEvents>
HubrixClient::BuyMerchandise(std::optional<Shared::Models::Balance::BuyMerchandiseRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "BuyMerchandise");
}

} // namespace Drapo::Client
