/*
 * Turns the device's total memory from bytes into whole mebibytes, rounding down.
 */
#include "Platform/Engine/SystemInfo.h"

#include "Platform/Engine/Device.h"

namespace Platform::Engine
{

int SystemInfo::SystemMemorySize()
{
    const auto total = Device::SystemMemoryTotal();
    return total ? static_cast<int>(*total / (1024 * 1024)) : 0;
}

} // namespace Platform::Engine
