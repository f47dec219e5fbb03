#pragma once

#include "Api/Authentication/IAppleAuthentication.h"
#include "Api/Authentication/IFacebookAuthentication.h"
#include "Api/Authentication/IGoogleAuthentication.h"
#include "Api/Firebase/IFirebaseAuth.h"
#include "Api/WebErrorHandler/IWebErrorHandle.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Framework/Firebase/FirebaseSettings.h"
#include "Platform/Core/Logger.h"
#include "Platform/Sdk/Firebase/FirebaseAuth.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::Firebase
{

// The social sign-in ended in the outside services' authentication: the provider's own sign-in,
// its credential exchanged for a user of the default authentication instance, then the user's ID
// token, which the game server accepts as proof of the account. The sign-out leaves the user and
// every provider the user is linked to; for Sign in with Apple it first asks Apple to revoke the
// player's token (a failed revocation is logged and the sign-out goes on; without the
// "SignInWithApple" settings it is skipped with one line). No log line quotes a credential, a
// token or the revocation form. Main thread only; the class keeps no state of its own (the
// current user is the SDK's), so overlapping calls share only that user.
class MobileFirebaseAuth final : public Drapo::Api::Firebase::IFirebaseAuth,
                                 public std::enable_shared_from_this<MobileFirebaseAuth>
{
public:
    static constexpr const char* LogTag = "MobileFirebaseAuth";
    // The provider id the authentication service gives Sign in with Apple in a user's provider data.
    static constexpr const char* AppleProviderId = "apple.com";
    static constexpr const char* AppleRevokeTokenPath = "/auth/revoke";

    MobileFirebaseAuth(std::shared_ptr<Drapo::Api::Authentication::IFacebookAuthentication> facebook,
                       std::shared_ptr<Drapo::Api::Authentication::IGoogleAuthentication> google,
                       std::shared_ptr<Drapo::Api::Authentication::IAppleAuthentication> apple,
                       std::shared_ptr<Drapo::Api::WebErrorHandler::IWebErrorHandle> networkErrorHandler,
                       std::shared_ptr<Device::IDeviceInformationProvider> device,
                       std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<const FirebaseSettings> settings);

    Platform::Task<std::optional<std::string>> SignInWithFacebook() override;
    Platform::Task<std::optional<std::string>> SignInWithGoogle() override;
    Platform::Task<std::optional<std::string>> SignInWithApple() override;
    Platform::Task<> SignOutFromEverywhere() override;

    // "https://<host>/auth/revoke"; none when the revocation host is not set.
    std::optional<std::string> AppleRevokeTokenRoute() const;

private:
    enum class Provider
    {
        Facebook,
        Google,
        Apple,
    };

    static Platform::Task<std::optional<std::string>> SignIn(std::shared_ptr<MobileFirebaseAuth> self, Provider provider);
    static Platform::Task<std::string> Token(std::shared_ptr<MobileFirebaseAuth> self,
                                             std::shared_ptr<Platform::Sdk::Firebase::FirebaseUser> user);
    static Platform::Task<> SignOut(std::shared_ptr<MobileFirebaseAuth> self);
    static Platform::Task<> RevokeAppleToken(std::shared_ptr<MobileFirebaseAuth> self);
    Platform::Sdk::Firebase::Credential CredentialOf(Provider provider);
    Platform::Task<bool> ProviderSignIn(Provider provider);
    void Log(const std::string& message) const;

    std::shared_ptr<Drapo::Api::Authentication::IFacebookAuthentication> _facebook;
    std::shared_ptr<Drapo::Api::Authentication::IGoogleAuthentication> _google;
    std::shared_ptr<Drapo::Api::Authentication::IAppleAuthentication> _apple;
    std::shared_ptr<Drapo::Api::WebErrorHandler::IWebErrorHandle> _networkErrorHandler;
    std::shared_ptr<Device::IDeviceInformationProvider> _device;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<const FirebaseSettings> _settings;
};

class Extensions
{
public:
    // True when an entry of the user's provider data has exactly this provider id.
    static bool HasProviderData(const Platform::Sdk::Firebase::FirebaseUser& user, std::string_view providerId);
};

} // namespace Framework::Firebase
