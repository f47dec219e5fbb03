#pragma once

#include "Api/Authentication/IGoogleAuthentication.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Sdk/Google/GoogleSignIn.h"

#include <memory>
#include <optional>

namespace Drapo::ApplicationLayer::Authentication
{

// Google sign-in over the SDK. Keeps the ID token of the last successful sign-in until a sign-out,
// which forgets it: a later success that the SDK reports inside an error then has no token to
// hand on (rather than the previous player's). A cancel answers false without a line.
class NativeGoogleAuthentication final : public Api::Authentication::IGoogleAuthentication
{
public:
    static constexpr const char* Tag = "👤 GoogleSignIn";

    using Inject = Platform::DI::Constructor<std::shared_ptr<Platform::Sdk::Google::GoogleSignIn>,
                                             std::shared_ptr<Platform::ILogger>>;
    NativeGoogleAuthentication(std::shared_ptr<Platform::Sdk::Google::GoogleSignIn> google,
                               std::shared_ptr<Platform::ILogger> logger);

    Platform::Task<bool> SignIn() override;
    void SignOut() override;
    std::string IdToken() override;

private:
    std::shared_ptr<Platform::Sdk::Google::GoogleSignIn> _google;
    std::shared_ptr<Platform::ILogger> _logger;
    std::optional<std::string> _idToken;
};

// Never signs in; no installer binds it.
class DummyGoogleAuthentication final : public Api::Authentication::IGoogleAuthentication
{
public:
    Platform::Task<bool> SignIn() override;
    void SignOut() override {}
    std::string IdToken() override;
};

} // namespace Drapo::ApplicationLayer::Authentication
