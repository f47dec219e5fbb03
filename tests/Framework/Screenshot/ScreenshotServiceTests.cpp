// Pictures from the engine: a camera's shot reads the rectangle its offsets name (centred on the
// camera's target, moved left by the x offset and up by the y offset), transparent past the
// target's edges; a screen shot reads the frame drawn last without alpha, black past its edges.

#include "Framework/Screenshot/ScreenshotService.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Support/Engine/EngineLoop.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Platform::Engine;

namespace
{

// Each pixel of the camera's 40 × 30 target names its place: red 5·x, green 5·y.
class ScreenshotServiceTest : public Support::EngineLoopTest
{
protected:
    // The orthographic size is half the visible height, so the camera sees x from -20 to 20 and y
    // from -15 to 15. The sprite, placed at (-20, -15) with its pivot at its corner, covers just
    // that, and texture pixel (x, y) lands on target pixel (x, y).
    ScreenshotServiceTest()
    {
        GameObject& cameraObject = GameObject::Create("Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetTargetTexture(std::make_shared<RenderTexture>(40, 30));
        camera->SetOrthographicSize(15.0f); // one pixel per unit
        camera->SetBackgroundColor(Color::Clear());

        auto places = std::make_shared<Texture2D>(40, 30);
        std::vector<Color32> pixels;
        // Rows go in from the bottom up, the order SetPixels32 takes. The largest values, 5 · 39 =
        // 195 and 5 · 29 = 145, fit a byte.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                pixels.push_back({static_cast<uint8_t>(5 * x), static_cast<uint8_t>(5 * y), 0, 255});
        places->SetPixels32(pixels);
        // Point filtering keeps the colours exact; blending neighbours would blur the places they
        // name.
        places->SetFilterMode(FilterMode::Point);
        GameObject& world = GameObject::Create("Places");
        world.GetTransform().SetPosition({-20, -15, 0});
        world.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(places, {0, 0, 40, 30}, {0, 0}, 1.0f));
        Step();
    }

    Camera* camera = nullptr;
    Framework::Screenshot::ScreenshotService screenshots;
};

TEST_F(ScreenshotServiceTest, ACameraShotReadsTheRectangleItsOffsetsName)
{
    struct Case
    {
        const char* name;
        int width, height, xOffset, yOffset;
        int firstX, firstY; // the target pixel at the picture's bottom-left corner
    };
    // The corner is x = 20 − xOffset − width / 2 and y = 15 + yOffset − height / 2. The second
    // case gives x = 20 − 4 − 5 = 11, the last y = 15 + 5 − 3 = 17.
    const Case cases[] = {
        {"both offsets 0: the target's centre", 10, 6, 0, 0, 15, 12},
        {"x offset 4 moves the rectangle left", 10, 6, 4, 0, 11, 12},
        {"a negative x offset moves it right", 10, 6, -3, 0, 18, 12},
        {"y offset 5 moves it up", 10, 6, 0, 5, 15, 17},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto shot = screenshots.MakeScreenShot(*camera, c.width, c.height, c.xOffset, c.yOffset);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->Width(), c.width);
        EXPECT_EQ(shot->Height(), c.height);
        EXPECT_EQ(shot->GetPixel(0, 0), (Color32{static_cast<uint8_t>(5 * c.firstX), static_cast<uint8_t>(5 * c.firstY), 0, 255}));
        // The opposite corner rules out a scaled or flipped picture: in the first case it is
        // target pixel (24, 17), red 120 and green 85.
        EXPECT_EQ(shot->GetPixel(c.width - 1, c.height - 1),
                  (Color32{static_cast<uint8_t>(5 * (c.firstX + c.width - 1)),
                           static_cast<uint8_t>(5 * (c.firstY + c.height - 1)), 0, 255}));
    }
}

TEST_F(ScreenshotServiceTest, AShotWiderThanTheTargetKeepsItsSizeAndReadsTransparentPastTheEdge)
{
    // The rectangle starts 5 pixels left of the target: x = 20 − 0 − 25.
    const auto shot = screenshots.MakeScreenShot(*camera, 50, 6, 0, 0);
    EXPECT_EQ(shot->Width(), 50);
    EXPECT_EQ(shot->GetPixel(4, 0).a, 0);
    // Column 5 is the target's column 0, hence red 0. The green 60 is 5 · 12, as the bottom row is
    // 15 − 3 = 12.
    EXPECT_EQ(shot->GetPixel(5, 0), (Color32{0, 60, 0, 255}));
    // The target's 40 columns fill 5 to 44, so 45 is the first one past the right edge.
    EXPECT_EQ(shot->GetPixel(45, 0).a, 0);

    camera->SetTargetTexture(nullptr);
    EXPECT_THROW(screenshots.MakeScreenShot(*camera, 10, 10, 0, 0), Platform::InvalidOperationException)
        << "a camera without a target has nothing to read";
}

TEST_F(ScreenshotServiceTest, AScreenShotReadsTheLastFrameWithoutAlphaAndBlackPastItsEdges)
{
    // Has to come before a frame is drawn below, after which the same call would have something to
    // read.
    EXPECT_THROW(screenshots.RectScreenshot({0, 0}, 10, 10), Platform::InvalidOperationException)
        << "no frame drawn yet";
    FrameRenderer renderer(loop.Engine(), FrameRendererOptions{1});
    auto& canvas = GameObject::CreateWithTransform<RectTransform>("Canvas").AddComponent<Canvas>();
    canvas.SetReferenceResolution({450, 974});
    auto& box = static_cast<RectTransform&>(
        GameObject::CreateWithTransform<RectTransform>("Box", &canvas.GetTransform()).GetTransform());
    // Anchors and pivot at the bottom-left corner make the box's position count from the same
    // corner as the shot's rectangle.
    box.SetAnchorMin({0, 0});
    box.SetAnchorMax({0, 0});
    box.SetPivot({0, 0});
    box.SetAnchoredPosition({10, 20});
    box.SetSizeDelta({30, 40});
    box.GetGameObject().AddComponent<Image>().SetColor({0, 0, 1, 1});
    Step();

    // The rectangle matches the box exactly, one canvas unit to one frame pixel, so both corners
    // must be blue.
    const auto inside = screenshots.RectScreenshot({10, 20}, 30, 40);
    EXPECT_EQ(inside->Format(), TextureFormat::RGB24);
    EXPECT_EQ(inside->GetPixel(0, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(inside->GetPixel(29, 39), (Color32{0, 0, 255, 255}));

    // From 5 pixels left of the frame: the first 5 columns are black, the box starts at 15.
    const auto past = screenshots.RectScreenshot({-5, 20}, 30, 10);
    // RGB24 stores no alpha, so a pixel reads back as opaque even past the edge.
    EXPECT_EQ(past->GetPixel(0, 0), (Color32{0, 0, 0, 255}));
    // Column 14 is frame x = −5 + 14 = 9, one pixel left of the box.
    EXPECT_NE(past->GetPixel(14, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(past->GetPixel(15, 0), (Color32{0, 0, 255, 255}));
    // A rectangle wholly outside the frame still gives a picture, not an exception.
    const auto outside = screenshots.RectScreenshot({1000, 2000}, 8, 8);
    EXPECT_EQ(outside->GetPixel(7, 7), (Color32{0, 0, 0, 255}));
}

} // namespace
