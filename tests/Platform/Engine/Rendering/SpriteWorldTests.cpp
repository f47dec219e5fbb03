// The sprite world through a screen camera that maps one world unit to 100 pixels, so that a
// sprite of 100 pixels per unit lands pixel for pixel: renderers and masks are placed by the
// screen pixel of their bottom-left corner.

#include "RenderingTestSupport.h"

#include <gtest/gtest.h>
#include <string>

using namespace RenderingTests;

namespace
{

constexpr float PixelsPerUnit = 100.0f;

Vector3 WorldAt(float px, float py)
{
    return {(px - 225.0f) / PixelsPerUnit, (py - 487.0f) / PixelsPerUnit, 0.0f};
}

class SpriteWorldTest : public FrameTest
{
protected:
    Camera* camera = nullptr;

    void SetUp() override
    {
        FrameTest::SetUp();
        GameObject& object = GameObject::Create("Camera");
        object.GetTransform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Camera>();
        camera->SetOrthographicSize(974.0f / (2 * PixelsPerUnit));
        camera->SetBackgroundColor(Color::Black());
    }

    SpriteRenderer& Renderer(const std::string& name, Color32 color, RectInt at, int order)
    {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(WorldAt(static_cast<float>(at.x), static_cast<float>(at.y)));
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(SolidSprite(color, at.width, at.height));
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // A 40 × 40 mask: its left half is the shape (opaque), its right half transparent.
    SpriteMask& HalfMask(int x, int y)
    {
        auto texture = std::make_shared<Texture2D>(40, 40);
        std::vector<Color32> pixels(40 * 40);
        for (int row = 0; row < 40; ++row)
            for (int column = 0; column < 40; ++column)
                pixels[static_cast<size_t>(row * 40 + column)] = {255, 255, 255,
                                                                  column < 20 ? uint8_t(255) : uint8_t(0)};
        texture->SetPixels32(pixels);
        texture->SetFilterMode(FilterMode::Point);
        GameObject& object = GameObject::Create("Mask");
        object.GetTransform().SetPosition(WorldAt(static_cast<float>(x), static_cast<float>(y)));
        auto& mask = object.AddComponent<SpriteMask>();
        mask.SetSprite(WholeSprite(texture));
        return mask;
    }
};

TEST_F(SpriteWorldTest, SortingOrderAloneDecidesWhatIsOnTop)
{
    // Made in an order unlike their sorting orders.
    auto& top = Renderer("top", Red, {100, 100, 100, 100}, 10);
    Renderer("bottom", Green, {150, 150, 100, 100}, -3);
    Renderer("middle", Blue, {125, 125, 100, 100}, 5);

    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(160, 160), Red));   // all three
    EXPECT_TRUE(Near(frame->GetPixel(210, 210), Blue));  // middle over bottom
    EXPECT_TRUE(Near(frame->GetPixel(240, 240), Green)); // bottom alone
    EXPECT_TRUE(Near(frame->GetPixel(90, 90), Black));   // the camera's background

    top.SetSortingOrder(-5);
    frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(160, 160), Blue));
    EXPECT_TRUE(Near(frame->GetPixel(110, 110), Red));
}

TEST_F(SpriteWorldTest, EqualOrdersDrawTheLaterEnabledOnTop)
{
    auto& first = Renderer("first", Red, {100, 100, 50, 50}, 0);
    Renderer("second", Green, {100, 100, 50, 50}, 0);
    EXPECT_TRUE(Near(Frame()->GetPixel(120, 120), Green));

    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_TRUE(Near(Frame()->GetPixel(120, 120), Red));
}

TEST_F(SpriteWorldTest, DisabledCulledAndTintedRenderers)
{
    auto& disabled = Renderer("disabled", Red, {10, 10, 20, 20}, 0);
    disabled.SetEnabled(false);
    auto& background = Renderer("background", Green, {40, 10, 20, 20}, 0);
    background.GetGameObject().SetLayer(LayerMask::NameToLayer("BG"));
    auto& model = Renderer("model", Blue, {70, 10, 20, 20}, 0);
    model.GetGameObject().SetLayer(LayerMask::NameToLayer("Girl"));
    auto& faded = Renderer("faded", White, {100, 10, 20, 20}, 0);
    faded.SetColor({1.0f, 0.0f, 0.0f, 0.5f});

    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(20, 20), Black));
    EXPECT_TRUE(Near(frame->GetPixel(50, 20), Green));
    EXPECT_TRUE(Near(frame->GetPixel(80, 20), Blue));
    EXPECT_TRUE(Near(frame->GetPixel(110, 20), {128, 0, 0, 255}));

    camera->SetCullingMask(LayerMask::GetMask({"Girl"}));
    frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(50, 20), Black));
    EXPECT_TRUE(Near(frame->GetPixel(80, 20), Blue));
    EXPECT_TRUE(Near(frame->GetPixel(110, 20), Black)); // the default layer is culled too
}

