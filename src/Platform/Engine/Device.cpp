#include "Platform/Engine/Device.h"

#include "Platform/Crypto/Digests.h"
#include "Platform/Engine/Application.h"

#include <cctype>
#include <fstream>
#include <ifaddrs.h>
#include <malloc.h>
#include <mutex>
#include <net/if.h>
#include <sstream>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Platform::Engine
{

namespace
{

std::string Trim(std::string text)
{
    size_t begin = 0;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    size_t end = text.size();
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

std::string ReadSmallFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::string text(4096, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    return Trim(std::move(text));
}

std::string MachineId()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
    {
        // An "uninitialized" machine id (early boot of a fresh image) is no identity.
        std::string id = ReadSmallFile(path);
        if (!id.empty() && id != "uninitialized")
            return id;
    }
    // No machine id (a minimal container): the host name stands in. It is less stable (it may
    // be renamed) and is digested the same way, so it is never revealed either.
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0 && host[0] != '\0')
        return std::string("host:") + host;
    return "host:unknown";
}

// The value of a "Key: <number> kB" line of /proc/meminfo, in bytes.
std::optional<uint64_t> MemInfoField(std::string_view field)
{
    std::ifstream file("/proc/meminfo");
    std::string line;
    while (std::getline(file, line))
    {
        if (line.size() <= field.size() || line.compare(0, field.size(), field) != 0 ||
            line[field.size()] != ':')
            continue;
        std::istringstream values(line.substr(field.size() + 1));
        uint64_t kibibytes = 0;
        if (values >> kibibytes)
            return kibibytes * 1024;
        return std::nullopt;
    }
    return std::nullopt;
}

// The quoted or bare value of a key of /etc/os-release.
std::string OsReleaseValue(std::string_view key)
{
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"})
    {
        std::ifstream file(path);
        std::string line;
        while (std::getline(file, line))
        {
            if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 || line[key.size()] != '=')
                continue;
            std::string value = Trim(line.substr(key.size() + 1));
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

NetworkReachability ProbeInterfaces()
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return NetworkReachability::NotReachable;
    bool reachable = false;
    for (ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next)
    {
        if (entry->ifa_addr == nullptr || (entry->ifa_flags & IFF_UP) == 0 ||
            (entry->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        int family = entry->ifa_addr->sa_family;
        reachable = family == AF_INET || family == AF_INET6;
    }
    ::freeifaddrs(list);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

struct ProbeSlot
{
    std::mutex mutex;
    std::function<NetworkReachability()> probe;
};

ProbeSlot& Probe()
{
    static ProbeSlot slot;
    return slot;
}

} // namespace

const char* NetworkReachabilityName(NetworkReachability value)
{
    switch (value)
    {
    case NetworkReachability::NotReachable:
        return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

std::string Device::UniqueIdentifier()
{
    return DeriveIdentifier(MachineId(), Application::ProductName());
}

std::string Device::DeriveIdentifier(std::string_view machineId, std::string_view applicationName)
{
    // Domain-separated, so the digest matches no other use of the machine id.
    std::string input = "drapo device id\n";
    input += applicationName;
    input += '\n';
    input += machineId;
    return Crypto::Sha256Hex(std::string_view(input), Crypto::HexCase::Lower);
}

std::string Device::Model()
{
    std::string vendor = ReadSmallFile("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = ReadSmallFile("/sys/devices/virtual/dmi/id/product_name");
    std::string model = Trim(vendor + " " + product);
    if (!model.empty())
        return model;
    utsname names{};
    if (::uname(&names) == 0)
        return names.machine;
    return "Unknown";
}

std::string Device::OperatingSystem()
{
    utsname names{};
    std::string text = "Linux";
    if (::uname(&names) == 0)
        text = std::string(names.sysname) + " " + names.release;
    std::string distribution = OsReleaseValue("PRETTY_NAME");
    if (!distribution.empty())
        text += " " + distribution;
    text += sizeof(void*) == 8 ? " 64bit" : " 32bit";
    return text;
}

std::optional<uint64_t> Device::SystemMemoryTotal()
{
    return MemInfoField("MemTotal");
}

std::optional<uint64_t> Device::SystemMemoryAvailable()
{
    return MemInfoField("MemAvailable");
}

std::optional<uint64_t> Device::ProcessResidentMemory()
{
    std::ifstream file("/proc/self/statm");
    uint64_t sizePages = 0;
    uint64_t residentPages = 0;
    if (!(file >> sizePages >> residentPages))
        return std::nullopt;
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        return std::nullopt;
    return residentPages * static_cast<uint64_t>(pageSize);
}

std::optional<uint64_t> Device::ReservedMemoryTotal()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<uint64_t>(info.arena) + static_cast<uint64_t>(info.hblkhd);
}

std::optional<uint64_t> Device::ReservedMemoryUnused()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<uint64_t>(info.fordblks);
}

std::optional<uint64_t> Device::FreeDiskSpace(const std::filesystem::path& path)
{
    struct statvfs info
    {
    };
    if (::statvfs(path.c_str(), &info) != 0)
        return std::nullopt;
    return static_cast<uint64_t>(info.f_bavail) * static_cast<uint64_t>(info.f_frsize);
}

NetworkReachability Device::InternetReachability()
{
    std::function<NetworkReachability()> probe;
    {
        auto& slot = Probe();
        std::lock_guard lock(slot.mutex);
        probe = slot.probe;
    }
    return probe ? probe() : ProbeInterfaces();
}

void Device::SetReachabilityProbe(std::function<NetworkReachability()> probe)
{
    auto& slot = Probe();
    std::lock_guard lock(slot.mutex);
    slot.probe = std::move(probe);
}

std::function<NetworkReachability()> Device::ReachabilityProbe()
{
    auto& slot = Probe();
    std::lock_guard lock(slot.mutex);
    return slot.probe;
}

} // namespace Platform::Engine
