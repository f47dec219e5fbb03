#pragma once

#include "Framework/Device/IDeviceInformationProvider.h"

#include <optional>
#include <string>

namespace Framework::Device
{

// The device record from a platform's identifier, kind and store. The identifier is stored at
// its first use and read back ever after, so it survives changes of what the platform reports; a
// stored identifier that is empty or only white space is replaced by the platform's.
class BaseDeviceInformationProvider : public IDeviceInformationProvider
{
public:
    ::Framework::Device::DeviceInformation DeviceInformation() override;

    // The platform's identifier of the device.
    virtual std::string DeviceToken() = 0;
    virtual Drapo::Shared::Models::Users::Bidirectional::DeviceType DeviceType() = 0;
    virtual Drapo::Shared::Models::Common::Bidirectional::DeviceTypes DeviceTypes() = 0;
    virtual void SaveToken(const std::string& token);
    virtual std::optional<std::string> GetSavedToken();

    std::string AssignedDeviceId();
};

} // namespace Framework::Device
