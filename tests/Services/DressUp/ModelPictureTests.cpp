// The model's picture: taken once and kept, taken anew after a reset or once destroyed, framed on
// the model alone by the "Girl" layer and halved; the camera's culling mask is put back after a
// good capture and after a failing one.

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/Vector2.h"
#include "Services/DressUp/ImageCacheService.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Fakes/Screenshot/FakeScreenshotService.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Platform::Engine;
using Drapo::ApplicationLayer::DressUpServices::ImageCacheService;

namespace
{

// The pixel vector has to hold exactly width times height entries, one colour for the whole
// texture.
std::shared_ptr<Texture2D> Solid(int width, int height, Color32 color)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels32(std::vector<Color32>(static_cast<size_t>(width * height), color));
    return texture;
}

class ModelPictureTest : public Support::EngineLoopTest
{
protected:
    // Builds a scene whose pixel positions can be worked out by hand, with the model and the
    // background on different layers so that the culling mask alone separates them.
    ModelPictureTest()
    {
        GameObject& cameraObject = GameObject::Create("SpriteCamera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetTargetTexture(std::make_shared<RenderTexture>(1600, 2100));
        // The orthographic size is half the visible height: 21 units over 2100 pixels gives 100
        // pixels per unit, and 1600 pixels make 16 units across.
        camera->SetOrthographicSize(10.5f); // 100 pixels per unit
        camera->SetBackgroundColor(Color::Clear());
        camera->SetCullingMask(LayerMask::GetMask({"Girl", "BG", "Default"}));

        // The background under the whole picture, and the model: 600 × 1000 from (500, 550).
        GameObject& background = GameObject::Create("Background");
        background.SetLayer(LayerMask::NameToLayer("BG"));
        // With the camera at the origin the view starts at (-8, -10.5), so this sprite, whose
        // pivot is its lower left corner, begins at pixel (0, 0).
        background.GetTransform().SetPosition({-8, -10.5f, 0});
        background.AddComponent<SpriteRenderer>().SetSprite(
            Sprite::Create(Solid(1600, 2100, {0, 0, 255, 255}), {0, 0, 1600, 2100}, {0, 0}));
        GameObject& girl = GameObject::Create("Girl");
        girl.SetLayer(LayerMask::NameToLayer("Girl"));
        // Lies 5 units right of the view's left edge and 5.5 above its bottom, hence pixel (500,
        // 550).
        girl.GetTransform().SetPosition({-3, -5, 0});
        girl.AddComponent<SpriteRenderer>().SetSprite(
            Sprite::Create(Solid(600, 1000, {255, 0, 0, 255}), {0, 0, 600, 1000}, {0, 0}));
        Step();
    }

    // Owned by its game object; the fixture only points at it.
    Camera* camera = nullptr;
    std::shared_ptr<Support::Fakes::FakeScreenshotService> screenshots = std::make_shared<Support::Fakes::FakeScreenshotService>();
};

TEST_F(ModelPictureTest, ThePictureIsTakenOnceOfTheModelAloneAndHalved)
{
    const int mask = camera->CullingMask();
    // The empty deleter lets the service hold a shared pointer without destroying a camera that
    // belongs to the game object.
    ImageCacheService pictures(screenshots, std::shared_ptr<Camera>(camera, [](Camera*) {}));
    const auto first = pictures.Girl();
    const auto second = pictures.Girl();
    EXPECT_EQ(first, second);
    // Two calls but one recorded mask, so the second came from the kept picture. The fake records
    // the mask in force during the capture, which is "Girl" alone even though the camera has its
    // old mask back afterwards.
    ASSERT_EQ(screenshots->masks.size(), 1u);
    EXPECT_EQ(screenshots->masks[0], LayerMask::GetMask({"Girl"}));
    EXPECT_EQ(camera->CullingMask(), mask);
    // The full shot is 1500 × 2000, so halving it gives 750 × 1000.
    ASSERT_EQ(first->Width(), 750);
    ASSERT_EQ(first->Height(), 1000);
    // The model spans (426, 500) to (1026, 1500) of the full shot: (213, 250) to (513, 750) here.
    EXPECT_EQ(first->GetPixel(360, 500), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(first->GetPixel(50, 50).a, 0) << "the background is not in the picture";

    // The reset destroys the texture itself, so anyone still holding the earlier picture is left
    // with a destroyed one and must ask again.
    pictures.ResetGirlScreenShot();
    EXPECT_TRUE(first->IsDestroyed());
    const auto third = pictures.Girl();
    EXPECT_NE(third, first);
    EXPECT_EQ(screenshots->masks.size(), 2u);
    // Destroyed from outside, without a reset: the service still holds a pointer to it, so a check
    // for null alone would hand out a dead texture.
    third->Destroy();
    EXPECT_FALSE(pictures.Girl()->IsDestroyed()) << "a destroyed picture is taken again";
    EXPECT_EQ(screenshots->masks.size(), 3u);
}

// The exception passes through `Girl` to the caller, and the mask must be restored on that way out
// too. The failed attempt is not kept: the next call captures afresh and gets a full picture.
TEST_F(ModelPictureTest, AFailingCaptureLeavesTheCullingMaskAsItWas)
{
    const int mask = camera->CullingMask();
    ImageCacheService pictures(screenshots, std::shared_ptr<Camera>(camera, [](Camera*) {}));
    screenshots->fail = true;
    EXPECT_THROW(pictures.Girl(), Platform::InvalidOperationException);
    EXPECT_EQ(camera->CullingMask(), mask);
    screenshots->fail = false;
    EXPECT_EQ(pictures.Girl()->Width(), 750);
    EXPECT_EQ(camera->CullingMask(), mask);
}

} // namespace
