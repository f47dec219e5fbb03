#pragma once

#include "Platform/DI/Installer.h"

#include <optional>
#include <string>

namespace Framework::Configs
{
class BuildSettings;
}

namespace Drapo::ApplicationLayer::Authentication
{

// Binds the Google SDK, configured for an ID token of the web client id and signing in through
// the container's identity stand-in, and `IGoogleAuthentication` to `NativeGoogleAuthentication`,
// both single.
class GoogleInstaller final : public Platform::DI::Installer
{
public:
    // The web client id the local server's Google stand-in issues its tokens to.
    static constexpr const char* LocalClientId = "local-google-client";

    // `googleClientId`: the settings file's id; without one the local id is used (and logged).
    explicit GoogleInstaller(std::optional<std::string> googleClientId = std::nullopt)
        : _googleClientId(std::move(googleClientId))
    {
    }
    // The id under [GoogleSignIn] WebClientId of the settings file, or none.
    static std::optional<std::string> ClientIdFrom(const Framework::Configs::BuildSettings& settings);
    // Configures the SDK.
    static void ConfigureGoogleSignIn(const std::optional<std::string>& googleClientId);

protected:
    void InstallBindings() override;

private:
    std::optional<std::string> _googleClientId;
};

// Sign in with Apple over the plugin (through the container's identity stand-in) where the
// platform supports it, else the dummy.
class AppleInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

class FacebookInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::Authentication
