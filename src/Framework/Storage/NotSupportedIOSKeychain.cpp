/*
 * Implements the keychain interface by sending every operation to one helper that throws, so
 * arguments are ignored and nothing is stored.
 */
#include "Framework/Storage/NotSupportedIOSKeychain.h"

#include "Platform/Core/Exceptions.h"

namespace Framework::Storage
{

namespace
{

// Marked as never returning, which lets `Find` end without a return value although it declares a
// string result.
[[noreturn]] void Refuse()
{
    throw Platform::NotSupportedException("Not an iOS platform is not supported.");
}

} // namespace

std::string NotSupportedIOSKeychain::Find(const std::string&)
{
    Refuse();
}

void NotSupportedIOSKeychain::Insert(const std::string&, const std::string&)
{
    Refuse();
}

void NotSupportedIOSKeychain::Update(const std::string&, const std::string&)
{
    Refuse();
}

void NotSupportedIOSKeychain::Upsert(const std::string&, const std::string&)
{
    Refuse();
}

void NotSupportedIOSKeychain::Remove(const std::string&)
{
    Refuse();
}

} // namespace Framework::Storage
