#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Device
{

// Installs the device bindings of the phone build (`MobileDeviceInstaller`).
class DeviceInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Framework::Device
