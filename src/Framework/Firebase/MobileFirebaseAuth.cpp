/*
 * Runs the social sign-ins and the full sign-out as coroutines over three provider wrappers and
 * the SDK's default authentication instance. The three sign-in methods share one path: the
 * provider's dialogue, a credential built from what the provider then holds, the exchange for a
 * user, and that user's token. The sign-out walks the other way, provider by provider, and drops
 * the SDK's user last. The public methods pass the coroutines a shared pointer to the wrapper,
 * which keeps it alive while they are suspended.
 */
#include "Framework/Firebase/MobileFirebaseAuth.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Crypto/SecretTag.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Sdk/Firebase/FirebaseException.h"
#include "Platform/Text/PercentEncoding.h"

#include <algorithm>

namespace Framework::Firebase
{

namespace
{

using Platform::Sdk::Firebase::FirebaseAuth;

Platform::Sdk::Firebase::FirebaseAuth& Auth()
{
    return FirebaseAuth::DefaultInstance();
}

// The index is the numeric value of Provider, so the names must stay in the enum's order: 0 is
// Facebook, 1 Google, 2 Apple. There is no range check.
const char* NameOf(int provider)
{
    static constexpr const char* Names[] = {"Facebook", "Google", "Apple"};
    return Names[provider];
}

// Only the value is escaped; the name goes in as written. Without the escaping an "&" in a value
// would start a new field: "a&b" for "token" gives "token=a%26b".
std::string FormField(const char* name, const std::string& value)
{
    return std::string(name) + "=" + Platform::Text::PercentEncoding::EscapeDataString(value);
}

} // namespace

bool Extensions::HasProviderData(const Platform::Sdk::Firebase::FirebaseUser& user, std::string_view providerId)
{
    const auto& data = user.ProviderData();
    return std::any_of(data.begin(), data.end(), [&](const auto& info) { return info.ProviderId == providerId; });
}

// The settings may be null, which only turns the Apple revocation off. The three providers, the
// error handler and the logger are used without a null test, so they must be set.
MobileFirebaseAuth::MobileFirebaseAuth(std::shared_ptr<Drapo::Api::Authentication::IFacebookAuthentication> facebook,
                                       std::shared_ptr<Drapo::Api::Authentication::IGoogleAuthentication> google,
                                       std::shared_ptr<Drapo::Api::Authentication::IAppleAuthentication> apple,
                                       std::shared_ptr<Drapo::Api::WebErrorHandler::IWebErrorHandle> networkErrorHandler,
                                       std::shared_ptr<Device::IDeviceInformationProvider> device,
                                       std::shared_ptr<Platform::ILogger> logger,
                                       std::shared_ptr<const FirebaseSettings> settings)
    : _facebook(std::move(facebook)), _google(std::move(google)), _apple(std::move(apple)),
      _networkErrorHandler(std::move(networkErrorHandler)), _device(std::move(device)), _logger(std::move(logger)),
      _settings(std::move(settings))
{
}

void MobileFirebaseAuth::Log(const std::string& message) const
{
    _logger->Log(LogTag, message);
}

std::optional<std::string> MobileFirebaseAuth::AppleRevokeTokenRoute() const
{
    // Null settings, no host and an empty host all give none. A route therefore proves that the
    // settings exist, which RevokeAppleToken relies on when it reads the client id after testing
    // the route.
    if (!_settings || !_settings->AppleRevokeTokenHost || _settings->AppleRevokeTokenHost->empty())
        return std::nullopt;
    return "https://" + *_settings->AppleRevokeTokenHost + AppleRevokeTokenPath;
}

Platform::Task<std::optional<std::string>> MobileFirebaseAuth::SignInWithFacebook()
{
    // shared_from_this needs the object to be owned by a shared_ptr already; on an object made any
    // other way it throws.
    return SignIn(shared_from_this(), Provider::Facebook);
}

Platform::Task<std::optional<std::string>> MobileFirebaseAuth::SignInWithGoogle()
{
    return SignIn(shared_from_this(), Provider::Google);
}

Platform::Task<std::optional<std::string>> MobileFirebaseAuth::SignInWithApple()
{
    return SignIn(shared_from_this(), Provider::Apple);
}

Platform::Task<> MobileFirebaseAuth::SignOutFromEverywhere()
{
    return SignOut(shared_from_this());
}

Platform::Task<bool> MobileFirebaseAuth::ProviderSignIn(Provider provider)
{
    switch (provider)
    {
    case Provider::Facebook:
        return _facebook->SignIn();
    case Provider::Google:
        return _google->SignIn();
    case Provider::Apple:
        // Apple is answered after the switch, so that every path returns a value.
        break;
    }
    return _apple->SignIn();
}

// Called only after ProviderSignIn has answered true, since the tokens are read from the
// provider's own state.
Platform::Sdk::Firebase::Credential MobileFirebaseAuth::CredentialOf(Provider provider)
{
    switch (provider)
    {
    case Provider::Facebook:
        return Platform::Sdk::Firebase::FacebookAuthProvider::GetCredential(_facebook->AccessToken());
    case Provider::Google:
        return Platform::Sdk::Firebase::GoogleAuthProvider::GetCredential(_google->IdToken(), std::nullopt);
    case Provider::Apple:
        break;
    }
    // NOTE: read in this order: the ID token, the raw nonce, then the authorization code (in the
    // access token's place).
    std::string idToken = _apple->IdToken();
    std::string rawNonce = _apple->RawNonce();
    std::string authorizationCode = _apple->AuthorizationCode();
    // The named locals hold that order; calls written directly as arguments would run in an
    // unspecified one.
    return Platform::Sdk::Firebase::OAuthProvider::GetCredential(AppleProviderId, std::move(idToken),
                                                                 std::move(rawNonce), std::move(authorizationCode));
}

Platform::Task<std::optional<std::string>> MobileFirebaseAuth::SignIn(std::shared_ptr<MobileFirebaseAuth> self,
                                                                      Provider provider)
{
    const std::string name = NameOf(static_cast<int>(provider));
    self->Log("Signing in via " + name);
    // False means that the player cancelled and ends as an empty result; a failure arrives as an
    // exception and passes through to the caller.
    const bool signedIn = co_await self->ProviderSignIn(provider);
    if (!signedIn)
    {
        self->Log("User canceled " + name + " sign in");
        co_return std::nullopt;
    }
    self->Log("Signing in to Firebase with " + name + " credentials");
    auto credential = self->CredentialOf(provider);
    // Each of these signs in as the player: none is written where a person may read it.
    for (const auto* secret : {&credential.IdToken, &credential.AccessToken})
        if (*secret)
            Platform::Crypto::KeepOutOfLogs(**secret);
    // The move empties the credential, so its secrets have to be registered before this line.
    auto user = co_await Auth().SignInWithCredentialAsync(std::move(credential));
    self->Log("Requesting Firebase token");
    std::string token = co_await Token(self, std::move(user));
    Platform::Crypto::KeepOutOfLogs(token);
    self->Log("Sign-in via " + name + " & Firebase succeeded");
    co_return token;
}

// Sorts failures by the exception's text: one containing "network error" (case-sensitive) is
// logged, shown to the player as a reload popup and thrown again. Other failures leave as they
// came, with no popup.
Platform::Task<std::string> MobileFirebaseAuth::Token(std::shared_ptr<MobileFirebaseAuth> self,
                                                      std::shared_ptr<Platform::Sdk::Firebase::FirebaseUser> user)
{
    std::exception_ptr failure;
    int errorCode = 0;
    try
    {
        // False does not force a refresh, so the SDK may answer with a token it already holds.
        co_return co_await user->TokenAsync(false);
    }
    catch (const Platform::Sdk::Firebase::FirebaseException& e)
    {
        if (std::string_view(e.what()).find("network error") == std::string_view::npos)
            throw;
        failure = std::current_exception();
        errorCode = e.ErrorCode();
    }
    self->_logger->LogError(LogTag, "Failed to get Firebase user token due to network error, code: " +
                                        std::to_string(errorCode));
    self->_logger->LogException(failure);
    self->_networkErrorHandler->ShowReloadPopup();
    // The caller still gets the failure after the popup: an empty result from SignIn would read as
    // a cancelled sign-in.
    std::rethrow_exception(failure);
}

Platform::Task<> MobileFirebaseAuth::SignOut(std::shared_ptr<MobileFirebaseAuth> self)
{
    // With no current user nothing is done at all: the providers are not signed out either.
    if (!Auth().CurrentUser())
        co_return;
    // The current user is read anew before each step, because it belongs to the SDK and may change
    // while the revocation is awaited. If it has gone, the remaining provider steps are skipped.
    if (auto user = Auth().CurrentUser(); user && Extensions::HasProviderData(*user, AppleProviderId))
        co_await RevokeAppleToken(self);
    if (auto user = Auth().CurrentUser();
        user && Extensions::HasProviderData(*user, Platform::Sdk::Firebase::GoogleAuthProvider::ProviderId))
        self->_google->SignOut();
    if (auto user = Auth().CurrentUser();
        user && Extensions::HasProviderData(*user, Platform::Sdk::Firebase::FacebookAuthProvider::ProviderId))
        self->_facebook->SignOut();
    // Comes last, because the steps above learn the linked providers from the current user.
    Auth().SignOut();
}

Platform::Task<> MobileFirebaseAuth::RevokeAppleToken(std::shared_ptr<MobileFirebaseAuth> self)
{
    const auto route = self->AppleRevokeTokenRoute();
    // A borrowed pointer: self owns the settings and lives in the coroutine until it ends.
    const FirebaseSettings* settings = self->_settings.get();
    if (!route || !settings->AppleClientId || !settings->AppleClientSecret)
    {
        self->Log("Apple token revocation is skipped: the SignInWithApple settings are not set");
        co_return;
    }
    std::exception_ptr failure;
    try
    {
        Platform::Net::HttpRequest request;
        request.Method = "POST";
        request.Url = *route;
        request.Headers.Set("Content-Type", "application/x-www-form-urlencoded");
        request.Body = FormField("client_id", *settings->AppleClientId) + "&" +
                       FormField("client_secret", *settings->AppleClientSecret) + "&" +
                       FormField("token", self->_apple->AuthorizationCode());
        // Sign-out waits for this request, so the timeout bounds the delay.
        request.Timeout = Platform::TimeSpan::FromSeconds(30);
        Platform::Net::HttpClient client(settings->AppleRevocationHttp);
        const auto response = co_await client.SendAsync(std::move(request));
        // Throwing sends a refusal down the same path as a failed connection: an answer of 400 is
        // logged below and the sign-out goes on.
        if (!response.IsSuccessStatusCode())
            throw Platform::Exception("The Apple token revocation answered " + std::to_string(response.StatusCode));
        co_return;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // This handler must stand before the general one, which would swallow the cancellation.
        // Thrown on, it also ends SignOut before any provider or the SDK's user is signed out.
        throw;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    self->_logger->LogError(LogTag, "Failed to revoke Apple token during sign out from everywhere");
    self->_logger->LogException(failure);
}

} // namespace Framework::Firebase
