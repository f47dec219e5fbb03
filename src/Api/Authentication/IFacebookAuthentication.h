#pragma once

#include "Platform/Tasks/Task.h"

#include <string>

namespace Drapo::Api::Authentication
{

// Facebook login. Main thread only.
class IFacebookAuthentication
{
public:
    virtual ~IFacebookAuthentication() = default;

    // Logs in with the read permissions "public_profile" and "email"; true when the SDK reports a
    // logged-in user when the login's callback comes.
    virtual Platform::Task<bool> SignIn() = 0;
    virtual void SignOut() = 0;
    // The current access token.
    virtual std::string AccessToken() = 0;
};

} // namespace Drapo::Api::Authentication
