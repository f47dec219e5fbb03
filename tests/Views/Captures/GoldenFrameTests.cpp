// The golden-frame check itself: a picture within its tolerance passes, one pixel beyond it fails
// and leaves the frame and the differences, and a missing, unreadable or resized golden fails
// saying what is wrong.

#include "Platform/Engine/Texture2D.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Platform::Engine::Color32;
using Platform::Engine::Texture2D;
using Support::GoldenTolerance;
using Support::MatchesGoldenFile;

// Puts small generated pictures through the golden-file check and looks at both its verdict and
// the files it leaves. Each test starts with an 8 x 6 golden in its own temporary folder, then
// compares a frame that is equal to it, altered or of another size. A failure is followed through
// its message to the pictures written in the captures folder. The last test turns on the update
// mode and then compares again without it, to prove what was written.
std::unique_ptr<Texture2D> Picture(int width, int height)
{
    auto picture = std::make_unique<Texture2D>(width, height);
    // Red and green follow the column and the row, so neighbouring pixels differ: pixel (3, 4) is
    // {60, 80, 90, 255}. A column or row past 12 would overflow its byte.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture->SetPixel(x, y, {static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 20), 90, 255});
    return picture;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path)
{
    // Binary mode keeps the PNG's bytes from newline translation. A file that cannot be opened
    // gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GoldenFrameTest : public testing::Test
{
protected:
    GoldenFrameTest()
    {
        const auto png = Picture(8, 6)->EncodeToPNG();
        // The temporary stream closes at the end of the statement, so the golden is complete on
        // disk before a test reads it.
        std::ofstream(golden, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // Declared before the two paths because they are built from it, and members are initialised in
    // the order of declaration.
    Support::TempFolder folder;
    std::filesystem::path golden = folder.Path() / "frame.png";
    std::filesystem::path captures = folder.Path() / "captures";
    // Keeps an update setting in the outer environment from reaching the tests, where a comparison
    // would rewrite the golden instead of failing.
    Support::ScopedEnvironment noUpdate{"DRAPO_UPDATE_GOLDEN", std::nullopt};
};

TEST_F(GoldenFrameTest, APixelBeyondTheToleranceFailsAndLeavesTheFrameAndTheDifferences)
{
    struct Case
    {
        const char* what;
        int change;
        GoldenTolerance tolerance;
        bool passes;
    };
    // The tolerance is the largest channel difference, then the number of pixels allowed beyond
    // it. Blue starts at 90, so 96 is still within 6 and 97 is not; 190 is far beyond it but is
    // the one pixel the last case allows.
    const Case cases[] = {
        {"the same picture", 0, {}, true},
        {"a change within the channel difference", 6, {6, 0}, true},
        {"a change one beyond it", 7, {6, 0}, false},
        {"one differing pixel allowed", 100, {6, 1}, true},
    };
    for (const Case& c : cases)
    {
        auto frame = Picture(8, 6);
        const Color32 was = frame->GetPixel(3, 4);
        frame->SetPixel(3, 4, {was.r, was.g, static_cast<uint8_t>(was.b + c.change), was.a});
        // Clears what an earlier failing case wrote, or a passing case would find its files and
        // fail the checks below.
        std::filesystem::remove_all(captures);

        const testing::AssertionResult result = MatchesGoldenFile(*frame, golden, captures, c.tolerance);

        EXPECT_EQ(static_cast<bool>(result), c.passes) << c.what << ": " << result.message();
        const auto actual = captures / "frame.actual.png";
        const auto difference = captures / "frame.diff.png";
        EXPECT_EQ(std::filesystem::exists(actual), !c.passes) << c.what;
        EXPECT_EQ(std::filesystem::exists(difference), !c.passes) << c.what;
        if (c.passes)
            continue;
        const std::string message = result.message();
        EXPECT_NE(message.find(actual.string()), std::string::npos) << message;
        EXPECT_NE(message.find(difference.string()), std::string::npos) << message;
        // The texture counts rows from the bottom and the message from the top: row 4 of 6 becomes
        // 6 - 1 - 4 = 1.
        EXPECT_NE(message.find("x 3, y 1 from the top left"), std::string::npos) << message;
        // The written frame is the frame; the differences mark the one pixel in red.
        Texture2D written(1, 1);
        written.LoadImage(ReadBytes(actual));
        EXPECT_EQ(written.GetPixel(3, 4), frame->GetPixel(3, 4));
        Texture2D marks(1, 1);
        marks.LoadImage(ReadBytes(difference));
        EXPECT_EQ(marks.GetPixel(3, 4), (Color32{255, 0, 0, 255}));
        // The pixel to the left did not change, so it must not be marked.
        EXPECT_NE(marks.GetPixel(2, 4), (Color32{255, 0, 0, 255}));
    }
}

TEST_F(GoldenFrameTest, AMissingUnreadableOrResizedGoldenFailsWithItsPathAndTheSizes)
{
    const auto frame = Picture(8, 6);
    struct Case
    {
        const char* what;
        std::filesystem::path golden;
        std::string says;
    };
    const auto garbled = folder.Path() / "garbled.png";
    std::ofstream(garbled) << "not a picture";
    const auto resized = folder.Path() / "resized.png";
    // One row taller than the frame, so only the height differs.
    const auto png = Picture(8, 7)->EncodeToPNG();
    std::ofstream(resized, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const Case cases[] = {
        {"missing", folder.Path() / "missing.png", "no golden picture. Run the test with DRAPO_UPDATE_GOLDEN=1"},
        {"unreadable", garbled, "cannot be read as a PNG"},
        {"resized", resized, "the golden is 8 x 7, the frame 8 x 6"},
    };
    for (const Case& c : cases)
    {
        // This tolerance would accept any difference in all 48 pixels, so a failure can come only
        // from the golden itself.
        const testing::AssertionResult result = MatchesGoldenFile(*frame, c.golden, captures, {255, 1000});
        ASSERT_FALSE(result) << c.what;
        const std::string message = result.message();
        EXPECT_NE(message.find(c.golden.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_NE(message.find("8 x 6"), std::string::npos) << message;
        // The frame is written even when there is nothing to compare it with, under the golden's
        // own name, such as missing.actual.png.
        EXPECT_TRUE(std::filesystem::exists(captures / (c.golden.stem().string() + ".actual.png"))) << c.what;
    }
}

TEST_F(GoldenFrameTest, AnUpdateRewritesTheGoldenWithTheFrame)
{
    auto frame = Picture(8, 6);
    // The corner was {0, 0, 90, 255}, so the old and the new golden can be told apart.
    frame->SetPixel(0, 0, {1, 2, 3, 255});
    // The test never creates the Suite folder, so the update has to.
    const auto fresh = folder.Path() / "Suite" / "fresh.png";
    {
        Support::ScopedEnvironment update{"DRAPO_UPDATE_GOLDEN", "1"};
        EXPECT_TRUE(MatchesGoldenFile(*frame, golden, captures, {}));
        EXPECT_TRUE(MatchesGoldenFile(*frame, fresh, captures, {}));
    }
    // The update setting ended with the block above, so these are real comparisons against the
    // rewritten files.
    EXPECT_TRUE(MatchesGoldenFile(*frame, golden, captures, {}));
    EXPECT_TRUE(MatchesGoldenFile(*frame, fresh, captures, {}));
    // The picture the golden was first made from no longer matches, which proves that it was
    // overwritten.
    EXPECT_FALSE(MatchesGoldenFile(*Picture(8, 6), golden, captures, {}));
}

} // namespace
