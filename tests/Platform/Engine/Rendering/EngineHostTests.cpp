// The host's run: the options it reads, a run that starts in a start-up scene, and a run that
// ends a number of frames after the boot's end.

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using namespace Platform::Engine;

namespace
{

// Counts its frames and reports the boot's end in the frames it is given.
class BootEndReporter final : public Behaviour
{
public:
    // Frame numbers count from 1, as Update raises the counter before it compares. An empty list
    // reports nothing, and several entries report the boot's end more than once.
    std::vector<int> reportAt;
    // Points at a counter of the test, which outlives the run and is read after it. It must be set
    // before the first Update, which writes through it unchecked.
    int* frames = nullptr;

protected:
    void Update() override
    {
        ++*frames;
        for (int at : reportAt)
            if (at == *frames)
                EngineHost::BootEnded();
    }
};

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
    // The count has to match the array above: seven entries, with the name of the program and the
    // values of the options counted too.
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
            // Called inside the start callback, yet the root scene's setup does not run here: the
            // expected order has the start-up scene's entry first, and by the time of the setup
            // that scene is gone.
            load.SetAllowSceneActivation(true);
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"start-up scene shown", "root setup, start-up scene gone: yes"}));
}

TEST(EngineHostTest, FramesAfterBootEndTheRunThatManyFramesAfterTheFirstReportUnderTheFrameCap)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::vector<int> reportAt;
        int frames;
    };
    // A report in frame 5 with 3 frames after it ends the run at 5 + 3 = 8. With reports in 5 and
    // 6 it is still 8, not 9, because the first one counts. With a cap of 6 the run ends at 6. The
    // last case also tries the form with an equals sign: 1 + 2 = 3.
    const std::vector<Case> cases = {
        {{"--frames", "100", "--frames-after-boot", "3"}, {5}, 8},
        {{"--frames", "100", "--frames-after-boot", "3"}, {5, 6}, 8},      // a second boot's end: ignored
        {{"--frames", "100", "--frames-after-boot", "1"}, {5}, 6},
        {{"--frames", "6", "--frames-after-boot", "3"}, {5}, 6},           // the cap comes first
        {{"--frames", "20", "--frames-after-boot", "3"}, {}, 20},          // no boot end: the cap
        {{"--frames", "20"}, {5}, 20},                                     // not asked: the cap
        {{"--frames=100", "--frames-after-boot=2"}, {1}, 3},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> arguments = {"drapo", "--headless", "--uncapped"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // Holds pointers into the strings of `arguments`, so that vector must not change from here
        // until Main has returned.
        std::vector<const char*> argv;
        for (const auto& argument : arguments)
            argv.push_back(argument.c_str());
        int frames = 0;
        const int status = EngineHost::Main(static_cast<int>(argv.size()), argv.data(),
                                            [&](Engine&, const EngineHostOptions&)
                                            {
                                                auto& reporter =
                                                    GameObject::Create("Reporter").AddComponent<BootEndReporter>();
                                                reporter.reportAt = c.reportAt;
                                                reporter.frames = &frames;
                                            });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(frames, c.frames) << arguments[3] << " " << (c.reportAt.empty() ? 0 : c.reportAt[0]);
    }
    // Outside a run the report does nothing.
    EngineHost::BootEnded();
}

TEST(EngineHostTest, FramesAfterBootTakesAWholeNumberOfFrames)
{
    // Zero and negative counts, a word, a number with a tail and an empty value: each must be
    // refused, not read as far as it goes.
    for (const char* bad : {"0", "-1", "x", "3x", ""})
    {
        const char* argv[] = {"drapo", "--frames-after-boot", bad};
        EXPECT_THROW(EngineHostOptions::Parse(3, argv), Platform::ArgumentException) << bad;
    }
    const char* argv[] = {"drapo", "--frames-after-boot", "40"};
    EXPECT_EQ(EngineHostOptions::Parse(3, argv).framesAfterBoot, 40);
}

TEST(EngineHostTest, TheRootScenesActivationAndTheBootsEndAreLoggedWithTheFramesBetween)
{
    // Made before the run, since it has to be listening when the two lines are logged.
    Support::LogCapture log;
    const char* argv[] = {"drapo", "--headless", "--uncapped", "--frames", "100", "--frames-after-boot", "2"};
    int frames = 0;
    const int status = EngineHost::Main(
        7, argv,
        [&frames](Engine& engine, const EngineHostOptions&)
        {
            engine.Scenes().SetRootSceneSetup(
                [&frames]
                {
                    // Made in the root scene's setup, so its own count starts with that scene and
                    // not with the run. It reports in its frame 3, and two more frames follow: 3 +
                    // 2 = 5 in all.
                    auto& reporter = GameObject::Create("Reporter").AddComponent<BootEndReporter>();
                    reporter.reportAt = {3};
                    reporter.frames = &frames;
                });
            engine.Scenes().StartInStartUpScene("StartUp", {});
            AsyncOperation load = engine.Scenes().LoadSceneAsync(0, LoadSceneMode::Single);
            load.SetAllowSceneActivation(true);
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(frames, 5);
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        if (line.text.find("The root scene is active") != std::string::npos ||
            line.text.find("The boot has ended") != std::string::npos)
            lines.push_back(line.text);
    ASSERT_EQ(lines.size(), 2u);
    std::smatch active, ended;
    ASSERT_TRUE(std::regex_search(lines[0], active,
                                  std::regex(R"(The root scene is active in frame (\d+), [\d.]+ ms after the run's start)")))
        << lines[0];
    ASSERT_TRUE(std::regex_search(
        lines[1], ended,
        std::regex(R"(The boot has ended in frame (\d+): (\d+) frames and [\d.]+ ms since the root scene's activation, the longest frame [\d.]+ ms)")))
        << lines[1];
    const int activation = std::stoi(active[1]);
    const int end = std::stoi(ended[1]);
    EXPECT_GT(end, activation);
    // Both ends are counted: if the scene became active in frame 2 and the boot ended in frame 4,
    // the log must say 3 frames, which is 4 - 2 + 1.
    EXPECT_EQ(std::stoi(ended[2]), end - activation + 1);
}

} // namespace
