#pragma once

// The Google sign-in SDK. The stand-in signs in as this data folder's test identity: its ID token
// comes from the local server's Google route, issued to the configured web client id. Tests
// script the next outcome (a success, a cancel, a failure with its status). Main thread only.

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <string>

namespace Platform::Sdk::SignIn
{
class IdentityStandIn;
}

namespace Platform::Sdk::Google
{

enum class GoogleSignInStatus
{
    SuccessCache = -1,
    Success = 0,
    NetworkError = 7,
    InternalError = 8,
    DeveloperError = 10,
    Error = 13,
    Interrupted = 14,
    Canceled = 16,
};

const char* ToString(GoogleSignInStatus status);

struct GoogleSignInConfiguration
{
    std::string WebClientId;
    bool RequestIdToken = false;
};

struct GoogleSignInUser
{
    std::string IdToken;
};

// A sign-in that ended with a status other than a plain success; the SDK reports some successes
// this way too.
class GoogleSignInException : public Exception
{
public:
    GoogleSignInException(GoogleSignInStatus status, std::string message)
        : Exception(std::move(message)), _status(status)
    {
    }
    std::string TypeName() const override { return "Google.GoogleSignIn.SignInException"; }
    GoogleSignInStatus Status() const { return _status; }

private:
    GoogleSignInStatus _status;
};

class GoogleSignIn
{
public:
    // `identity`: the local server whose Google route issues the tokens; without one every
    // sign-in fails.
    explicit GoogleSignIn(std::shared_ptr<const SignIn::IdentityStandIn> identity);

    static void SetConfiguration(GoogleSignInConfiguration configuration);
    static GoogleSignInConfiguration Configuration();

    // The signed-in user; fails with GoogleSignInException, or OperationCanceledException when
    // the player cancels.
    Task<GoogleSignInUser> SignIn();
    void SignOut();
    bool IsSignedIn() const { return _signedIn; }

    // The stand-in's script.
    struct Outcome
    {
        enum class Kind
        {
            Success,
            Cancel,
            Failure,
        } kind = Kind::Success;
        GoogleSignInStatus status = GoogleSignInStatus::Error;
        std::string message;
    };
    static void ScriptNextOutcome(Outcome outcome);
    // Forgets the script and the configuration (test fixtures).
    static void ResetStandIn();

private:
    std::shared_ptr<const SignIn::IdentityStandIn> _identity;
    bool _signedIn = false;
};

} // namespace Platform::Sdk::Google
