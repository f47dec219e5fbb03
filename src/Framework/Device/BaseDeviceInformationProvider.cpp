#include "Framework/Device/BaseDeviceInformationProvider.h"

#include "Framework/Core/Extensions/StringExtensions.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Engine/PlayerPrefs.h"

namespace Framework::Device
{

::Framework::Device::DeviceInformation BaseDeviceInformationProvider::DeviceInformation()
{
    return ::Framework::Device::DeviceInformation(AssignedDeviceId(), DeviceType(), DeviceTypes());
}

void BaseDeviceInformationProvider::SaveToken(const std::string& token)
{
    Platform::Engine::PlayerPrefs::SetString(Storage::LocalStorageKeys::Strings::DeviceToken, token);
}

std::optional<std::string> BaseDeviceInformationProvider::GetSavedToken()
{
    return Platform::Engine::PlayerPrefs::TryGetString(Storage::LocalStorageKeys::Strings::DeviceToken);
}

std::string BaseDeviceInformationProvider::AssignedDeviceId()
{
    const std::optional<std::string> saved = GetSavedToken();
    if (saved && !Core::Extensions::StringExtensions::IsNullOrWhitespace(*saved))
        return *saved;
    std::string token = DeviceToken();
    SaveToken(token);
    return token;
}

} // namespace Framework::Device
