/*
 * Checks that the device identifier is repeatable and doesn't contain the machine's own id, that
 * memory, disk and system texts can be read, and that the network probe can be replaced for a
 * scope. Most cases read the real machine, so they compare values with each other or with limits
 * instead of fixed numbers. The scoped probes nest, and they must have ended before the real
 * interfaces are asked.
 */
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Engine/ScopedEngineSettings.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace Platform::Engine;

namespace
{

// A file that can't be opened leaves the line empty, so callers treat a missing file like an empty
// one.
std::string FirstLine(const char* path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

TEST(DeviceTest, IdentifierIsStableDerivedAndNotTheMachineId)
{
    const std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(id, Device::UniqueIdentifier());
    ASSERT_EQ(id.size(), 64u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
    {
        std::string machineId = FirstLine(path);
        // Searching for an empty text succeeds at position 0, so without this skip the checks
        // below would fail on machines lacking the file.
        if (machineId.empty())
            continue;
        EXPECT_EQ(id.find(machineId), std::string::npos) << path;
        // The first eight digits are searched for as well, so an identifier carrying only a
        // shortened machine id is caught too.
        EXPECT_EQ(id.find(machineId.substr(0, 8)), std::string::npos) << path;
    }

    // The application's name is part of it; the same inputs give the same id.
    const std::string machine = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(Device::DeriveIdentifier(machine, "drapo"), Device::DeriveIdentifier(machine, "drapo"));
    EXPECT_NE(Device::DeriveIdentifier(machine, "drapo"), Device::DeriveIdentifier(machine, "other"));
    // The two machine ids differ only in their last digit, f against e, so the end of the id has
    // to count as well.
    EXPECT_NE(Device::DeriveIdentifier(machine, "drapo"),
              Device::DeriveIdentifier("0123456789abcdef0123456789abcdee", "drapo"));
}

TEST(DeviceTest, CountersAndTextsAreRead)
{
    auto total = Device::SystemMemoryTotal();
    auto available = Device::SystemMemoryAvailable();
    auto resident = Device::ProcessResidentMemory();
    // The values are dereferenced below, so the test has to stop here if one of them is empty.
    ASSERT_TRUE(total && available && resident);
    EXPECT_GT(*total, 0u);
    EXPECT_LE(*available, *total);
    EXPECT_GT(*resident, 0u);
    EXPECT_LT(*resident, *total);

    Support::TempFolder folder;
    auto free = Device::FreeDiskSpace(folder.Path());
    ASSERT_TRUE(free);
    EXPECT_GT(*free, 0u);
    EXPECT_FALSE(Device::FreeDiskSpace(folder.Path() / "missing"));

    EXPECT_FALSE(Device::Model().empty());
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(Device::OperatingSystem().rfind("Linux ", 0), 0u);
}

TEST(DeviceTest, ReachabilityProbeIsReplaceable)
{
    {
        Support::ScopedReachabilityProbe offline(NetworkReachability::NotReachable);
        EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);
        {
            Support::ScopedReachabilityProbe carrier(NetworkReachability::ReachableViaCarrierDataNetwork);
            EXPECT_EQ(Device::InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
        }
        EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable)
            << "the outer probe is back";
    }
    // With both scopes ended no replacement is left, so the next call is answered by the real
    // interfaces.
    EXPECT_FALSE(Device::ReachabilityProbe());
    // The interfaces probe answers one of the two values it knows.
    auto real = Device::InternetReachability();
    EXPECT_TRUE(real == NetworkReachability::NotReachable ||
                real == NetworkReachability::ReachableViaLocalAreaNetwork);

    EXPECT_STREQ(NetworkReachabilityName(NetworkReachability::NotReachable), "NotReachable");
    EXPECT_STREQ(NetworkReachabilityName(NetworkReachability::ReachableViaCarrierDataNetwork),
                 "ReachableViaCarrierDataNetwork");
    EXPECT_STREQ(NetworkReachabilityName(NetworkReachability::ReachableViaLocalAreaNetwork),
                 "ReachableViaLocalAreaNetwork");
}

} // namespace
