/*
 * Checks how a config finds its file and turns it into an object. A location builds an address
 * from a file name and an extension, Load reads that address, and the JSON members fill the
 * fields. The fixture points the assets folder at a temporary directory through the environment,
 * and the application's global state is reset around every test. Failures are expected inside the
 * returned task, not as exceptions from the call.
 */
#include "Framework/Configs/Config.h"
#include "Framework/Configs/Location/DocumentLocation.h"
#include "Framework/Configs/Location/RemoteLocation.h"
#include "Framework/Configs/Location/StreamingAssetsLocation.h"
#include "Framework/Core/Web/WebRequestException.h"
#include "Framework/Device/MorvexJsonSerializationPolicy.h"
#include "Platform/Engine/Application.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Net/UrlPolicy.h"
#include "Platform/Text/JsonException.h"
#include "Support/FrameworkTestSupport.h"
#include "Support/Tasks/FrameLoop.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Framework::Configs;
using namespace Framework::Configs::Location;
namespace fs = std::filesystem;
using Platform::Engine::RuntimePlatform;

namespace
{

// The template arguments choose how the text is parsed and where the file is looked for. FileName
// leaves out the extension, which is added when the address is built.
struct FallbackConfig final
    : Config<FallbackConfig, Framework::Device::MorvexJsonSerializationPolicy, StreamingAssetsLocation>
{
    std::string Version;
    int Hours = 0;

    std::string FileName() const override { return "Android.FallbackConfig"; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Version", &FallbackConfig::Version), Field("Hours", &FallbackConfig::Hours)};
    }
};

// Exists to make the name helper callable from a test; GetUri is a stub that no test here uses.
class ExposedLocation final : public LocalLocation
{
public:
    std::string GetUri(const std::string&, const std::string&) override { return {}; }
    using LocalLocation::GetNameWithExtension;
};

class ConfigTest : public testing::Test
{
protected:
    // Members are initialized before this body runs, so the reset happens with the assets variable
    // already set.
    ConfigTest() { Platform::Engine::Application::Reset(); }
    ~ConfigTest() override { Platform::Engine::Application::Reset(); }

    // Must write to the folder and name that the streaming assets location builds, or the load
    // would not find the file.
    void WriteFallback(const std::string& text) const
    {
        fs::create_directories(assets.Path() / "Configs");
        std::ofstream(assets.Path() / "Configs" / "Android.FallbackConfig.json") << text;
    }

    Support::FrameLoop loop;
    Support::TempFolder assets;
    // Declared after the folder because its initializer reads the folder's path; swapping the two
    // would read an object not yet constructed.
    Support::ScopedEnvironment environment{"DRAPO_ASSETS_DIR", assets.Path().string()};
};

TEST_F(ConfigTest, LocationsBuildTheirAddresses)
{
    EXPECT_EQ(ExposedLocation::GetNameWithExtension("name", "json"), "name.json");
    // The dot is always added, so extensions have to be passed without one.
    EXPECT_EQ(ExposedLocation::GetNameWithExtension("name", ".json"), "name..json");

    const std::string folder = assets.Path().string() + "/Configs/";
    EXPECT_EQ(StreamingAssetsLocation().GetUri("Android.FallbackConfig", "json"),
              folder + "Android.FallbackConfig.json")
        << "this build runs as Android: the path itself";
    EXPECT_EQ(StreamingAssetsLocation(RuntimePlatform::IPhonePlayer).GetUri("Android.FallbackConfig", "json"),
              "file://" + folder + "Android.FallbackConfig.json");
    // The remote address comes back as given, and the extension argument is not appended.
    EXPECT_EQ(RemoteLocation().GetUri("https://cdn.example/config.json", "json"),
              "https://cdn.example/config.json");

    Support::TempFolder data;
    const fs::path missing = data.Path() / "not-yet";
    Support::ScopedEnvironment dataDir("DRAPO_DATA_DIR", missing.string());
    // The fixture's reset ran before this variable was set, so the state is reset again.
    Platform::Engine::Application::Reset();
    DocumentLocation documents;
    // Removed after the location is constructed, so the folder found below can only have been made
    // by GetUri.
    fs::remove_all(missing);
    const std::string address = documents.GetUri("saved", "json");
    EXPECT_TRUE(fs::is_directory(missing)) << "a missing folder is made first";
    EXPECT_EQ(address, "file://" + missing.string() + "/saved.json");
}

TEST_F(ConfigTest, TheFallbackFileIsReadAsAFileWhateverTheUrlPolicy)
{
    WriteFallback(R"({"Version":"7","Hours":12})");
    // A file address is no server address: the URL policy would refuse it.
    EXPECT_THROW(Platform::Net::UrlPolicy().Check("file://" + assets.Path().string() + "/Configs/x.json"),
                 Platform::Net::NetworkException);
    FallbackConfig config;
    auto loading = config.Load();
    // Checked without running the frame loop: reading a local file finishes within Load.
    ASSERT_TRUE(loading.IsCompletedSuccessfully()) << Platform::DescribeException(loading.Exception());
    EXPECT_EQ(loading.Result().Version, "7");
    EXPECT_EQ(loading.Result().Hours, 12);

    struct IosFallback final
        : Config<IosFallback, Framework::Device::MorvexJsonSerializationPolicy, DocumentLocation>
    {
        int Hours = 0;
        std::string FileName() const override { return "Local"; }
        static constexpr auto JsonMembers()
        {
            using namespace Platform::Text::Json;
            return Members{Field("Hours", &IosFallback::Hours)};
        }
    };
    std::ofstream(fs::path(Platform::Engine::Application::PersistentDataPath()) / "Local.json")
        << R"({"Hours":3})";
    auto fromFileAddress = IosFallback().Load();
    ASSERT_TRUE(fromFileAddress.IsCompletedSuccessfully())
        << Platform::DescribeException(fromFileAddress.Exception());
    EXPECT_EQ(fromFileAddress.Result().Hours, 3);
}

TEST_F(ConfigTest, AMissingFileOrBadTextFailsTheLoad)
{
    // Each test gets a fresh temporary folder, so nothing written by another test can be found
    // here.
    auto missing = FallbackConfig().Load();
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_NE(Platform::TryGetException<Framework::Core::Web::WebRequestException>(missing.Exception()),
              nullptr);

    // Wrong twice over: the closing brace is missing and Hours is a text where a number is
    // expected. The load must fail and not hand back an object with default values.
    WriteFallback("{\"Hours\": \"many\"");
    auto broken = FallbackConfig().Load();
    ASSERT_TRUE(broken.IsFaulted());
    EXPECT_NE(Platform::TryGetException<Platform::Text::JsonException>(broken.Exception()), nullptr);
}

} // namespace
