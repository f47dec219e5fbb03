#pragma once

#include "Framework/Storage/IIOSKeychain.h"

namespace Framework::Storage
{

// The keychain as bound on this platform: every operation throws NotSupportedException
// "Not an iOS platform is not supported.".
class NotSupportedIOSKeychain final : public IIOSKeychain
{
public:
    std::string Find(const std::string& key) override;
    void Insert(const std::string& key, const std::string& value) override;
    void Update(const std::string& key, const std::string& value) override;
    void Upsert(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;
};

} // namespace Framework::Storage
