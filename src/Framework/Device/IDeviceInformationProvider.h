#pragma once

#include "Framework/Device/DeviceInformation.h"

namespace Framework::Device
{

// The device record. Main thread only.
class IDeviceInformationProvider
{
public:
    virtual ~IDeviceInformationProvider() = default;

    // A new record on each call. Its identifier is fixed at the first call of the installation
    // and read from the store on every call.
    virtual ::Framework::Device::DeviceInformation DeviceInformation() = 0;
};

} // namespace Framework::Device
