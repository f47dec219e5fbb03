// The composition root started by the engine host in this process: what it keeps of the command
// line and the build settings for the installers.

#include "CompositionRoot/RootScene.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Drapo::CompositionRoot::RootScene;
using Platform::Engine::EngineHost;

namespace
{

// Runs the engine host for one frame and returns its exit code. The start hook hands the parsed
// options to `root`, so root.Options() can be checked once this returns; the caller's arguments
// come after the four fixed ones.
int RunHeadless(RootScene& root, std::vector<std::string> arguments)
{
    std::vector<const char*> argv{"drapo", "--headless", "--frames", "1"};
    // By reference on purpose: argv keeps pointers into the strings of `arguments`, which live
    // until this function returns. A copy per turn would leave them dangling before Main reads
    // them.
    for (const auto& argument : arguments)
        argv.push_back(argument.c_str());
    return EngineHost::Main(static_cast<int>(argv.size()), argv.data(),
                            [&root](Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& options)
                            { root.Start(engine, options); });
}

TEST(RootSceneTest, TheStartHookKeepsTheServerAddressAndTheSettingsFileForTheInstallers)
{
    Support::TempFolder folder;
    const auto settings = folder.Path() / "settings.json";
    // The temporary stream is closed at the end of the statement, so the whole text is in the file
    // before the client opens it.
    std::ofstream(settings) << R"({"Test":{"Key":"from the file"}})";
    ::chmod(settings.c_str(), 0600);

    RootScene root;
    // Null before the start, so the check after the run shows that the start hook filled it.
    EXPECT_EQ(root.Options(), nullptr);
    ASSERT_EQ(RunHeadless(root, {"--data-dir", (folder.Path() / "data").string(), "--server",
                                 "http://127.0.0.1:5000/", "--settings=" + settings.string()}),
              0);
    ASSERT_NE(root.Options(), nullptr);
    EXPECT_EQ(root.Options()->ServerAddress(), "http://127.0.0.1:5000/");
    EXPECT_EQ(root.Options()->DataFolder(), (folder.Path() / "data").string());
    EXPECT_TRUE(root.Options()->Headless());
    EXPECT_EQ(root.Options()->BuildSettings().Path(), settings);
    EXPECT_EQ(root.Options()->BuildSettings().GetString("Test", "Key", "The test"), "from the file");
}

TEST(RootSceneTest, WithoutServerTheBuiltInDefaultAppliesAndTheSettingsComeFromTheEnvironment)
{
    Support::TempFolder folder;
    const auto settings = folder.Path() / "from-environment.json";
    std::ofstream(settings) << "{}";
    ::chmod(settings.c_str(), 0600);
    // Has to be set before the run, which gets no --settings argument and so takes the path from
    // here.
    Support::ScopedEnvironment variable("DRAPO_SETTINGS_FILE", settings.string());

    RootScene root;
    ASSERT_EQ(RunHeadless(root, {"--data-dir", (folder.Path() / "data").string()}), 0);
    ASSERT_NE(root.Options(), nullptr);
    // An empty optional, not an empty text, stands for "no --server given".
    EXPECT_EQ(root.Options()->ServerAddress(), std::nullopt);
    EXPECT_EQ(root.Options()->BuildSettings().Path(), settings);
    EXPECT_TRUE(root.Options()->BuildSettings().IsLoaded());
}

} // namespace
