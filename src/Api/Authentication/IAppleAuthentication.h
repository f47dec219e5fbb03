#pragma once

#include "Platform/Tasks/Task.h"

#include <string>

namespace Drapo::Api::Authentication
{

// Sign in with Apple. Main thread only.
class IAppleAuthentication
{
public:
    virtual ~IAppleAuthentication() = default;

    // True when the sign-in succeeded: its ID token, the raw nonce of the attempt and the
    // authorization code are then kept.
    virtual Platform::Task<bool> SignIn() = 0;
    // The kept texts; each fails with InvalidOperationException (a localized text) when missing.
    virtual std::string IdToken() = 0;
    virtual std::string RawNonce() = 0;
    virtual std::string AuthorizationCode() = 0;
    // Delivers the plugin's callbacks that are waiting (called once a frame).
    virtual void ExecutePendingCallbacks() = 0;
};

} // namespace Drapo::Api::Authentication
