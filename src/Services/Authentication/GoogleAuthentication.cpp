/*
 * Signs a player in through the Google SDK and keeps the resulting ID token for later callers.
 * SignIn stores the token, IdToken hands out copies of it and SignOut drops it, so a caller has to
 * sign in before asking for one. The dummy class refuses both requests, one with false and the
 * other with an exception.
 */
#include "Services/Authentication/GoogleAuthentication.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"

namespace Drapo::ApplicationLayer::Authentication
{

using Platform::Sdk::Google::GoogleSignInException;
using Platform::Sdk::Google::GoogleSignInStatus;

NativeGoogleAuthentication::NativeGoogleAuthentication(std::shared_ptr<Platform::Sdk::Google::GoogleSignIn> google,
                                                       std::shared_ptr<Platform::ILogger> logger)
    : _google(std::move(google)), _logger(std::move(logger))
{
}

Platform::Task<bool> NativeGoogleAuthentication::SignIn()
{
    std::exception_ptr failure;
    try
    {
        auto user = co_await _google->SignIn();
        _idToken = std::move(user.IdToken);
        co_return true;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return false;
    }
    catch (const GoogleSignInException&)
    {
        // Only kept here and examined once the handler is left. Exceptions of other types are not
        // caught and reach whoever awaits the task.
        failure = std::current_exception();
    }
    auto& logger = Framework::Logger::LoggerExtensions::FallbackIfNull(_logger.get());
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const GoogleSignInException& e)
    {
        // An exception may carry a success status. That counts as signed in and answers true, but
        // _idToken stays as it was, because no user object came back.
        const bool success = e.Status() == GoogleSignInStatus::Success || e.Status() == GoogleSignInStatus::SuccessCache;
        const std::string line = std::string(success ? " GoogleSignIn Success " : " GoogleSignIn Fail ") +
                                 Platform::Sdk::Google::ToString(e.Status()) + ": " + e.what();
        logger.Log(Tag, line);
        if (success)
            co_return true;
        logger.LogException(failure);
    }
    co_return false;
}

void NativeGoogleAuthentication::SignOut()
{
    _google->SignOut();
    _idToken.reset();
}

std::string NativeGoogleAuthentication::IdToken()
{
    if (!_idToken)
        throw Platform::InvalidOperationException("No ID token available, please sign-in first.");
    return *_idToken;
}

Platform::Task<bool> DummyGoogleAuthentication::SignIn()
{
    co_return false;
}

std::string DummyGoogleAuthentication::IdToken()
{
    throw Platform::NotSupportedException("Google sign-in is not supported here.");
}

} // namespace Drapo::ApplicationLayer::Authentication
