#pragma once

// The Sign in with Apple plugin. The stand-in's login asks the local server's Apple route for an
// identity token of this data folder's test identity carrying the given (hashed) nonce; its
// callbacks wait in a queue that only `Update` delivers, as the plugin delivers them from its
// own update. Whether the platform is supported is a stand-in switch (off: as on Android). Tests
// script the next outcome. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk::SignIn
{
class IdentityStandIn;
}

namespace Platform::Sdk::Apple
{

enum class LoginOptions
{
    None = 0,
    IncludeFullName = 1,
    IncludeEmail = 2,
};

struct AppleAuthLoginArgs
{
    LoginOptions Options = LoginOptions::None;
    std::string Nonce;
    std::optional<std::string> State;
};

class ICredential
{
public:
    virtual ~ICredential() = default;
    virtual std::string User() const = 0;
};

class IAppleIDCredential : public ICredential
{
public:
    virtual std::vector<std::uint8_t> IdentityToken() const = 0;
    virtual std::vector<std::uint8_t> AuthorizationCode() const = 0;
};

// A saved password: what a login other than with an Apple ID may deliver.
class IPasswordCredential : public ICredential
{
public:
    virtual std::string Password() const = 0;
};

struct AppleError
{
    int Code = 0;
    std::string LocalizedDescription;
};

// Reads the plugin's payloads (nothing to configure in the stand-in).
class PayloadDeserializer
{
};

class AppleAuthManager
{
public:
    static constexpr int CanceledCode = 1001;

    // `identity`: the local server whose Apple route issues the identity tokens; without one
    // every login fails.
    AppleAuthManager(std::shared_ptr<PayloadDeserializer> deserializer,
                     std::shared_ptr<const SignIn::IdentityStandIn> identity);

    static bool IsCurrentPlatformSupported();

    void LoginWithAppleId(AppleAuthLoginArgs args, std::function<void(std::shared_ptr<ICredential>)> onSuccess,
                          std::function<void(const AppleError&)> onError);
    // Delivers the callbacks that are waiting.
    void Update();

    // The stand-in's script and switches.
    struct Outcome
    {
        enum class Kind
        {
            Success,
            PasswordCredential,
            Failure,
        } kind = Kind::Success;
        AppleError error;
    };
    static void ScriptNextOutcome(Outcome outcome);
    static void SetCurrentPlatformSupported(bool supported);
    // The arguments of the last login.
    static std::optional<AppleAuthLoginArgs> LastLoginArgs();
    static void ResetStandIn();

    struct Queue;

private:
    std::shared_ptr<Queue> _queue;
    std::shared_ptr<const SignIn::IdentityStandIn> _identity;
};

} // namespace Platform::Sdk::Apple
