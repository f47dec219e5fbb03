/*
 * Wires the three sign-in providers into the dependency container, each as a single instance
 * behind its interface. Google also needs its SDK configured, which happens before its bindings
 * are made; Apple picks the real or the dummy implementation by platform; Facebook needs one
 * binding only.
 */
#include "Services/Authentication/AuthenticationInstallers.h"

#include "Framework/Configs/BuildSettings.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Sdk/Apple/AppleAuthManager.h"
#include "Platform/Sdk/Google/GoogleSignIn.h"
#include "Platform/Sdk/SignIn/IdentityStandIn.h"
#include "Services/Authentication/AppleAuthentication.h"
#include "Services/Authentication/FacebookAuthentication.h"
#include "Services/Authentication/GoogleAuthentication.h"

namespace Drapo::ApplicationLayer::Authentication
{

using Platform::Sdk::SignIn::IdentityStandIn;

std::optional<std::string> GoogleInstaller::ClientIdFrom(const Framework::Configs::BuildSettings& settings)
{
    return settings.FindString("GoogleSignIn", "WebClientId");
}

void GoogleInstaller::ConfigureGoogleSignIn(const std::optional<std::string>& googleClientId)
{
    Platform::Sdk::Google::GoogleSignInConfiguration configuration;
    configuration.RequestIdToken = true;
    // A missing id and an empty one are treated alike: both fall back to the local id and leave a
    // log line saying so.
    if (googleClientId && !googleClientId->empty())
        configuration.WebClientId = *googleClientId;
    else
    {
        configuration.WebClientId = LocalClientId;
        Platform::DefaultLogger().Log(NativeGoogleAuthentication::Tag,
                                      std::string("No Google web client id is set; using the local one, ") +
                                          LocalClientId);
    }
    // Set on the SDK class, not on an instance, so it needs no container and can run before any
    // GoogleSignIn exists.
    Platform::Sdk::Google::GoogleSignIn::SetConfiguration(std::move(configuration));
}

void GoogleInstaller::InstallBindings()
{
    ConfigureGoogleSignIn(_googleClientId);
    Container()
        .Bind<Platform::Sdk::Google::GoogleSignIn>()
        .FromMethod([](Platform::DI::DiContainer& owner)
                    { return std::make_shared<Platform::Sdk::Google::GoogleSignIn>(owner.Resolve<IdentityStandIn>()); })
        .AsSingle();
    Container().Bind<Api::Authentication::IGoogleAuthentication>().To<NativeGoogleAuthentication>().AsSingle();
}

void AppleInstaller::InstallBindings()
{
    // Callers resolve the same interface on either branch and need no platform check.
    // AppleAuthManager itself is bound on the supported branch only, because the dummy does not
    // use it.
    if (Platform::Sdk::Apple::AppleAuthManager::IsCurrentPlatformSupported())
    {
        Container()
            .Bind<Platform::Sdk::Apple::AppleAuthManager>()
            .FromMethod(
                [](Platform::DI::DiContainer& owner)
                {
                    return std::make_shared<Platform::Sdk::Apple::AppleAuthManager>(
                        std::make_shared<Platform::Sdk::Apple::PayloadDeserializer>(), owner.Resolve<IdentityStandIn>());
                })
            .AsSingle();
        Container().Bind<Api::Authentication::IAppleAuthentication>().To<NativeAppleAuthentication>().AsSingle();
    }
    else
        Container().Bind<Api::Authentication::IAppleAuthentication>().To<DummyAppleAuthentication>().AsSingle();
}

void FacebookInstaller::InstallBindings()
{
    Container().Bind<Api::Authentication::IFacebookAuthentication>().To<FacebookAuthentication>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::Authentication
