// `drapo` as a child process: a headless run of a few frames with a screenshot, a bad command
// line, and a window run under a virtual X server (skipped where there is none).

#include "Platform/Engine/Texture2D.h"
#include "Support/ChildProgram.h"
#include "Support/Engine/EngineTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using Support::RunProgram;

bool OnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "";
    size_t start = 0;
    while (start <= folders.size())
    {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate =
            std::filesystem::path(folders.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// The screenshot decoded, or a 1 × 1 texture when there is none.
std::unique_ptr<Platform::Engine::Texture2D> ReadPng(const std::filesystem::path& path)
{
    auto texture = std::make_unique<Platform::Engine::Texture2D>(1, 1);
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!bytes.empty())
        texture->LoadImage(bytes);
    return texture;
}

TEST(DrapoCommandLineTest, AHeadlessRunOfThreeFramesWritesItsLastFrameAndExitsCleanly)
{
    Support::TempFolder folder;
    const auto shot = folder.Path() / "out.png";
    EXPECT_EQ(
        RunProgram({DRAPO_EXECUTABLE, "--headless", "--frames", "3", "--screenshot", shot.string(),
                    "--data-dir", (folder.Path() / "data").string(), "--server", "http://127.0.0.1:1/"}),
        0);
    const auto picture = ReadPng(shot);
    EXPECT_EQ(picture->Width(), 450);
    EXPECT_EQ(picture->Height(), 974);
    // Three frames in, the start-up scene's backdrop still shows.
    EXPECT_EQ(picture->GetPixel(225, 487), (Platform::Engine::Color32{0x21, 0x17, 0x29, 255}));
}

TEST(DrapoCommandLineTest, ABadCommandLineExitsWithStatusTwo)
{
    EXPECT_EQ(RunProgram({DRAPO_EXECUTABLE, "--headless", "--frames", "0"}), 2);
    EXPECT_EQ(RunProgram({DRAPO_EXECUTABLE, "--headless", "--frames"}), 2);
    EXPECT_EQ(RunProgram({DRAPO_EXECUTABLE, "--colour", "blue"}), 2);
    EXPECT_EQ(RunProgram({DRAPO_EXECUTABLE, "--help"}), 0);
}

TEST(DrapoCommandLineTest, AWindowRunOfAFewFramesExitsCleanlyUnderAVirtualDisplay)
{
    if (!OnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed: the window run is not tested here";
    Support::TempFolder folder;
    const auto shot = folder.Path() / "window.png";
    // SDL's X11 driver leaves allocations of the libraries it unloads, which the leak checker
    // would report as leaks of ours.
    EXPECT_EQ(RunProgram({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", DRAPO_EXECUTABLE, "--frames", "5",
                          "--screenshot", shot.string()},
                         {}, {"ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"}),
              0);
    EXPECT_EQ(ReadPng(shot)->Width(), 450);
}

} // namespace
