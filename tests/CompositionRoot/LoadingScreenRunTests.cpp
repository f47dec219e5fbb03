// `drapo` as a child process against a local game server process: a headless run whose frame,
// taken while the boot's progress steps run, shows the loading screen (its cover, a tip, the
// version and a bar part way), and that ends a few frames after the boot has ended.

#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Texture2D.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Platform::Engine::Color32;
using Support::ClientLog;
using Support::ReadText;
using Support::RunProgram;

std::unique_ptr<Platform::Engine::Texture2D> ReadPng(const std::filesystem::path& path)
{
    auto texture = std::make_unique<Platform::Engine::Texture2D>(1, 1);
    const std::string text = ReadText(path);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    if (!bytes.empty())
        texture->LoadImage(bytes);
    return texture;
}

bool Near(Color32 a, Color32 b, int tolerance = 12)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The loading screen's colours (its cover, the tip's and version's text, the bar's track and fill).
const Color32 Cover{250, 219, 230, 255};
const Color32 Track{217, 179, 199, 255};
const Color32 Fill{219, 64, 133, 255};

// Pixels of a band of rows (counted from the top, as fractions of the height) whose colour
// passes `test`; and the leftmost and rightmost column among them.
struct BandCount
{
    int count = 0;
    int left = -1;
    int right = -1;
};

template <typename Test>
BandCount CountInBand(const Platform::Engine::Texture2D& picture, float top, float bottom, Test test)
{
    BandCount band;
    const int height = picture.Height();
    for (int row = static_cast<int>(top * height); row < static_cast<int>(bottom * height); ++row)
        for (int x = 0; x < picture.Width(); ++x)
        {
            // The texture's rows count from the bottom.
            if (!test(picture.GetPixel(x, height - 1 - row)))
                continue;
            ++band.count;
            band.left = band.left < 0 ? x : std::min(band.left, x);
            band.right = std::max(band.right, x);
        }
    return band;
}

bool Text(Color32 pixel)
{
    // The tip and the version are dark over the light cover.
    return pixel.r < 160 && pixel.g < 120;
}

TEST(LoadingScreenRunTest, AFrameTakenDuringTheProgressStepsShowsTheLoadingScreenAndTheRunEndsAfterTheBoot)
{
    Support::TempFolder folder;
    Support::DevServerProcess server({"--data-dir", (folder.Path() / "server").string()});
    const auto shot = folder.Path() / "loading.png";
    const auto data = folder.Path() / "client";
    const auto output = folder.Path() / "output.txt";
    // The progress list's steps run one a frame, and it has more than 25 of them: 25 frames after
    // the loading screen's start (0.4 s at most at the frame rate) it still runs. The run itself
    // ends 90 frames after the boot has ended, long before its cap.
    const int status = RunProgram({DRAPO_EXECUTABLE, "--headless", "--server",
                                   "http://127.0.0.1:" + std::to_string(server.Port()), "--data-dir", data.string(),
                                   "--frames", "3600", "--frames-after-boot", "90", "--screenshot", shot.string(),
                                   "--screenshot-frame", "25"},
                                  output);
    const std::string log = ClientLog(data);
    ASSERT_EQ(status, 0) << ReadText(output) << log;
    EXPECT_NE(log.find("Main sequence successfully finished"), std::string::npos) << log;
    EXPECT_EQ(log.find(" ERROR "), std::string::npos) << log;

    const auto picture = ReadPng(shot);
    ASSERT_EQ(picture->Width(), 450);
    ASSERT_EQ(picture->Height(), 974);
    // The cover fills the screen.
    const BandCount cover = CountInBand(*picture, 0.0f, 1.0f, [](Color32 p) { return Near(p, Cover); });
    EXPECT_GT(cover.count, picture->Width() * picture->Height() / 2);
    // A tip: a line of text above the bar, centred.
    const BandCount tip = CountInBand(*picture, 0.58f, 0.66f, Text);
    EXPECT_GT(tip.count, 100);
    EXPECT_LT(std::abs((tip.left + tip.right) / 2 - picture->Width() / 2), 30);
    // "ver " and the version: a short line of text at the foot, centred.
    const BandCount version = CountInBand(*picture, 0.95f, 0.98f, Text);
    EXPECT_GT(version.count, 30);
    EXPECT_LT(version.right - version.left, picture->Width() / 3);
    EXPECT_LT(std::abs((version.left + version.right) / 2 - picture->Width() / 2), 20);
    // The bar part way: its fill on one side, its track on the other, each a real share of it.
    const BandCount fill = CountInBand(*picture, 0.685f, 0.695f, [](Color32 p) { return Near(p, Fill); });
    const BandCount track = CountInBand(*picture, 0.685f, 0.695f, [](Color32 p) { return Near(p, Track); });
    EXPECT_GT(fill.right - fill.left, 4);
    EXPECT_GT(track.right - track.left, 100);
    EXPECT_TRUE(fill.right < track.left || track.right < fill.left)
        << "fill " << fill.left << ".." << fill.right << ", track " << track.left << ".." << track.right;
}

} // namespace
