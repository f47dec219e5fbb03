#pragma once

#include "Platform/Engine/NetworkReachability.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine
{

// Facts about the device. Everything is read from the system when asked, nothing is stored;
// safe on any thread.
class Device
{
public:
    // A stable identifier of this device for this application: the SHA-256 digest (64 lower-case
    // hexadecimal digits) of the machine's id and the application's name, so that it survives a
    // reinstall the way a phone's does, and never reveals the machine id itself.
    static std::string UniqueIdentifier();
    // The digest behind `UniqueIdentifier`, from a given machine id and application name.
    static std::string DeriveIdentifier(std::string_view machineId, std::string_view applicationName);

    // The machine's maker and product name where the system gives them, else its architecture.
    static std::string Model();
    // The operating system, its kernel release and word size ("Linux 6.1.0 Debian GNU/Linux 12
    // (bookworm) 64bit").
    static std::string OperatingSystem();

    // Memory counters in bytes; none where the system does not tell.
    static std::optional<uint64_t> SystemMemoryTotal();
    static std::optional<uint64_t> SystemMemoryAvailable();
    static std::optional<uint64_t> ProcessResidentMemory();
    // The memory the application's allocator holds from the system, and the part of it that is
    // free for reuse (the engine's reserved memory, total and unused).
    static std::optional<uint64_t> ReservedMemoryTotal();
    static std::optional<uint64_t> ReservedMemoryUnused();

    // Bytes free to this user on the file system that holds `path`; none when it cannot be read.
    static std::optional<uint64_t> FreeDiskSpace(const std::filesystem::path& path);

    // Local-area reachability when any interface other than loopback is up with an address,
    // else not reachable. Asked through a probe that tests replace.
    static NetworkReachability InternetReachability();
    // Replaces the reachability probe; null puts the interfaces probe back.
    static void SetReachabilityProbe(std::function<NetworkReachability()> probe);
    // The probe set, or null for the interfaces probe.
    static std::function<NetworkReachability()> ReachabilityProbe();
};

} // namespace Platform::Engine
