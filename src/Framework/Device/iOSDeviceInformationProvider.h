#pragma once

#include "Framework/Device/BaseDeviceInformationProvider.h"
#include "Framework/Storage/IIOSKeychain.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Framework::Device
{

// The provider of the other mobile platform: the engine's device identifier, an iOS device, kept
// in the keychain under "DeviceToken_ghjkr7f". Bound only there (the keychain refuses every
// operation on this platform).
class iOSDeviceInformationProvider final : public BaseDeviceInformationProvider
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Storage::IIOSKeychain>>;
    explicit iOSDeviceInformationProvider(std::shared_ptr<Storage::IIOSKeychain> keychain);

    std::string DeviceToken() override;
    Drapo::Shared::Models::Users::Bidirectional::DeviceType DeviceType() override;
    Drapo::Shared::Models::Common::Bidirectional::DeviceTypes DeviceTypes() override;
    void SaveToken(const std::string& token) override;
    std::optional<std::string> GetSavedToken() override;

private:
    std::shared_ptr<Storage::IIOSKeychain> _keychain;
};

} // namespace Framework::Device
