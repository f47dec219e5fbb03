/*
 * Checks the device identifier, its container bindings, the memory text, the vibration switch and
 * the JSON policy, each through the class itself. The identifier and the vibration switch live in
 * PlayerPrefs, so their tests declare a data folder before the object that reads them, and then
 * compare what the object returns with what it stored. The memory and JSON tests need no stored
 * state.
 */
#include "Framework/Device/AndroidDeviceInformationProvider.h"
#include "Framework/Device/DevelopmentDeviceInformationProvider.h"
#include "Framework/Device/DeviceInstaller.h"
#include "Framework/Device/IDeviceTokenProvider.h"
#include "Framework/Device/MemoryInfoInstaller.h"
#include "Framework/Device/MobileMemoryInfoService.h"
#include "Framework/Device/MorvexJsonSerializationPolicy.h"
#include "Framework/Device/SimpleVibrationService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Sdk/Haptics/Vibration.h"
#include "Support/FrameworkTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>

using namespace Framework::Device;
using Drapo::Shared::Models::Common::Bidirectional::DeviceTypes;
using Drapo::Shared::Models::Users::Bidirectional::DeviceType;
using Platform::Engine::PlayerPrefs;
using Platform::Sdk::Haptics::HapticPattern;
using testing::ElementsAre;

namespace
{

TEST(DeviceInformationTest, TheIdentifierIsStoredAtFirstUseAndKeptAfter)
{
    Support::DataFolder data;
    AndroidDeviceInformationProvider android;
    const auto first = android.DeviceInformation();
    EXPECT_EQ(first.Id(), Platform::Engine::Device::UniqueIdentifier());
    EXPECT_EQ(first.Type(), DeviceType::Android);
    EXPECT_EQ(first.Types(), DeviceTypes::Android);
    EXPECT_EQ(PlayerPrefs::TryGetString("DeviceToken_ghjkr7f"), first.Id());

    // Whatever the platform reports later, the stored identifier stays.
    DevelopmentDeviceInformationProvider development;
    // This provider has a dummy identifier of its own, as the loop below shows, so an equal answer
    // here proves that both providers read the same stored key before they make one.
    EXPECT_EQ(development.DeviceInformation().Id(), first.Id());

    // Empty and whitespace-only values both count as no identifier. The replacement must be
    // written back too, or the next read would meet the unusable value again.
    for (const char* unusable : {"", "   \t"})
    {
        PlayerPrefs::SetString("DeviceToken_ghjkr7f", unusable);
        EXPECT_EQ(development.DeviceInformation().Id(), "Android-Dummy-Device");
        EXPECT_EQ(PlayerPrefs::TryGetString("DeviceToken_ghjkr7f"), "Android-Dummy-Device");
    }
}

TEST(DeviceInstallerTest, BindsTheAndroidProviderOnceAndTheNullToken)
{
    Support::DataFolder data;
    Platform::DI::DiContainer container;
    container.Install<DeviceInstaller>();
    container.Install<MemoryInfoInstaller>();
    auto provider = container.Resolve<IDeviceInformationProvider>();
    EXPECT_NE(dynamic_cast<AndroidDeviceInformationProvider*>(provider.get()), nullptr);
    EXPECT_EQ(provider, container.Resolve<IDeviceInformationProvider>());
    auto token = container.Resolve<IDeviceTokenProvider>();
    EXPECT_EQ(token->Token(), "Undefined");
    EXPECT_TRUE(token->InitializeAsync().IsCompletedSuccessfully());
    auto memory = container.Resolve<IMemoryInfoService>();
    // The figure depends on the machine, so only its shape is checked. The match has to cover the
    // whole text: "12 Mb" passes, "12 Mb free" would not.
    EXPECT_TRUE(std::regex_match(memory->GetAvailableSpace(), std::regex(R"(\d+ Mb|N/A)")))
        << memory->GetAvailableSpace();
}

TEST(MemoryInfoTest, WholeMebibytesWithTheRemainderDropped)
{
    // 1048575 is one byte short of a mebibyte and gives 0; three mebibytes and 5 bytes give 3. An
    // unknown size is told apart from a size of zero.
    EXPECT_EQ(MobileMemoryInfoService::MegabytesText(1048575), "0 Mb");
    EXPECT_EQ(MobileMemoryInfoService::MegabytesText(3 * 1048576 + 5), "3 Mb");
    EXPECT_EQ(MobileMemoryInfoService::MegabytesText(std::nullopt), "N/A");
}

TEST(VibrationTest, OnByDefaultAndSilentWhenTurnedOff)
{
    Support::DataFolder data;
    SimpleVibrationService vibration(Platform::DefaultLoggerShared());
    EXPECT_TRUE(vibration.Active());
    EXPECT_EQ(PlayerPrefs::TryGetInt("Vibration"), 1) << "the default is stored at the first read";
    vibration.LightTouch();
    vibration.MediumVibration();
    vibration.NopeVibration();
    vibration.SetActive(false);
    EXPECT_EQ(PlayerPrefs::TryGetInt("Vibration"), 0);
    // With the switch off this touch must leave no trace: the list below has three patterns for
    // the three calls made while it was on, and a second Pop would fail it.
    vibration.LightTouch();
    EXPECT_THAT(Platform::Sdk::Haptics::Vibration::Played(),
                ElementsAre(HapticPattern::Pop, HapticPattern::Peek, HapticPattern::Nope));
}

struct Settings
{
    std::string Name;
    int Count = 0;

    // The order of this list is the order of the members in the serialized text checked below.
    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Name", &Settings::Name), Field("Count", &Settings::Count)};
    }
};

TEST(SerializationPolicyTest, DefaultJsonAndABareExtension)
{
    MorvexJsonSerializationPolicy policy;
    EXPECT_EQ(policy.FileExtension(), "json");
    EXPECT_EQ(policy.Serialize(Settings{"a", 2}), R"({"Name":"a","Count":2})");
    // The names are lower case here but "Name" and "Count" in the member list: reading ignores
    // case, while writing keeps the declared spelling.
    EXPECT_EQ(policy.Deserialize<Settings>(R"({"name":"b","count":3})").Count, 3);
}

} // namespace
