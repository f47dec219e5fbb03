/*
 * Supplies the iOS answers about the device and keeps a token in the keychain. `DeviceToken` asks
 * the engine every time and does not look at the stored value; `SaveToken` and `GetSavedToken`
 * work on the keychain alone and must use the same key to meet.
 */
#include "Framework/Device/iOSDeviceInformationProvider.h"

#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Engine/Device.h"

namespace Framework::Device
{

// The keychain must not be null, since saving and reading dereference it directly.
iOSDeviceInformationProvider::iOSDeviceInformationProvider(std::shared_ptr<Storage::IIOSKeychain> keychain)
    : _keychain(std::move(keychain))
{
}

std::string iOSDeviceInformationProvider::DeviceToken()
{
    return Platform::Engine::Device::UniqueIdentifier();
}

Drapo::Shared::Models::Users::Bidirectional::DeviceType iOSDeviceInformationProvider::DeviceType()
{
    return Drapo::Shared::Models::Users::Bidirectional::DeviceType::iOS;
}

Drapo::Shared::Models::Common::Bidirectional::DeviceTypes iOSDeviceInformationProvider::DeviceTypes()
{
    return Drapo::Shared::Models::Common::Bidirectional::DeviceTypes::iOS;
}

void iOSDeviceInformationProvider::SaveToken(const std::string& token)
{
    _keychain->Upsert(Storage::LocalStorageKeys::Strings::DeviceToken, token);
}

std::optional<std::string> iOSDeviceInformationProvider::GetSavedToken()
{
    return _keychain->Find(Storage::LocalStorageKeys::Strings::DeviceToken);
}

} // namespace Framework::Device
