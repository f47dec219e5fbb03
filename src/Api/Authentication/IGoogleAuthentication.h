#pragma once

#include "Platform/Tasks/Task.h"

#include <string>

namespace Drapo::Api::Authentication
{

// Google sign-in. Main thread only.
class IGoogleAuthentication
{
public:
    virtual ~IGoogleAuthentication() = default;

    // True when the platform's Google sign-in succeeded (its ID token is then kept); false when it
    // failed or the player cancelled it.
    virtual Platform::Task<bool> SignIn() = 0;
    virtual void SignOut() = 0;
    // The kept ID token; fails with InvalidOperationException "No ID token available, please
    // sign-in first." when there is none.
    virtual std::string IdToken() = 0;
};

} // namespace Drapo::Api::Authentication
