#pragma once

#include "Platform/Tasks/Task.h"

#include <optional>
#include <string>

namespace Drapo::Api::Firebase
{

// Signing in with a social account, ended in the outside services' authentication, whose ID
// token the game server accepts as proof of the account. Main thread only.
class IFirebaseAuth
{
public:
    virtual ~IFirebaseAuth() = default;

    // The ID token of the signed-in user, or none when the player cancelled the provider's own
    // sign-in (or it did not complete). Any other failure fails the task.
    virtual Platform::Task<std::optional<std::string>> SignInWithFacebook() = 0;
    virtual Platform::Task<std::optional<std::string>> SignInWithGoogle() = 0;
    virtual Platform::Task<std::optional<std::string>> SignInWithApple() = 0;
    // Signs the user out of the outside services and out of every provider linked to the user;
    // completes at once when nobody is signed in.
    virtual Platform::Task<> SignOutFromEverywhere() = 0;
};

} // namespace Drapo::Api::Firebase
