/*
 * Leaves every binding to `MobileDeviceInstaller`, installed through this installer's own
 * container.
 */
#include "Framework/Device/DeviceInstaller.h"

#include "Framework/Device/MobileDeviceInstaller.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Device
{

void DeviceInstaller::InstallBindings()
{
    Container().Install<MobileDeviceInstaller>();
}

} // namespace Framework::Device
