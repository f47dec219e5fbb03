// The host's run: the options it reads and a run that starts in a start-up scene.

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform::Engine;

namespace
{

TEST(EngineHostTest, UncappedIsAFlag)
{
    const char* argv[] = {"drapo", "--uncapped", "--headless"};
    EXPECT_TRUE(EngineHostOptions::Parse(3, argv).uncapped);
    const char* plain[] = {"drapo"};
    EXPECT_FALSE(EngineHostOptions::Parse(1, plain).uncapped);
    const char* valued[] = {"drapo", "--uncapped=1"};
    EXPECT_THROW(EngineHostOptions::Parse(2, valued), Platform::ArgumentException);
}

TEST(EngineHostTest, ARunInAStartUpSceneActivatesTheRootSceneWhenAllowed)
{
    Support::TempFolder folder;
    const std::string data = (folder.Path() / "data").string();
    const char* argv[] = {"drapo", "--headless", "--uncapped", "--frames", "10", "--data-dir", data.c_str()};
    std::vector<std::string> seen;
    const int status = EngineHost::Main(
        7, argv,
        [&seen](Engine& engine, const EngineHostOptions&)
        {
            engine.Scenes().SetRootSceneSetup(
                [&seen, &engine]
                {
                    seen.push_back("root setup, start-up scene gone: " +
                                   std::string(engine.Scenes().StartUpScene() == nullptr ? "yes" : "no"));
                });
            engine.Scenes().StartInStartUpScene("StartUp", {});
            seen.push_back("start-up scene shown");
            AsyncOperation load = engine.Scenes().LoadSceneAsync(0, LoadSceneMode::Single);
            load.SetAllowSceneActivation(true);
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"start-up scene shown", "root setup, start-up scene gone: yes"}));
}

} // namespace
