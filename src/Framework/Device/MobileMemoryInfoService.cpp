/*
 * Turns the engine's disk and memory counters into display text; each getter reads its counter
 * afresh and leaves the format to `MegabytesText`.
 */
#include "Framework/Device/MobileMemoryInfoService.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"

namespace Framework::Device
{

std::string MobileMemoryInfoService::MegabytesText(std::optional<uint64_t> bytes)
{
    if (!bytes)
        return "N/A";
    // 5767168 bytes are 5.5 units, so integer division gives "5 Mb"; a present zero gives "0 Mb",
    // not "N/A".
    return std::to_string(*bytes / 1048576) + " Mb";
}

std::string MobileMemoryInfoService::GetAvailableSpace()
{
    std::optional<uint64_t> free;
    try
    {
        // A throw from either call leaves `free` empty, so the getter still returns a text.
        free = Platform::Engine::Device::FreeDiskSpace(Platform::Engine::Application::PersistentDataPath());
    }
    catch (...)
    {
        // No data folder: nothing to measure.
    }
    return MegabytesText(free);
}

std::string MobileMemoryInfoService::GetUnusedRam()
{
    return MegabytesText(Platform::Engine::Device::ReservedMemoryUnused());
}

std::string MobileMemoryInfoService::GetTotalReservedRam()
{
    return MegabytesText(Platform::Engine::Device::ReservedMemoryTotal());
}

} // namespace Framework::Device
