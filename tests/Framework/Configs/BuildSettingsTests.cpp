// The build settings file outside the repository: where it is looked for, and what a missing,
// malformed, shared or incomplete file does. A secret in the file must never reach a line.

#include "Framework/Configs/BuildSettings.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using Framework::Configs::BuildSettings;
using Platform::LogType;

namespace
{

// Distinctive enough that finding it in a log line can only mean the value leaked from the file.
constexpr const char* Secret = "s3cr3t-build-value-7f1c";

TEST(BuildSettingsTest, IsLookedForOnTheCommandLineThenInTheEnvironmentThenInTheConfigurationFolders)
{
    // All three sources are set at once, so each result below shows which one wins and not merely
    // which one exists.
    Support::ScopedEnvironment variable("DRAPO_SETTINGS_FILE", "/from/variable.json");
    Support::ScopedEnvironment config("XDG_CONFIG_HOME", "/xdg");
    Support::ScopedEnvironment home("HOME", "/home/player");
    EXPECT_EQ(BuildSettings::Locate("/given.json"), "/given.json");
    EXPECT_EQ(BuildSettings::Locate(""), "/from/variable.json");
    {
        // Each scope removes one more source and lasts to the end of the block, so the removals
        // add up: first the variable goes, then the XDG folder, then the home folder.
        Support::ScopedEnvironment none("DRAPO_SETTINGS_FILE", std::nullopt);
        EXPECT_EQ(BuildSettings::Locate(""), "/xdg/drapo/settings.json");
        Support::ScopedEnvironment noConfig("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(BuildSettings::Locate(""), "/home/player/.config/drapo/settings.json");
        Support::ScopedEnvironment noHome("HOME", std::nullopt);
        // With no source left the result is an empty path, not a relative one that would depend on
        // the working directory.
        EXPECT_EQ(BuildSettings::Locate(""), std::filesystem::path());
    }
}

TEST(BuildSettingsTest, AFileThatIsMissingMalformedSharedOrIncompleteTurnsItsFeaturesOffWithOneLine)
{
    const std::string secret = Secret;
    struct Row
    {
        const char* name;
        std::optional<std::string> content; // none: no file
        mode_t mode;
        bool loaded;
        // What the load writes, then what asking for "Upload.Key" gives and writes.
        std::optional<LogType> loadLine;
        std::optional<std::string> value;
        const char* offReason; // in the one line of a feature that is off, or null when on
    };
    // Bad syntax and a root that is no object fail at load with an error. A bad section or key
    // still counts as loaded and shows up only when the value is asked for. A missing file is
    // silent at load, and a file readable by others is used, with a warning.
    const Row rows[] = {
        {"missing", std::nullopt, 0600, false, std::nullopt, std::nullopt, "there is no build settings file at"},
        {"malformed", R"({"Upload": {"Key": ")" + secret + "\"", 0600, false, LogType::Error, std::nullopt,
         "cannot be read"},
        {"not an object of sections", "[\"" + secret + "\"]", 0600, false, LogType::Error, std::nullopt,
         "cannot be read"},
        {"readable by others", R"({"Upload": {"Key": ")" + secret + "\"}}", 0644, true, LogType::Warning, secret,
         nullptr},
        {"private", R"({"Upload": {"Key": ")" + secret + "\"}}", 0600, true, std::nullopt, secret, nullptr},
        {"without the key", R"({"Upload": {"Other": ")" + secret + "\"}}", 0600, true, std::nullopt, std::nullopt,
         "Upload.Key is not set in"},
        {"without the section", R"({"Other": {"Key": ")" + secret + "\"}}", 0600, true, std::nullopt,
         std::nullopt, "Upload.Key is not set in"},
        {"a section that is not one", R"({"Upload": ")" + secret + "\"}", 0600, true, std::nullopt,
         std::nullopt, "is not a section"},
        {"a key that is not a text", R"({"Upload": {"Key": 7}})", 0600, true, std::nullopt, std::nullopt,
         "Upload.Key in"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Support::TempFolder folder;
        const auto path = folder.Path() / "settings.json";
        if (row.content)
        {
            std::ofstream(path) << *row.content;
            // The mode is set explicitly because the one a new file gets depends on the umask. The
            // stream is a temporary, closed at the end of its statement, so the content is on disk
            // before the load.
            ASSERT_EQ(::chmod(path.c_str(), row.mode), 0);
        }
        Support::LogCapture capture;
        const auto settings = BuildSettings::Load(path);
        EXPECT_EQ(settings.IsLoaded(), row.loaded);
        auto lines = capture.Lines();
        // An assertion that stops the test, since the first line is indexed next.
        ASSERT_EQ(lines.size(), row.loadLine ? 1u : 0u);
        if (row.loadLine)
        {
            EXPECT_EQ(lines[0].type, *row.loadLine);
            EXPECT_NE(lines[0].text.find(path.string()), std::string::npos) << "the line names the file";
        }

        // The third argument is the feature's name, which opens the line written when the value
        // cannot be given.
        EXPECT_EQ(settings.GetString("Upload", "Key", "Look upload"), row.value);
        lines = capture.Lines();
        const std::size_t offLines = row.offReason ? 1 : 0;
        // The capture still holds the load's line, so the counts add up: the malformed row expects
        // 1 + 1 = 2, the missing one 0 + 1 and the private one none.
        ASSERT_EQ(lines.size(), (row.loadLine ? 1u : 0u) + offLines);
        if (row.offReason)
        {
            EXPECT_NE(lines.back().text.find("Look upload is off: "), std::string::npos) << lines.back().text;
            EXPECT_NE(lines.back().text.find(row.offReason), std::string::npos) << lines.back().text;
        }
        // Runs over the lines of both the load and the lookup, for the rows that succeed as well.
        for (const auto& line : lines)
            EXPECT_EQ(line.text.find(secret), std::string::npos) << "a value reached a line: " << line.text;
    }
}

} // namespace
