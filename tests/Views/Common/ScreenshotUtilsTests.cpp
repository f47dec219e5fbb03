// Share pictures composed pixel by pixel: the blend of a front pixel over the one beneath (all
// four channels, by the front's alpha), the sprite-over-sprite routine (background scaled, front
// centred and 5 % low, clamped at the edges) and the offset routine (fractional offsets, front
// scale, wrapped at the edges). The inputs stay as they were.

#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"
#include "Views/Common/ScreenshotUtils.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

using Drapo::PresentationLayer::ScreenshotUtils;
using namespace Platform::Engine;

namespace
{

std::shared_ptr<Texture2D> Solid(int width, int height, Color32 color)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels32(std::vector<Color32>(static_cast<size_t>(width * height), color));
    return texture;
}

testing::AssertionResult Near(Color32 actual, Color32 expected)
{
    if (std::abs(actual.r - expected.r) <= 1 && std::abs(actual.g - expected.g) <= 1 &&
        std::abs(actual.b - expected.b) <= 1 && std::abs(actual.a - expected.a) <= 1)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                       << ", " << int(actual.a) << ")";
}

const Color32 Red{255, 0, 0, 255};

TEST(ScreenshotUtilsTest, AFrontPixelBlendsByItsAlphaInAllFourChannels)
{
    struct Case
    {
        const char* name;
        Color32 below, front, expected;
    };
    const Case cases[] = {
        {"a transparent front leaves the picture", {200, 100, 0, 255}, {255, 255, 255, 0}, {200, 100, 0, 255}},
        {"an opaque front replaces the pixel", {200, 100, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}},
        {"alpha included", {200, 100, 0, 0}, {0, 0, 255, 255}, {0, 0, 255, 255}},
        {"half alpha: halfway, alpha 0.75", {200, 100, 0, 255}, {0, 0, 200, 128}, {100, 50, 100, 191}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto bg = Solid(4, 4, c.below);
        const auto picture = ScreenshotUtils::CombineUIScreenshot(*bg, *Solid(1, 1, c.front), 1.0f, 0.5f, 0.5f);
        EXPECT_TRUE(Near(picture->GetPixel(2, 2), c.expected));
        EXPECT_EQ(picture->GetPixel(0, 0), c.below) << "outside the front";
        EXPECT_EQ(bg->GetPixel(2, 2), c.below) << "the background is not changed";
    }
}

TEST(ScreenshotUtilsTest, TheOffsetRoutinePlacesTheFrontByFractionsScalesItsStepAndWraps)
{
    const Color32 blue{0, 0, 255, 255};
    const auto bg = Solid(100, 100, blue);

    // 0.05 and 0.05: the front's bottom-left corner 5 pixels in from the left and bottom edges.
    auto logo = ScreenshotUtils::CombineUIScreenshot(*bg, *Solid(4, 4, Red), 1.0f, 0.05f, 0.05f);
    EXPECT_EQ(logo->Width(), 100);
    EXPECT_EQ(logo->GetPixel(5, 5), Red);
    EXPECT_EQ(logo->GetPixel(8, 8), Red);
    EXPECT_EQ(logo->GetPixel(4, 5), blue);
    EXPECT_EQ(logo->GetPixel(9, 8), blue);

    // Scale 2: every other destination pixel; the ones between stay.
    auto spaced = ScreenshotUtils::CombineUIScreenshot(*bg, *Solid(3, 1, Red), 2.0f, 0.1f, 0.1f);
    EXPECT_EQ(spaced->GetPixel(10, 10), Red);
    EXPECT_EQ(spaced->GetPixel(11, 10), blue);
    EXPECT_EQ(spaced->GetPixel(14, 10), Red);

    // Scale 0.5: two front pixels on one, blended in column order (the later one stays).
    auto front = std::make_shared<Texture2D>(2, 1);
    front->SetPixel(0, 0, Red);
    front->SetPixel(1, 0, {0, 255, 0, 255});
    auto folded = ScreenshotUtils::CombineUIScreenshot(*bg, *front, 0.5f, 0.0f, 0.0f);
    EXPECT_EQ(folded->GetPixel(0, 0), (Color32{0, 255, 0, 255}));

    // Past the right edge the front wraps around to the left one.
    auto wrapped = ScreenshotUtils::CombineUIScreenshot(*bg, *Solid(4, 1, Red), 1.0f, 0.98f, 0.0f);
    EXPECT_EQ(wrapped->GetPixel(99, 0), Red);
    EXPECT_EQ(wrapped->GetPixel(1, 0), Red);
    EXPECT_EQ(wrapped->GetPixel(2, 0), blue);
}

TEST(ScreenshotUtilsTest, TheSpriteRoutineScalesTheBackgroundToTheLookAndSitsTheLookCentredAndLow)
{
    // The look 10 × 20 over a background 20 × 40 at scale 20 / 40: the background takes the look's
    // height; the look sits at x0 = 0 and y0 = 10 − 10 − 1 = −1, so its two lowest rows fall on
    // the bottom row and the top row of the background stays uncovered.
    const Color32 grey{90, 90, 90, 255};
    auto bgTexture = Solid(20, 40, grey);
    auto look = std::make_shared<Texture2D>(10, 20);
    std::vector<Color32> rows;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            rows.push_back({static_cast<uint8_t>(10 * y), 0, static_cast<uint8_t>(10 * x), 255});
    look->SetPixels32(rows);
    const auto picture = ScreenshotUtils::CombineUIScreenshot(Sprite::Create(bgTexture, {0, 0, 20, 40}, {0, 0}),
                                                              Sprite::Create(look, {0, 0, 10, 20}, {0, 0}), 0.5f, true);
    ASSERT_EQ(picture->Width(), 10);
    ASSERT_EQ(picture->Height(), 20);
    EXPECT_EQ(picture->GetPixel(3, 0), (Color32{10, 0, 30, 255})) << "rows 0 and 1 on the bottom row, 1 last";
    EXPECT_EQ(picture->GetPixel(3, 5), (Color32{60, 0, 30, 255}));
    EXPECT_EQ(picture->GetPixel(9, 18), (Color32{190, 0, 90, 255}));
    EXPECT_TRUE(Near(picture->GetPixel(5, 19), grey)) << "the top row stays the background";
    EXPECT_EQ(bgTexture->Width(), 20) << "the background sprite's texture is not changed";
}

TEST(ScreenshotUtilsTest, AFrontWiderThanTheBackgroundBlendsItsOuterColumnsIntoTheEdgeColumns)
{
    // A front 8 wide over a background 4 wide: x0 = 2 − 4 = −2. Columns 0 to 2 fall on column 0
    // and columns 5 to 7 on column 3, one after another: the last of each stays.
    auto front = std::make_shared<Texture2D>(8, 1);
    for (int x = 0; x < 8; ++x)
        front->SetPixel(x, 0, {static_cast<uint8_t>(30 * x), 0, 0, 255});
    const auto bg = Solid(4, 4, {0, 0, 0, 255});
    const auto picture = ScreenshotUtils::CombineUIScreenshot(Sprite::Create(bg, {0, 0, 4, 4}, {0, 0}),
                                                              Sprite::Create(front, {0, 0, 8, 1}, {0, 0}), 1.0f, false);
    ASSERT_EQ(picture->Width(), 4);
    EXPECT_EQ(picture->GetPixel(0, 1).r, 60);
    EXPECT_EQ(picture->GetPixel(1, 1).r, 90);
    EXPECT_EQ(picture->GetPixel(3, 1).r, 210) << "the outermost column stays";
}

} // namespace
