#pragma once

#include "Api/Authentication/IAppleAuthentication.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Popups/IPopupService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Sdk/Apple/AppleAuthManager.h"

#include <memory>
#include <optional>

namespace Drapo::ApplicationLayer::Authentication
{

// Sign in with Apple over the plugin. Each sign-in makes a new 32-character raw nonce and sends
// its SHA-256 (64 lower-case hex digits) to the plugin; the result comes through the plugin's
// callbacks, delivered by `ExecutePendingCallbacks`. A cancel (code 1001) answers false; any other
// error shows one blocking popup with the error's own description escaped, then answers false.
class NativeAppleAuthentication final : public Api::Authentication::IAppleAuthentication
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Platform::Sdk::Apple::AppleAuthManager>,
                                             std::shared_ptr<Api::Popups::IPopupService>,
                                             std::shared_ptr<Api::Localization::ILocalization>,
                                             std::shared_ptr<Platform::ILogger>>;
    NativeAppleAuthentication(std::shared_ptr<Platform::Sdk::Apple::AppleAuthManager> apple,
                              std::shared_ptr<Api::Popups::IPopupService> popup,
                              std::shared_ptr<Api::Localization::ILocalization> localization,
                              std::shared_ptr<Platform::ILogger> logger = nullptr);

    Platform::Task<bool> SignIn() override;
    std::string IdToken() override;
    std::string RawNonce() override;
    std::string AuthorizationCode() override;
    void ExecutePendingCallbacks() override;

    // `length` characters of the 64-character nonce alphabet from a secure random source.
    static std::string GenerateRandomString(int length);
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

    struct Results
    {
        std::optional<std::string> idToken;
        std::optional<std::string> rawNonce;
        std::optional<std::string> authorizationCode;
    };

private:
    std::string Kept(const std::optional<std::string>& value, const char* key);

    std::shared_ptr<Platform::Sdk::Apple::AppleAuthManager> _apple;
    std::shared_ptr<Api::Popups::IPopupService> _popup;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Results> _results = std::make_shared<Results>();
};

// Sign in with Apple where the platform has none (Android): never signs in.
class DummyAppleAuthentication final : public Api::Authentication::IAppleAuthentication
{
public:
    Platform::Task<bool> SignIn() override;
    std::string IdToken() override;
    std::string RawNonce() override;
    std::string AuthorizationCode() override;
    void ExecutePendingCallbacks() override {}
};

} // namespace Drapo::ApplicationLayer::Authentication
