/*
 * Hands out one identifier that stays the same across calls: the first call that finds nothing
 * stored creates and saves it, and later calls read that saved value back.
 */
#include "Services/Identifiers/IdentifierService.h"

#include "Platform/Crypto/NewGuid.h"

namespace Drapo::ApplicationLayer::Identifiers
{

IdentifierService::IdentifierService(std::shared_ptr<Framework::Storage::IApplicationStorage> storage)
    : _storage(std::move(storage))
{
}

std::string IdentifierService::GetVendorIdentifier()
{
    if (auto stored = _storage->LoadString(StorageKey))
        return *stored;
    std::string identifier = Platform::Crypto::NewGuid().ToString();
    _storage->SaveString(StorageKey, identifier);
    return identifier;
}

} // namespace Drapo::ApplicationLayer::Identifiers
