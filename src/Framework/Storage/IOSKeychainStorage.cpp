/*
 * Adapts the synchronous keychain to the task-based storage contract: each method calls the
 * keychain first and then returns an already completed task, so nothing here suspends.
 */
#include "Framework/Storage/IOSKeychainStorage.h"

namespace Framework::Storage
{

IOSKeychainStorage::IOSKeychainStorage(std::shared_ptr<IIOSKeychain> keychain)
    : _keychain(std::move(keychain))
{
}

Platform::Task<std::optional<std::string>> IOSKeychainStorage::Load(std::string key)
{
    std::string value = _keychain->Find(key);
    // The keychain returns a plain string, so emptiness is the only sign of a missing entry.
    if (value.empty())
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    return Platform::Task<std::optional<std::string>>::FromResult(std::move(value));
}

Platform::Task<> IOSKeychainStorage::Save(std::string key, std::string value)
{
    _keychain->Upsert(key, value);
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> IOSKeychainStorage::Delete(std::string key)
{
    _keychain->Remove(key);
    return Platform::Task<>::CompletedTask();
}

} // namespace Framework::Storage
