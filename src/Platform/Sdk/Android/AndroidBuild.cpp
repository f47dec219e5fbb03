/*
 * Answers with the machine's vendor string unless a replacement is set; one mutex guards the
 * replacement and its flag, so they change together.
 */
#include "Platform/Sdk/Android/AndroidBuild.h"

#include <fstream>
#include <mutex>

namespace Platform::Sdk::Android
{

namespace
{

std::mutex mutex;
// Kept apart from the value because a replacement of nullopt is itself an answer: no manufacturer.
bool replaced = false;
std::optional<std::string> replacement;

std::optional<std::string> MachineVendor()
{
    std::ifstream file("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string vendor;
    if (!file || !std::getline(file, vendor))
        return std::nullopt;
    while (!vendor.empty() && (vendor.back() == ' ' || vendor.back() == '\r'))
        vendor.pop_back();
    // A line of nothing but padding counts as no vendor, like an unreadable file.
    if (vendor.empty())
        return std::nullopt;
    return vendor;
}

} // namespace

std::optional<std::string> AndroidBuild::Manufacturer()
{
    std::lock_guard lock(mutex);
    return replaced ? replacement : MachineVendor();
}

void AndroidBuild::SetManufacturer(std::optional<std::string> manufacturer)
{
    std::lock_guard lock(mutex);
    replaced = true;
    replacement = std::move(manufacturer);
}

void AndroidBuild::Reset()
{
    std::lock_guard lock(mutex);
    replaced = false;
    replacement.reset();
}

} // namespace Platform::Sdk::Android
