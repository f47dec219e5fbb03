/*
 * Checks the static Application settings: where the data and asset folders come from, what rights
 * the data folder has, which addresses may be opened, and the version, platform and frame rate
 * values. Application holds its state for the whole process and remembers the data folder once
 * resolved, so a test that needs a second answer calls Reset in between. Temporary folders and
 * scoped environment values supply the inputs, and a replaced opener records addresses.
 */
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Engine/ScopedEngineSettings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace Platform::Engine;
namespace fs = std::filesystem;

namespace
{

// Masking with 0777 drops the file type bits, so a private folder gives 0700. A failed stat gives
// 0, which equals none of the expected modes, so a missing folder fails the check too.
unsigned Mode(const fs::path& path)
{
    // The struct keyword is needed because the function of the same name hides the type.
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

struct DataFolderCase
{
    const char* name;
    bool commandLine;
    bool environment;
    bool xdg; // an absolute XDG_DATA_HOME; otherwise a relative one, which does not count
    // The expected folder below the test's temporary folder.
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Failures then show the case's name instead of its raw bytes.
void PrintTo(const DataFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class DataFolderTest : public testing::TestWithParam<DataFolderCase>
{
};

// Command line over environment over XDG over the home folder; created private, parents too.
TEST_P(DataFolderTest, ResolvesInOrderAndCreatesThePrivateFolder)
{
    const auto& c = GetParam();
    // Declared first and so destroyed last, after the environment overrides that point into it.
    Support::TempFolder root;
    const std::string base = root.Path().string();
    Support::ScopedEnvironment home("HOME", base + "/home");
    Support::ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg ? base + "/xdg" : std::string("relative/xdg"));
    Support::ScopedEnvironment env("DRAPO_DATA_DIR",
                                   c.environment ? std::optional<std::string>(base + "/env") : std::nullopt);
    // The trailing slash is deliberate input: the expected path ends in "cli" without one.
    const std::string option = "--data-dir=" + base + "/cli/";
    const char* argv[] = {"drapo", "--windowed", option.c_str()};
    if (c.commandLine)
        Application::SetCommandLine(3, argv);

    const std::string path = Application::PersistentDataPath();
    // In the Xdg case, for example, neither the option nor DRAPO_DATA_DIR is set, so base/xdg
    // gains the product folder and gives base/xdg/drapo. The command line and environment folders
    // are used as named, with nothing appended.
    EXPECT_EQ(path, base + "/" + c.expected);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(Mode(path), 0700u);
    // Parents made on the way (xdg, home/.local/share) are private too.
    EXPECT_EQ(Mode(fs::path(path).parent_path()), 0700u);
    EXPECT_EQ(Application::PersistentDataPath(), path);
}

// Each row also sets the sources ranked below its winner, so the winner is chosen by rank and not
// for being the only one. The names become part of the test names and must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Order, DataFolderTest,
                         testing::Values(DataFolderCase{"CommandLine", true, true, true, "cli"},
                                         DataFolderCase{"Environment", false, true, true, "env"},
                                         DataFolderCase{"Xdg", false, false, true, "xdg/drapo"},
                                         DataFolderCase{"Home", false, false, false,
                                                        "home/.local/share/drapo"}),
                         [](const testing::TestParamInfo<DataFolderCase>& info) { return info.param.name; });

TEST(ApplicationTest, DataFolderOptionMayBeItsOwnArgument)
{
    Support::TempFolder root;
    const std::string folder = (root.Path() / "separate").string();
    const char* argv[] = {"drapo", "--data-dir", folder.c_str()};
    Application::SetCommandLine(3, argv);
    EXPECT_EQ(Application::PersistentDataPath(), folder);
}

// An existing folder of the application's own place is narrowed; one the player named (it may be
// their home) keeps its rights, with a warning.
TEST(ApplicationTest, AnExistingDataFolderIsNarrowedUnlessThePlayerNamedIt)
{
    Support::TempFolder root;
    const fs::path own = root.Path() / "xdg" / "drapo";
    const fs::path named = root.Path() / "named";
    for (const auto& folder : {own, named})
    {
        fs::create_directories(folder);
        // The mode is set outright because what create_directories gives depends on the umask.
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    }
    Support::ScopedEnvironment xdg("XDG_DATA_HOME", (root.Path() / "xdg").string());
    // Unset, because a value from the surrounding environment would outrank XDG_DATA_HOME.
    Support::ScopedEnvironment env("DRAPO_DATA_DIR", std::nullopt);
    {
        Support::LogCapture log;
        EXPECT_EQ(Application::PersistentDataPath(), own.string());
        EXPECT_EQ(Mode(own), 0700u);
        EXPECT_TRUE(log.Lines().empty());
    }

    // Forgets the resolved path; without this the next call would return the first folder again
    // and ignore the new command line.
    Application::Reset();
    const std::string option = "--data-dir=" + named.string();
    const char* argv[] = {"drapo", option.c_str()};
    Application::SetCommandLine(2, argv);
    Support::LogCapture log;
    EXPECT_EQ(Application::PersistentDataPath(), named.string());
    EXPECT_EQ(Mode(named), 0755u);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Platform::LogType::Warning);
    // Searches for a part of the message, so the wording around it may change.
    EXPECT_NE(lines[0].text.find(named.string() + " is open to other users (mode 0755)"), std::string::npos);
    // Resolved once: no second warning.
    Application::PersistentDataPath();
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(ApplicationTest, DataFolderThatCannotBeMadeIsAnIOException)
{
    Support::TempFolder root;
    // The temporary stream closes at the end of the statement, leaving a regular file. A folder
    // cannot be created beneath a file, whatever rights the user running the test has.
    std::ofstream(root.Path() / "file") << "x";
    Support::ScopedEnvironment env("DRAPO_DATA_DIR", (root.Path() / "file" / "data").string());
    EXPECT_THROW(Application::PersistentDataPath(), Platform::IOException);
}

TEST(ApplicationTest, StreamingAssetsFromTheEnvironmentOrBesideTheBuild)
{
    {
        Support::TempFolder assets;
        Support::ScopedEnvironment env("DRAPO_ASSETS_DIR", assets.Path().string());
        EXPECT_EQ(Application::StreamingAssetsPath(), assets.Path().string());
    }
    Application::Reset();
    Support::ScopedEnvironment env("DRAPO_ASSETS_DIR", std::nullopt);
    // Only the last component is compared, since the folder before it depends on where the build
    // lies.
    EXPECT_EQ(fs::path(Application::StreamingAssetsPath()).filename(), "assets");
}

TEST(ApplicationTest, VersionIsADottedVersionAndPlatformIsAndroid)
{
    EXPECT_TRUE(std::regex_match(Application::Version(), std::regex(R"(\d+(\.\d+){1,3})")))
        << Application::Version();
    EXPECT_EQ(Application::ProductName(), "drapo");
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_EQ(Application::PlatformName(), "Android");
}

} // namespace

TEST(ApplicationTest, OpenUrlPassesOnlyAddressesThePolicyAccepts)
{
    std::vector<std::string> opened;
    // Stands in for the real opener, so no browser starts. It captures the vector by reference,
    // which is why the vector is declared before it.
    Support::ScopedUrlOpener opener([&](const std::string& url) { opened.push_back(url); });
    struct Case
    {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://store.example/app?id=1&x=y", true},
        {"HTTPS://store.example", true},
        {"http://localhost:5000/page", true},
        {"http://127.0.0.1/page", true},
        {"http://store.example/app", false},     // plain http leaves loopback
        {"http://localhost@evil.example/", false}, // credentials hiding the host
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://store.example/a b", false},     // a space would split the address
        {"https:///path", false},
        {"", false},
        {"--help", false},                        // never an option of the opener
    };
    for (const auto& c : cases)
    {
        // All rows fail on the same lines, so the address is added to the failure message to tell
        // them apart.
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Application::IsUrlAllowed(c.url), c.allowed);
        // Emptied for each row, so an address opened earlier cannot satisfy or spoil the next
        // check.
        opened.clear();
        if (c.allowed)
        {
            Application::OpenURL(c.url);
            EXPECT_EQ(opened, std::vector<std::string>{c.url}) << "the address arrives as one argument";
        }
        else
        {
            // A refused address must throw before the opener is called, which the empty list
            // confirms.
            EXPECT_THROW(Application::OpenURL(c.url), Platform::ArgumentException);
            EXPECT_TRUE(opened.empty());
        }
    }
}

TEST(ApplicationTest, TargetFrameRateAndEditorFlag)
{
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_FALSE(Application::IsEditor());
    // A negative rate is accepted and read back unchanged, not clamped; Reset then restores the
    // default of 60.
    Application::SetTargetFrameRate(-1);
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::Reset();
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}
