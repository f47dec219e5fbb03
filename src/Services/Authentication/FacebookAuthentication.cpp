/*
 * Wraps the static Facebook SDK: SignIn turns its login callback into an awaitable result, and
 * AccessToken reads the SDK's current token at each call, so no token is cached here.
 */
#include "Services/Authentication/FacebookAuthentication.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Sdk/Facebook/FB.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Drapo::ApplicationLayer::Authentication
{

using Platform::Sdk::Facebook::FB;

Platform::Task<bool> FacebookAuthentication::SignIn()
{
    Platform::TaskCompletionSource<bool> loggedIn;
    // The login result is ignored and the SDK's own state decides, so a cancel and an error are
    // not told apart.
    FB::LogInWithReadPermissions({PublicProfile, Email},
                                 [loggedIn](const Platform::Sdk::Facebook::LoginResult&)
                                 { loggedIn.TrySetResult(FB::IsLoggedIn()); });
    co_return co_await loggedIn.Task();
}

void FacebookAuthentication::SignOut()
{
    FB::LogOut();
}

std::string FacebookAuthentication::AccessToken()
{
    auto token = Platform::Sdk::Facebook::AccessToken::CurrentAccessToken();
    if (!token)
        throw Platform::InvalidOperationException("No Facebook access token available, please log in first.");
    return token->TokenString();
}

} // namespace Drapo::ApplicationLayer::Authentication
