#pragma once

#include <string>

namespace Framework::Storage
{

// The other mobile platform's keychain. On this platform it refuses every operation.
class IIOSKeychain
{
public:
    virtual ~IIOSKeychain() = default;

    virtual std::string Find(const std::string& key) = 0;
    virtual void Insert(const std::string& key, const std::string& value) = 0;
    virtual void Update(const std::string& key, const std::string& value) = 0;
    virtual void Upsert(const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& key) = 0;
};

} // namespace Framework::Storage