// The renderer (red, 100..200 square) and one half-opaque mask at (120, 120): A lies on the
// mask's shape, B on its transparent half, C outside its rectangle.
struct MaskCase
{
    const char* name;
    bool inverted;
    bool customRange;
    int order; // the renderer's, against a range (2, 5]
    SpriteMaskInteraction interaction;
    bool a, b, c; // red (shown) at each point

    friend void PrintTo(const MaskCase& c, std::ostream* out) { *out << c.name; }
};

class SpriteMaskCases : public SpriteWorldTest, public testing::WithParamInterface<MaskCase>
{
};

TEST_P(SpriteMaskCases, ShowsTheRendererWhereTheRuleSays)
{
    const MaskCase& c = GetParam();
    auto& renderer = Renderer("renderer", Red, {100, 100, 100, 100}, c.order);
    renderer.SetMaskInteraction(c.interaction);
    auto& mask = HalfMask(120, 120);
    mask.SetInverted(c.inverted);
    mask.SetCustomRangeActive(c.customRange);
    mask.SetBackSortingOrder(2);
    mask.SetFrontSortingOrder(5);

    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(130, 140), c.a ? Red : Black)) << "on the shape";
    EXPECT_TRUE(Near(frame->GetPixel(150, 140), c.b ? Red : Black)) << "on the transparent half";
    EXPECT_TRUE(Near(frame->GetPixel(110, 110), c.c ? Red : Black)) << "outside the mask";
}

using I = SpriteMaskInteraction;
INSTANTIATE_TEST_SUITE_P(
    Masks, SpriteMaskCases,
    testing::Values(
        // Simple and inverted masks, inside and outside, for a renderer in range.
        MaskCase{"SimpleInside", false, true, 3, I::VisibleInsideMask, true, false, false},
        MaskCase{"SimpleOutside", false, true, 3, I::VisibleOutsideMask, false, true, true},
        MaskCase{"InvertedInside", true, true, 3, I::VisibleInsideMask, false, true, false},
        MaskCase{"InvertedOutside", true, true, 3, I::VisibleOutsideMask, true, false, true},
        // The range: the front order is in it, the back order is not, nor anything beyond.
        MaskCase{"FrontIsInRange", false, true, 5, I::VisibleOutsideMask, false, true, true},
        MaskCase{"BackIsNotInRange", false, true, 2, I::VisibleOutsideMask, true, true, true},
        MaskCase{"AboveFrontIsNotInRange", false, true, 6, I::VisibleOutsideMask, true, true, true},
        MaskCase{"NoActingMaskShowsNothingInside", false, true, 2, I::VisibleInsideMask, false, false, false},
        // Without a custom range a mask acts on every order; without interaction nothing cuts.
        MaskCase{"NoRangeActsOnAll", false, false, 42, I::VisibleOutsideMask, false, true, true},
        MaskCase{"NoInteraction", false, true, 3, I::None, true, true, true}),
    [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST_F(SpriteWorldTest, AMaskWithARangeCutsOnlyTheRenderersInIt)
{
    // Four renderers side by side at orders 2, 3, 5 and 6, all drawn outside masks; one mask
    // spans them all with the range (2, 5].
    const int orders[] = {2, 3, 5, 6};
    for (int i = 0; i < 4; ++i)
        Renderer("r" + std::to_string(orders[i]), Red, {100 + i * 20, 100, 20, 60}, orders[i])
            .SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    GameObject& object = GameObject::Create("Mask");
    object.GetTransform().SetPosition(WorldAt(100, 120));
    auto& mask = object.AddComponent<SpriteMask>();
    mask.SetSprite(SolidSprite(White, 80, 20));
    mask.SetCustomRangeActive(true);
    mask.SetBackSortingOrder(2);
    mask.SetFrontSortingOrder(5);

    auto frame = Frame();
    const bool hidden[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(Near(frame->GetPixel(110 + i * 20, 130), hidden[i] ? Black : Red))
            << "order " << orders[i];
        EXPECT_TRUE(Near(frame->GetPixel(110 + i * 20, 150), Red))
            << "order " << orders[i] << " off the mask";
    }
}

TEST_F(SpriteWorldTest, SeveralMasksJoinAndTheCutoffIsStrict)
{
    auto& renderer = Renderer("renderer", Red, {100, 100, 200, 40}, 0);
    renderer.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    // Two masks of one object's children, as a container holds them; the second's alpha lies
    // at and just above the cutoff of 0.2 (51 of 255).
    GameObject& container = GameObject::Create("Container");
    auto addMask = [&](int x, Color32 color)
    {
        GameObject& object = GameObject::Create("Mask", &container.GetTransform());
        object.GetTransform().SetPosition(WorldAt(static_cast<float>(x), 100));
        object.AddComponent<SpriteMask>().SetSprite(SolidSprite(color, 20, 40));
    };
    addMask(100, White);
    addMask(160, {255, 255, 255, 51});
    addMask(200, {255, 255, 255, 52});

    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(110, 120), Red));
    EXPECT_TRUE(Near(frame->GetPixel(140, 120), Black));
    EXPECT_TRUE(Near(frame->GetPixel(170, 120), Black));
    EXPECT_TRUE(Near(frame->GetPixel(210, 120), Red));

    container.SetActive(false);
    EXPECT_TRUE(Near(Frame()->GetPixel(110, 120), Black)) << "no mask left to be inside of";
}

