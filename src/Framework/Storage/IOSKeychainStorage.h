#pragma once

#include "Framework/Storage/IIOSKeychain.h"
#include "Framework/Storage/IReinstallProofStorage.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Framework::Storage
{

// The reinstall-proof store of the other mobile platform, over its keychain. Every operation ends
// at once (an empty text found reads as none). Nothing in this build binds it.
class IOSKeychainStorage final : public IReinstallProofStorage
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<IIOSKeychain>>;
    explicit IOSKeychainStorage(std::shared_ptr<IIOSKeychain> keychain);

    Platform::Task<std::optional<std::string>> Load(std::string key) override;
    Platform::Task<> Save(std::string key, std::string value) override;
    Platform::Task<> Delete(std::string key) override;

private:
    std::shared_ptr<IIOSKeychain> _keychain;
};

} // namespace Framework::Storage
