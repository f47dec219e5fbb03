/*
 * Reads the Firebase addresses and the Apple sign-in values from the build settings, and hands the
 * addresses to the Firebase SDK. A missing address falls back to a path under the server address,
 * while the Apple values get no default here. Apply passes on only the two addresses, through
 * AppOptions.
 */
#include "Framework/Firebase/FirebaseSettings.h"

namespace Framework::Firebase
{

namespace
{

constexpr const char* FirebaseSection = "Firebase";
constexpr const char* AppleSection = "SignInWithApple";

std::string WithSlash(std::string address)
{
    if (address.empty() || address.back() != '/')
        address += '/';
    return address;
}

} // namespace

FirebaseSettings FirebaseSettings::Read(const Configs::BuildSettings& settings, const std::string& serverAddress)
{
    // Normalised first so that the joins below get exactly one slash: "host" and "host/" both give
    // "host/remote-config".
    const std::string server = WithSlash(serverAddress);
    FirebaseSettings read;
    read.RemoteConfigUrl = settings.FindString(FirebaseSection, "RemoteConfigUrl").value_or(server + "remote-config");
    // A configured value gets the closing slash as well, unlike RemoteConfigUrl, which is kept
    // exactly as configured.
    read.AuthenticationUrl =
        WithSlash(settings.FindString(FirebaseSection, "AuthenticationUrl").value_or(server + "identity/firebase/"));
    read.AppleRevokeTokenHost = settings.FindString(AppleSection, "RevokeTokenHost");
    read.AppleClientId = settings.FindString(AppleSection, "ClientId");
    read.AppleClientSecret = settings.FindString(AppleSection, "ClientSecret");
    return read;
}

Platform::Sdk::Firebase::AppOptions FirebaseSettings::AppOptions() const
{
    Platform::Sdk::Firebase::AppOptions options;
    options.RemoteConfigUrl = RemoteConfigUrl;
    options.AuthenticationUrl = AuthenticationUrl;
    return options;
}

void FirebaseSettings::Apply() const
{
    Platform::Sdk::Firebase::FirebaseApp::SetOptions(AppOptions());
}

} // namespace Framework::Firebase
