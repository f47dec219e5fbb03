#pragma once

// A frame as the player sees it, compared with a picture kept in the repository:
// tests/Golden/<Suite>/<Name>.png, <Suite> being the running test's suite. The check passes when
// at most `maxDifferingPixels` pixels differ from the golden by more than `maxChannelDifference`
// in any channel (both given per check: the blending's rounding, a font's edge).
//
// On a mismatch the frame and a picture of the differences (red where beyond the tolerance,
// orange where within it, the golden faded elsewhere) are written under $DRAPO_CAPTURE_DIR, or
// the build's `captures` folder without it, as <Suite>/<Name>.actual.png and .diff.png, and the
// failure names them. A missing golden fails saying how to make one; a golden of another size or
// one that cannot be read fails with its path and both sizes. DRAPO_UPDATE_GOLDEN=1 writes the
// frame as the golden and passes: look at what it wrote before committing it.
//
//     EXPECT_TRUE(Support::MatchesGolden(*frame, "confirm-over-slid-dialog", {.maxChannelDifference = 8}));

#include <filesystem>
#include <string_view>

#include <gtest/gtest.h>

namespace Platform::Engine
{
class Texture2D;
} // namespace Platform::Engine

namespace Support
{

struct GoldenTolerance
{
    // The largest difference in a channel (0 to 255) that still counts as the same pixel.
    int maxChannelDifference = 0;
    // How many pixels may differ by more than that.
    int maxDifferingPixels = 0;
};

// Against tests/Golden/<the running test's suite>/<name>.png.
testing::AssertionResult MatchesGolden(const Platform::Engine::Texture2D& frame, std::string_view name,
                                       GoldenTolerance tolerance);

// Against the golden file `golden`; what a mismatch leaves goes to `captures` as
// <stem>.actual.png and <stem>.diff.png.
testing::AssertionResult MatchesGoldenFile(const Platform::Engine::Texture2D& frame,
                                           const std::filesystem::path& golden,
                                           const std::filesystem::path& captures, GoldenTolerance tolerance);

// The folder the goldens are kept in (tests/Golden of the source tree).
std::filesystem::path GoldenFolder();

} // namespace Support