TEST_F(SpriteWorldTest, ProjectsWorldPointsToThePicture)
{
    camera->GetTransform().SetPosition({1, 2, -10});
    const Vector3 centre = camera->WorldToScreenPoint({1, 2, 0});
    EXPECT_NEAR(centre.x, 225.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 487.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-3f);
    const Vector3 corner = camera->WorldToScreenPoint({-1.25f, 2 + 4.87f, 0});
    EXPECT_NEAR(corner.x, 0.0f, 1e-2f);
    EXPECT_NEAR(corner.y, 974.0f, 1e-2f);

    // And the drawing agrees: a sprite whose corner projects to (300, 400) starts there.
    GameObject& object = GameObject::Create("Dot");
    object.GetTransform().SetPosition({1 + 0.75f, 2 - 0.87f, 0});
    object.AddComponent<SpriteRenderer>().SetSprite(SolidSprite(Green, 10, 10));
    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(300, 400), Green));
    EXPECT_TRUE(Near(frame->GetPixel(299, 400), Black));
    EXPECT_TRUE(Near(frame->GetPixel(300, 399), Black));
}

TEST_F(SpriteWorldTest, TurnedAndScaledSpritesLandWhereTheirTransformsPutThem)
{
    // 40 × 20 turned a quarter counter-clockwise about its bottom-left corner: 20 wide, 40 high,
    // to the left of that corner.
    auto& turned = Renderer("turned", Red, {200, 200, 40, 20}, 0);
    turned.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // 10 × 10 at twice its size, under a parent that moves it.
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition(WorldAt(300, 300));
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = GameObject::Create("Scaled", &parent.GetTransform());
    child.AddComponent<SpriteRenderer>().SetSprite(SolidSprite(Green, 10, 10));

    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(190, 230), Red));
    EXPECT_TRUE(Near(frame->GetPixel(210, 210), Black));
    EXPECT_TRUE(Near(frame->GetPixel(178, 230), Black));
    EXPECT_TRUE(Near(frame->GetPixel(190, 242), Black));
    EXPECT_TRUE(Near(frame->GetPixel(318, 318), Green));
    EXPECT_TRUE(Near(frame->GetPixel(322, 310), Black));
}

TEST_F(SpriteWorldTest, TheWorldLiesUnderTheCanvases)
{
    Renderer("world", Red, {0, 0, 450, 974}, 100);
    GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
    canvasObject.AddComponent<Canvas>().SetReferenceResolution({450, 974});
    GameObject& imageObject =
        GameObject::CreateWithTransform<RectTransform>("Image", &canvasObject.GetTransform());
    imageObject.AddComponent<Image>().SetColor({0, 0, 1, 1});

    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(225, 487), Blue));
    EXPECT_TRUE(Near(frame->GetPixel(10, 10), Red));
}

