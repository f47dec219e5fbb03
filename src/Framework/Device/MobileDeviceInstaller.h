#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Device
{

// `IDeviceTokenProvider` → `NullDeviceTokenProvider` (single); `IDeviceInformationProvider` → the
// iOS provider when the engine reports the iOS player, else the Android provider (cached: one for
// the binding).
class MobileDeviceInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Framework::Device
