/*
 * Keeps a server's access token in step between the local settings and the reinstall-proof store.
 * The public methods work out the keys and pass them, with shared handles to the stores, to the
 * free coroutines that do the work. Loading prefers the local copy, and saving and deleting touch
 * it only after the remote call has succeeded. A separate local flag records that the one-time
 * copy of an older local token is settled.
 */
#include "Framework/Storage/TokenStorage.h"

#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Crypto/SecretTag.h"
#include "Platform/Text/Uri.h"

namespace Framework::Storage
{

namespace
{

// The operations run as free coroutines over their own handles to the stores, so that nothing
// that resumes later depends on the TokenStorage object still being there.

Platform::Task<std::optional<std::string>> LoadToken(std::shared_ptr<IReinstallProofStorage> remote,
                                                     std::shared_ptr<IApplicationStorage> local,
                                                     std::string key)
{
    if (std::optional<std::string> stored = local->LoadString(key))
    {
        Platform::Crypto::KeepOutOfLogs(*stored);
        co_return stored;
    }
    // An error from the remote store leaves through the task before anything is written locally,
    // so a later load asks again.
    std::optional<std::string> recovered = co_await remote->Load(key);
    if (recovered)
    {
        Platform::Crypto::KeepOutOfLogs(*recovered);
        // Later loads find the token locally and no longer need the remote store.
        local->SaveString(key, *recovered);
    }
    co_return recovered;
}

// Settles one address by comparing the two stores, and sets the flag only on outcomes that need no
// further look.
Platform::Task<> CopyLegacyToken(std::shared_ptr<IReinstallProofStorage> remote,
                                 std::shared_ptr<IApplicationStorage> local,
                                 std::shared_ptr<Platform::ILogger> logger, std::string flagKey,
                                 std::string tokenKey)
{
    // A flag that was never written loads as an empty optional, which is not equal to true, so the
    // copy goes ahead just as it does for a stored false.
    if (local->LoadBool(flagKey) == true)
        co_return;
    const std::optional<std::string> localToken = local->LoadString(tokenKey);
    if (!localToken)
    {
        // With no local token there is nothing to copy, and tokens saved later reach both stores
        // through SaveToken.
        local->SaveBool(flagKey, true);
        co_return;
    }
    Platform::Crypto::KeepOutOfLogs(*localToken);
    const std::optional<std::string> remoteToken = co_await remote->Load(tokenKey);
    if (remoteToken)
        Platform::Crypto::KeepOutOfLogs(*remoteToken);
    if (!remoteToken)
    {
        co_await remote->Save(tokenKey, *localToken);
        // The flag is set only after the remote save has completed. If that save fails, the
        // exception skips this line and the next call tries the copy again.
        local->SaveBool(flagKey, true);
    }
    else if (*remoteToken == *localToken)
    {
        local->SaveBool(flagKey, true);
    }
    else
    {
        // The message names the two stores but neither value, which keeps the tokens out of the
        // log.
        logger->LogError(TokenStorage::LogTag,
                         "Server access tokens from application storage and reinstall-proof storage differ");
    }
}

Platform::Task<> SaveToken(std::shared_ptr<IReinstallProofStorage> remote,
                           std::shared_ptr<IApplicationStorage> local, std::string key, std::string token)
{
    Platform::Crypto::KeepOutOfLogs(token);
    co_await remote->Save(key, token);
    local->SaveString(key, token);
}

Platform::Task<> DeleteToken(std::shared_ptr<IReinstallProofStorage> remote,
                             std::shared_ptr<IApplicationStorage> local, std::string key)
{
    // If the remote delete fails, the next line is not reached and the local token stays usable.
    co_await remote->Delete(key);
    local->Delete(key);
}

} // namespace

TokenStorage::TokenStorage(std::shared_ptr<IReinstallProofStorage> reinstallProofStorage,
                           std::shared_ptr<IApplicationStorage> applicationStorage,
                           std::shared_ptr<Platform::ILogger> logger)
    : _reinstallProofStorage(std::move(reinstallProofStorage)),
      _applicationStorage(std::move(applicationStorage)), _logger(std::move(logger))
{
}

// The address is joined without parsing, so callers must spell it the same way each time: with and
// without a final slash are two different entries.
std::string TokenStorage::TokenKey(std::string_view serverBaseUrl)
{
    return std::string(LocalStorageKeys::Strings::AccessTokenKeyPrefix) + std::string(serverBaseUrl);
}

std::string TokenStorage::CopyFlagKey(std::string_view serverBaseUrl)
{
    return std::string(LocalStorageKeys::Bools::IsLegacyAccessTokenStoredToReinstallProofStoragePrefix) +
           Platform::Text::Uri::Parse(serverBaseUrl).ToString();
}

Platform::Task<std::optional<std::string>> TokenStorage::LoadServerAccessToken(std::string serverBaseUrl)
{
    return LoadToken(_reinstallProofStorage, _applicationStorage, TokenKey(serverBaseUrl));
}

Platform::Task<> TokenStorage::CopyLegacyServerAccessTokenToReinstallProofStorage(std::string serverBaseUrl)
{
    std::string flagKey;
    // This method is not a coroutine, so a parse error would be thrown straight at the caller.
    // Catching it here delivers it through the returned task, like the errors of the copy itself.
    try
    {
        flagKey = CopyFlagKey(serverBaseUrl);
    }
    catch (...)
    {
        return Platform::Task<>::FromException(std::current_exception());
    }
    return CopyLegacyToken(_reinstallProofStorage, _applicationStorage, _logger, std::move(flagKey),
                           TokenKey(serverBaseUrl));
}

Platform::Task<> TokenStorage::SaveServerAccessToken(std::string serverBaseUrl, std::string token)
{
    return SaveToken(_reinstallProofStorage, _applicationStorage, TokenKey(serverBaseUrl), std::move(token));
}

Platform::Task<> TokenStorage::DeleteServerAccessToken(std::string serverBaseUrl)
{
    return DeleteToken(_reinstallProofStorage, _applicationStorage, TokenKey(serverBaseUrl));
}

} // namespace Framework::Storage