// The model's picture: a camera drawing only the "Girl" layer into its texture, read back,
// halved and encoded.
TEST_F(SpriteWorldTest, CameraRendersTheGirlLayerIntoATextureThatReadsBackScaledAndEncoded)
{
    GameObject& shotObject = GameObject::Create("SpriteCamera");
    shotObject.GetTransform().SetPosition({0, 0, -10});
    auto& shot = shotObject.AddComponent<Camera>();
    shot.SetTargetTexture(std::make_shared<RenderTexture>(1600, 2100));
    shot.SetOrthographicSize(10.5f); // 100 pixels per unit
    shot.SetBackgroundColor(Color::Clear());

    // A background on "BG" under the whole picture, and the model on "Girl": a gradient with a
    // soft edge, so that scaling has something to filter.
    GameObject& background = GameObject::Create("Background");
    background.SetLayer(LayerMask::NameToLayer("BG"));
    background.GetTransform().SetPosition({-8, -10.5f, 0});
    background.AddComponent<SpriteRenderer>().SetSprite(SolidSprite(Blue, 1600, 2100));
    auto model = std::make_shared<Texture2D>(600, 1000);
    std::vector<Color32> pixels(600 * 1000);
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 600; ++x)
            pixels[static_cast<size_t>(y * 600 + x)] = {static_cast<uint8_t>(x * 255 / 599),
                                                        static_cast<uint8_t>(y * 255 / 999), 128,
                                                        static_cast<uint8_t>(x < 300 ? 255 : 128)};
    model->SetPixels32(pixels);
    GameObject& girl = GameObject::Create("Girl");
    girl.SetLayer(LayerMask::NameToLayer("Girl"));
    girl.GetTransform().SetPosition({-3, -5, 0}); // the picture's middle (800, 1050) is at (0, 0)
    girl.AddComponent<SpriteRenderer>().SetSprite(WholeSprite(model));

    const int saved = shot.CullingMask();
    shot.SetCullingMask(LayerMask::GetMask({"Girl"}));
    shot.Render();
    shot.SetCullingMask(saved);
    EXPECT_EQ(shot.CullingMask(), LayerMask::Everything);

    // 1500 × 2000 around the middle, shifted right by 24 pixels.
    auto picture = std::make_shared<Texture2D>(1500, 2000);
    picture->ReadPixels(*shot.TargetTexture(), {50 + 24, 50, 1500, 2000}, 0, 0);
    // The model starts at (500, 550) of the render texture: (426, 500) of the picture.
    EXPECT_EQ(picture->GetPixel(426, 500), (Color32{0, 0, 128, 255}));
    EXPECT_EQ(picture->GetPixel(426 + 599, 500 + 999), (Color32{255, 255, 128, 128}));
    EXPECT_EQ(picture->GetPixel(100, 100), (Color32{0, 0, 0, 0})) << "the background layer is not drawn";

    auto half = picture->Scaled(750, 1000);
    ASSERT_EQ(half->Width(), 750);
    ASSERT_EQ(half->Height(), 1000);
    Texture2D decoded(1, 1);
    decoded.LoadImage(half->EncodeToPNG());
    ASSERT_EQ(decoded.Width(), 750);
    ASSERT_EQ(decoded.Height(), 1000);
    EXPECT_EQ(decoded.GetPixels32(), half->GetPixels32());
    EXPECT_EQ(decoded.GetPixel(300, 400), half->GetPixel(300, 400));
    EXPECT_GT(half->GetPixel(300, 400).a, 0);
}

TEST(RenderTextureTest, ReadsBackPastItsEdgesAsTransparent)
{
    RenderTexture target(4, 4);
    auto pixels = target.Pixels();
    for (size_t i = 0; i < pixels.size(); i += 4)
    {
        pixels[i] = 100; // premultiplied: (200, 0, 0) at half alpha
        pixels[i + 3] = 128;
    }
    EXPECT_TRUE(Near(target.GetPixel(0, 0), {199, 0, 0, 128}, 1));

    Texture2D picture(6, 6);
    picture.ReadPixels(target, {-1, -1, 6, 6}, 0, 0);
    EXPECT_EQ(picture.GetPixel(0, 0), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(Near(picture.GetPixel(1, 1), {199, 0, 0, 128}, 1));
    EXPECT_TRUE(Near(picture.GetPixel(4, 4), {199, 0, 0, 128}, 1));
    EXPECT_EQ(picture.GetPixel(5, 5), (Color32{0, 0, 0, 0}));
    // Entirely outside: nothing changes.
    picture.ReadPixels(target, {100, 100, 6, 6}, 0, 0);
    EXPECT_TRUE(Near(picture.GetPixel(1, 1), {199, 0, 0, 128}, 1));
}

TEST(LayerMaskTest, NamesAndMasks)
{
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Girl"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("BG"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("girl"), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "BG");
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    EXPECT_EQ(LayerMask::GetMask({"Girl", "BG", "Nowhere"}), (1 << 8) | (1 << 9));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::Everything, 31));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::Everything, 32));
}

} // namespace
