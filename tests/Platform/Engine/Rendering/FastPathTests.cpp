// The fast path against the reference path, and against itself over every pixel kernel set and
// band split: the same frame, pixel for pixel. The reference composes the sprite world texel by
// texel with the plain compositor, and draws the canvases' spans one pixel at a time with the
// scalar arithmetic; the fast path runs the vector kernels over bands of rows on several threads.

#include "Platform/Engine/Rendering/Detail/CanvasRenderer.h"
#include "Platform/Engine/Rendering/Detail/PixelKernels.h"
#include "Platform/Engine/Rendering/Detail/Premultiplied.h"
#include "Platform/Engine/Rendering/Detail/WorldCompositor.h"
#include "RenderingTestSupport.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/GoldenFrame/GoldenFrame.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>

using namespace RenderingTests;
namespace Detail = Platform::Engine::Detail;

namespace
{

using Pixels = std::vector<std::uint32_t>;
// Used to turn an index into a column and a row for the message in Same; whether two frames are
// equal does not depend on it.
constexpr int Width = 450;

// Every pixel of the two frames alike.
testing::AssertionResult Same(const Pixels& actual, const Pixels& expected)
{
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "the frames differ in size";
    std::size_t off = 0;
    std::size_t first = 0;
    // The counter rises at each difference, and its old value of 0 marks the first one, whose
    // index is kept. At a width of 450, index 905 is reported as column 5 of row 2 from the top.
    // The order of the two conditions matters: equal pixels must not raise the counter.
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i] && off++ == 0)
            first = i;
    if (off == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << off << " pixels differ, first at (" << first % Width << ", " << first / Width
           << " from the top): " << std::hex << actual[first] << " for " << expected[first];
}

// Red grows with x and green with y, so a picture drawn a texel off, turned the wrong way or
// sampled from the wrong row gives other colours. With `roundAlpha` the alpha follows the squared
// distance from the centre: 255 in the middle, 55 at the rim and 0 in the corners beyond it. That
// gives opaque, partial and clear pixels in one picture. Without it the picture is opaque.
std::shared_ptr<Texture2D> Gradient(int width, int height, bool roundAlpha, FilterMode filter)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2 - 1;
            const float r = dx * dx + dy * dy;
            pixels[static_cast<std::size_t>(y * width + x)] = {
                static_cast<std::uint8_t>(x * 255 / width), static_cast<std::uint8_t>(y * 255 / height), 180,
                !roundAlpha ? std::uint8_t(255)
                : r > 1.0f  ? std::uint8_t(0)
                            : static_cast<std::uint8_t>(255 - static_cast<int>(r * 200))};
        }
    texture->SetPixels32(pixels);
    texture->SetFilterMode(filter);
    return texture;
}

// Anchors and pivot share the parent's bottom-left corner, so `at` is the offset of the two
// corners and `size` the full size, until a scene moves the anchors.
RectTransform& Box(const std::string& name, Transform& parent, Vector2 at, Vector2 size)
{
    auto& rect = static_cast<RectTransform&>(
        GameObject::CreateWithTransform<RectTransform>(name, &parent).GetTransform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return rect;
}

Canvas& MakeCanvas(Vector2 reference = {450, 974})
{
    auto& canvas = GameObject::CreateWithTransform<RectTransform>("Canvas").AddComponent<Canvas>();
    canvas.SetReferenceResolution(reference);
    return canvas;
}

// The orthographic size is half the view's height in world units. At 4.87 the view is 9.74 units
// high, on a screen of 974 pixels: 100 pixels to a unit. A sprite at 100 texels to a unit is then
// drawn texel for pixel, and any other size makes the world pictures scaled. The camera stands at
// z -10, looking at sprites placed at z 0.
Camera& MakeCamera(float orthographicSize = 4.87f)
{
    GameObject& object = GameObject::Create("Camera");
    object.GetTransform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(orthographicSize);
    return camera;
}

SpriteRenderer& MakeRenderer(const std::string& name, std::shared_ptr<Texture2D> texture, Vector3 at,
                             int order, SpriteMaskInteraction interaction, Transform* parent = nullptr)
{
    GameObject& object = GameObject::Create(name, parent);
    // A world position, so `at` means the same with a parent as without one.
    object.GetTransform().SetPosition(at);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    // Measured before the texture is moved into the sprite below; after the move the pointer is
    // empty and can't be asked for its size. The pivot of (0, 0) makes `at` the picture's
    // bottom-left corner.
    const Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    renderer.SetSprite(Sprite::Create(std::move(texture), rect, {0, 0}));
    renderer.SetSortingOrder(order);
    renderer.SetMaskInteraction(interaction);
    return renderer;
}

SpriteMask& MakeMask(const std::string& name, std::shared_ptr<Texture2D> texture, Vector3 at,
                     Transform* parent = nullptr)
{
    GameObject& object = GameObject::Create(name, parent);
    object.GetTransform().SetPosition(at);
    auto& mask = object.AddComponent<SpriteMask>();
    // As in MakeRenderer, the size must be read before the pointer is moved away.
    const Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    mask.SetSprite(Sprite::Create(std::move(texture), rect, {0, 0}));
    return mask;
}

// Swaps renderers over a scene that stays in place. The tests build the scene once, draw it
// through one path or the other, and compare copies of the pixels, so a difference comes from the
// renderer and not from the scene.
class FastPathTest : public FrameTest
{
protected:
    // The frame the renderer draws with these options, after a frame of layout.
    Pixels Draw(FrameRendererOptions options)
    {
        // Destroys the old renderer before the new one is built. Assignment alone would build the
        // new one first, with both alive for a moment. A new renderer for each drawing also means
        // that the options given here are the ones in force.
        renderer.reset();
        renderer = std::make_unique<FrameRenderer>(loop.Engine(), options);
        Step();
        const auto pixels = renderer->FramePixels();
        // Copied out, because the callers go on to draw other frames, and to replace the renderer,
        // while they still need this one.
        return {pixels.begin(), pixels.end()};
    }
};

// --- Scenes ------------------------------------------------------------------------------------

using I = SpriteMaskInteraction;

// Masks inside and outside, inverted, with ranges, several in one container, filtered and
// point-sampled, over renderers placed pixel for pixel, shrunk, turned, tinted and half clear.
void MaskedWorld()
{
    MakeCamera(4.87f);
    auto shape = Gradient(120, 160, true, FilterMode::Bilinear);
    auto crisp = Gradient(90, 90, true, FilterMode::Point);
    auto solid = Gradient(200, 120, false, FilterMode::Point);
    const I interactions[] = {I::None, I::VisibleInsideMask, I::VisibleOutsideMask};
    for (int i = 0; i < 24; ++i)
    {
        // Pictures repeat every four renderers and mask interactions every three, so the 24 go
        // through the twelve pairings twice. The places form a grid of four columns: renderer 5
        // has column 1 and row 1 and stands at (-1.3, -3.2). Steps are smaller than the pictures,
        // so neighbours overlap and the sorting order shows.
        auto& renderer = MakeRenderer(
            "Layer" + std::to_string(i),
            i % 4 == 0   ? solid
            : i % 2 == 0 ? crisp
                         : shape,
            {-2.2f + static_cast<float>(i % 4) * 0.9f, -4.6f + static_cast<float>(i / 4) * 1.4f, 0}, i,
            interactions[i % 3]);
        // The three strides are chosen apart so that the changes also meet: renderer 16 is both
        // turned and shrunk, 9 is shrunk and tinted, 21 turned and tinted. The rest, such as 0 and
        // 4, are drawn pixel for pixel.
        if (i % 5 == 1)
            renderer.GetTransform().SetLocalEulerAngles({0, 0, 17.0f * static_cast<float>(i)});
        if (i % 7 == 2)
            renderer.GetTransform().SetLocalScale({0.63f, 0.81f, 1});
        if (i % 6 == 3)
            renderer.SetColor({1.0f, 0.6f, 0.3f, 0.7f});
    }
    auto maskShape = Gradient(150, 150, true, FilterMode::Bilinear);
    GameObject& container = GameObject::Create("Container");
    for (int i = 0; i < 6; ++i)
    {
        auto& mask =
            MakeMask("Mask" + std::to_string(i), i % 2 == 0 ? maskShape : crisp,
                     {-2.0f + static_cast<float>(i % 3) * 1.3f, -4.2f + static_cast<float>(i) * 1.5f, 0},
                     i >= 4 ? &container.GetTransform() : nullptr);
        mask.SetInverted(i % 3 == 1);
        // Mask 5 has its range switched off, so the orders set below don't limit it. For the
        // others the ranges are eight steps wide and start four apart: mask 1 spans 3 to 10 and
        // mask 2 spans 7 to 14. Renderers in the overlap are cut by more than one mask, some of
        // them inverted.
        mask.SetCustomRangeActive(i != 5);
        mask.SetBackSortingOrder(i * 4 - 1);
        mask.SetFrontSortingOrder(i * 4 + 6);
        if (i == 2)
            mask.GetTransform().SetLocalEulerAngles({0, 0, 30});
        if (i == 3)
            mask.SetAlphaCutoff(0.6f);
    }
}

// Sliced, tiled, filled (every way) and plain images, with and without sprites, point-sampled and
// filtered, at their own size and stretched.
void Images()
{
    Canvas& canvas = MakeCanvas();
    auto frame = std::make_shared<Texture2D>(30, 30);
    std::vector<Color32> pixels(900);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
        {
            const int edges = (x < 10 || x >= 20 ? 1 : 0) + (y < 10 || y >= 20 ? 1 : 0);
            pixels[static_cast<size_t>(y * 30 + x)] = edges == 2 ? Red : edges == 1 ? Green : Blue;
        }
    frame->SetPixels32(pixels);
    frame->SetFilterMode(FilterMode::Point);
    auto soft = Gradient(64, 64, true, FilterMode::Bilinear);
    const Sprite sliced = Sprite::Create(frame, {0, 0, 30, 30}, {0, 0}, 100.0f, {10, 10, 10, 10});
    const Sprite round = Sprite::Create(soft, {0, 0, 64, 64}, {0, 0}, 100.0f, {16, 16, 16, 16});
    int cell = 0;
    // Lays the images out on a grid of four columns, 110 pixels by 120, in the order of the calls.
    // The counter rises after the place is worked out: the sixteenth image has cell 15 and lands
    // at (340, 370). Adding one in the middle moves those after it.
    auto image = [&](Vector2 size)
    {
        const Vector2 at{10.0f + static_cast<float>(cell % 4) * 110.0f,
                         10.0f + static_cast<float>(cell / 4) * 120.0f};
        ++cell;
        return &Box("Image" + std::to_string(cell), canvas.GetRectTransform(), at, size)
                    .GetGameObject()
                    .AddComponent<Image>();
    };
    Image* a = image({100, 80});
    a->SetSprite(sliced);
    a->SetType(Image::Type::Sliced);
    // A size with fractions, so the right and top edges fall inside a pixel, and the slices
    // between the borders are stretched by uneven factors.
    Image* b = image({97.3f, 111.7f});
    b->SetSprite(round);
    b->SetType(Image::Type::Sliced);
    Image* c = image({64, 64});
    c->SetSprite(round);
    Image* d = image({100, 100});
    d->SetSprite(round);
    d->SetType(Image::Type::Tiled);
    d->SetColor({1, 1, 1, 0.5f});
    const Image::FillMethod methods[] = {Image::FillMethod::Horizontal, Image::FillMethod::Vertical,
                                         Image::FillMethod::Radial90, Image::FillMethod::Radial180,
                                         Image::FillMethod::Radial360};
    // The five methods come round twice, and the second time with the other sprite, because i and
    // i + 5 differ in parity, and with the next origin. The amounts run from 0.15 to 0.87 in steps
    // of 0.08, so neither an empty nor a full fill is among them.
    for (int i = 0; i < 10; ++i)
    {
        Image* filled = image({90, 100});
        filled->SetSprite(i % 2 == 0 ? round : sliced);
        filled->SetType(Image::Type::Filled);
        filled->SetFillMethod(methods[i % 5]);
        filled->SetFillOrigin(i % 4);
        filled->SetFillClockwise(i % 3 != 0);
        filled->SetFillAmount(0.15f + 0.08f * static_cast<float>(i));
    }
    Image* plain = image({80, 60});
    plain->SetColor({0.2f, 0.7f, 0.9f, 0.8f});
    Image* turned = image({70, 50});
    turned->SetSprite(round);
    turned->GetTransform().SetLocalEulerAngles({0, 0, 25});
}

// Labels with colour runs, alpha and an inline sprite, over a picture.
void Labels()
{
    Canvas& canvas = MakeCanvas();
    // Lies from 600 to 900, behind the big label at 700 to 900. The glyphs' partly covered edges
    // are thus blended with a colour there, while the small label at 500 stands on the bare
    // background.
    Box("Back", canvas.GetRectTransform(), {0, 600}, {450, 300})
        .GetGameObject()
        .AddComponent<Image>()
        .SetColor({0.3f, 0.1f, 0.4f, 1});
    auto& label =
        Box("Label", canvas.GetRectTransform(), {20, 700}, {410, 200}).GetGameObject().AddComponent<Label>();
    label.SetFontSize(34);
    label.SetText("Dress <color=#FF0000>up</color> <alpha=#80>now</alpha> <sprite=0> and <b>win</b>");
    label.SetSpriteSheet({SolidSprite(Green, 32, 32)});
    auto& small =
        Box("Small", canvas.GetRectTransform(), {20, 500}, {300, 60}).GetGameObject().AddComponent<Label>();
    small.SetFontSize(18);
    small.SetText("Item 12 <color=#FFAA00>x2</color>");
    small.SetColor({0.9f, 0.9f, 1.0f, 0.8f});
}

// Rect masks, a scroll viewport and canvas groups (halved, quartered, ignoring their parents).
void ClipsAndGroups()
{
    Canvas& canvas = MakeCanvas();
    auto soft = Gradient(40, 40, true, FilterMode::Bilinear);
    auto& outer = Box("Outer", canvas.GetRectTransform(), {40, 100}, {300, 300});
    outer.GetGameObject().AddComponent<RectMask2D>();
    outer.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // Under the outer mask at x 40 this one spans 90.5 to 260.75, so its sides fall between
    // pixels, and it reaches past the outer mask below and above. What is left of the picture is
    // the overlap of the two.
    auto& inner = Box("Inner", outer, {50.5f, -30}, {170.25f, 400});
    inner.GetGameObject().AddComponent<RectMask2D>();
    auto& picture = Box("Picture", inner, {-100, -50}, {400, 500}).GetGameObject().AddComponent<Image>();
    picture.SetSprite(Sprite::Create(soft, {0, 0, 40, 40}, {0, 0}));
    auto& quarter = Box("Quarter", outer, {10, 10}, {120, 90});
    quarter.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    quarter.GetGameObject().AddComponent<Image>().SetColor({1, 0.5f, 0, 1});
    auto& alone = Box("Alone", outer, {150, 200}, {100, 80});
    alone.GetGameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    alone.GetGameObject().AddComponent<Image>().SetColor({0, 0.5f, 1, 0.9f});

    auto& scrollRect = Box("Scroll", canvas.GetRectTransform(), {50, 500}, {200, 250});
    auto& scroll = scrollRect.GetGameObject().AddComponent<ScrollRect>();
    auto& viewport = Box("Viewport", scrollRect, {0, 0}, {0, 0});
    viewport.SetAnchorMax({1, 1});
    auto& content = Box("Content", viewport, {0, 0}, {0, 600});
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0, 1});
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    // The content is 600 high and the viewport 250, which leaves 350 to scroll. At 0.37 the
    // content's bottom lies 129.5 pixels below the viewport's, so the edges of the items fall on
    // half pixels, and the items at both ends of the viewport are cut.
    scroll.SetVerticalNormalizedPosition(0.37f);
    for (int i = 0; i < 6; ++i)
    {
        auto& item = Box("Item" + std::to_string(i), content, {0, 0}, {200, 100});
        item.SetAnchorMin({0, 1});
        item.SetAnchorMax({0, 1});
        item.SetPivot({0, 1});
        item.SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
        item.GetGameObject().AddComponent<Image>().SetSprite(
            Sprite::Create(soft, {0, 0, 40, 40}, {0.5f, 0.5f}));
    }
}

// The frame benchmark's scene: a canvas of 300 list cells (an icon, every other one sliced, and a
// label with a colour run) over 60 layered renderers cut by 6 masks.
void BenchmarkScene()
{
    // The reference is 1125 wide and the screen 450, so what is laid out here is drawn at about
    // 0.4 of its size. A cell of 112.5 by 81.2 units becomes about 45 by 32 pixels, and icons and
    // text are drawn scaled. The 300 cells make 10 columns of 30 rows.
    Canvas& canvas = MakeCanvas({1125, 2436});
    auto icon = std::make_shared<Texture2D>(64, 64);
    icon->SetPixels32(std::vector<Color32>(64 * 64, Color32{200, 120, 255, 255}));
    const Sprite plain = Sprite::Create(icon, {0, 0, 64, 64}, {0.5f, 0.5f});
    const Sprite sliced = Sprite::Create(icon, {0, 0, 64, 64}, {0.5f, 0.5f}, 100.0f, {16, 16, 16, 16});
    const float cellWidth = 1125.0f / 10;
    const float cellHeight = 2436.0f / 30;
    for (int i = 0; i < 300; ++i)
    {
        auto& cell = Box("Cell", canvas.GetRectTransform(),
                         {static_cast<float>(i % 10) * cellWidth, static_cast<float>(i / 10) * cellHeight},
                         {cellWidth, cellHeight});
        auto& image = Box("Icon", cell, {4, cellHeight * 0.5f}, {cellWidth - 8, cellHeight * 0.5f - 4})
                          .GetGameObject()
                          .AddComponent<Image>();
        image.SetSprite(i % 2 == 0 ? plain : sliced);
        image.SetType(i % 2 == 0 ? Image::Type::Simple : Image::Type::Sliced);
        auto& label = Box("Label", cell, {4, 2}, {cellWidth - 8, cellHeight * 0.5f - 4})
                          .GetGameObject()
                          .AddComponent<Label>();
        label.SetFontSize(26);
        label.SetText("Item " + std::to_string(i) + " <color=#FFAA00>x2</color>");
    }
    MakeCamera(4.87f);
    auto layer = Gradient(200, 300, true, FilterMode::Bilinear);
    // Six columns and ten rows of overlapping layers. The cast relies on the three interactions
    // having the values 0, 1 and 2; they take turns from one layer to the next.
    for (int i = 0; i < 60; ++i)
        MakeRenderer(
            "Layer", layer,
            {-2.25f + static_cast<float>(i % 6) * 0.55f, -4.8f + static_cast<float>(i / 6) * 0.65f, 0}, i,
            static_cast<SpriteMaskInteraction>(i % 3));
    auto shape = Gradient(300, 300, true, FilterMode::Bilinear);
    for (int i = 0; i < 6; ++i)
    {
        auto& mask = MakeMask(
            "Mask", shape,
            {-2.25f + static_cast<float>(i % 2) * 1.5f, -4.5f + static_cast<float>(i / 2) * 3.0f, 0});
        mask.SetInverted(i % 2 == 1);
        mask.SetCustomRangeActive(true);
        // The ranges follow one another: mask 0 has -1 to 9, mask 1 has 9 to 19 and mask 5 has 49
        // to 59. Together they reach over the orders 0 to 59 of the layers, and every other mask
        // is inverted.
        mask.SetBackSortingOrder(i * 10 - 1);
        mask.SetFrontSortingOrder(i * 10 + 9);
    }
}

struct SceneCase
{
    const char* name;
    // Fills the engine of the running test, so it is called once, in the test's body, before the
    // first drawing.
    void (*build)();

    friend void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.name; }
};

class SceneCases : public FastPathTest, public testing::WithParamInterface<SceneCase>
{
};

// Works in two steps. The fast path with scalar kernels on one thread is first held against the
// reference; its picture then stands for the reference while the kernel sets and thread counts
// change. A failure in the first check points at the path itself, one in the later checks at a
// vector kernel or at the seam between two bands. Every drawing is of the same scene, built once.
TEST_P(SceneCases, FastPathMatchesTheReferenceWithEveryKernelSetAndBandSplit)
{
    GetParam().build();
    const Pixels reference = Draw({1, FramePath::Reference});
    Pixels fast;
    {
        // Holds while it is in scope, so the drawing has to be inside these braces; the loop below
        // chooses its own sets.
        Support::ScopedKernelSet scalar(Detail::KernelSet::Scalar);
        fast = Draw({1, FramePath::Fast});
    }
    EXPECT_TRUE(Same(fast, reference)) << "against the reference";

    for (Detail::KernelSet set :
         {Detail::KernelSet::Scalar, Detail::KernelSet::Sse2, Detail::KernelSet::Avx2})
    {
        // Asked before the set is chosen, since running instructions the processor lacks would end
        // the whole test program.
        if (!Detail::IsSupported(set))
        {
            std::cout << "[ SKIPPED  ] " << Detail::KernelSetName(set) << ": not run by this processor\n";
            continue;
        }
        Support::ScopedKernelSet scope(set);
        for (int threads : {1, 2, 3, 8})
            EXPECT_TRUE(Same(Draw({threads, FramePath::Fast}), fast))
                << Detail::KernelSetName(set) << " kernels, " << threads << " band threads";
    }
}

// What the fast path keeps from frame to frame (rendered text, resampled rows of scaled pictures)
// is made in one frame and read in the next ones, by whichever band draws the row then.
TEST_P(SceneCases, FramesDrawnAgainMatchTheReference)
{
    GetParam().build();
    const Pixels reference = Draw({1, FramePath::Reference});
    for (int threads : {1, 3})
    {
        renderer.reset();
        // Made once for the four frames, unlike in Draw, which starts with a new renderer each
        // time. Frame 0 fills what is kept and frames 1 to 3 read it. With three threads the row
        // may be read by another band's thread than the one that made it.
        renderer = std::make_unique<FrameRenderer>(loop.Engine(), FrameRendererOptions{threads, FramePath::Fast});
        for (int frame = 0; frame < 4; ++frame)
        {
            Step();
            const auto drawn = renderer->FramePixels();
            EXPECT_TRUE(Same(Pixels(drawn.begin(), drawn.end()), reference))
                << threads << " band threads, frame " << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneCases,
                         testing::Values(SceneCase{"MaskedWorld", MaskedWorld}, SceneCase{"Images", Images},
                                         SceneCase{"Labels", Labels},
                                         SceneCase{"ClipsAndGroups", ClipsAndGroups},
                                         SceneCase{"BenchmarkScene", BenchmarkScene}),
                         [](const testing::TestParamInfo<SceneCase>& info)
                         { return std::string(info.param.name); });

// --- What the caches must notice ------------------------------------------------------------------

TEST_F(FastPathTest, ChangedPixelsAreDrawnInTheWorldAndOnTheCanvas)
{
    MakeCamera(4.87f).SetBackgroundColor(Color::Black());
    auto world = SolidTexture(40, 40, Red);
    MakeRenderer("World", world, {0, 0, 0}, 0, I::None); // its corner at the screen's (225, 487)
    auto picture = SolidTexture(20, 20, Red);
    Canvas& canvas = MakeCanvas();
    Box("Picture", canvas.GetRectTransform(), {10, 10}, {20, 20})
        .GetGameObject()
        .AddComponent<Image>()
        .SetSprite(WholeSprite(picture));
    auto frame = Frame();
    // The world picture spans 225 to 264 across and 487 to 526 up, so this point is inside it. The
    // canvas picture spans 10 to 29 both ways, texel for pixel, so screen pixel (20, 20) shows its
    // texel (10, 10).
    EXPECT_TRUE(Near(frame->GetPixel(240, 500), Red));
    EXPECT_TRUE(Near(frame->GetPixel(20, 20), Red));

    world->SetPixels32(std::vector<Color32>(40 * 40, Blue));
    // One texel alone is changed here, where the world's picture is replaced as a whole. The
    // checks on (20, 20) and its neighbour (21, 21) show that the new texel arrives and the others
    // stay.
    picture->SetPixel(10, 10, Green);
    frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(240, 500), Blue));
    EXPECT_TRUE(Near(frame->GetPixel(20, 20), Green));
    EXPECT_TRUE(Near(frame->GetPixel(21, 21), Red));
}

TEST_F(FastPathTest, ACanvasThatChangesAfterAStillFrameIsRedrawnAtTheNextFrame)
{
    // Two layers: one that changes, one that stays. Each change comes after frames in which
    // nothing changed (left as they were, the last frame's pixels), and the very next frame must
    // show it, pixel for pixel as the reference.
    Canvas& canvas = MakeCanvas();
    RectTransform& root = canvas.GetRectTransform();
    auto icon = Gradient(64, 64, true, FilterMode::Bilinear);
    auto other = Gradient(48, 48, false, FilterMode::Bilinear);
    Image& scaled = Box("Scaled", root, {20, 600}, {100, 100}).GetGameObject().AddComponent<Image>();
    scaled.SetSprite(WholeSprite(icon));
    Image& own = Box("Own", root, {150, 600}, {64, 64}).GetGameObject().AddComponent<Image>();
    own.SetSprite(WholeSprite(icon));
    RectTransform& group = Box("Group", root, {20, 400}, {300, 150});
    Image& inGroup = Box("InGroup", group, {10, 10}, {120, 80}).GetGameObject().AddComponent<Image>();
    inGroup.SetSprite(WholeSprite(other));
    inGroup.SetColor(Color(0.9f, 0.6f, 0.3f, 1));
    Image& filled = Box("Filled", group, {160, 10}, {100, 100}).GetGameObject().AddComponent<Image>();
    filled.SetSprite(WholeSprite(other));
    filled.SetType(Image::Type::Filled);
    filled.SetFillMethod(Image::FillMethod::Radial360);
    filled.SetFillAmount(0.6f);
    Canvas& still = MakeCanvas();
    still.SetOverrideSorting(true);
    still.SetSortingOrder(5);
    Box("Still", still.GetRectTransform(), {60, 560}, {200, 60})
        .GetGameObject()
        .AddComponent<Image>()
        .SetColor(Color(0.2f, 0.4f, 1.0f, 0.5f));

    struct Change
    {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up: each is made on the scene the ones before it left behind, and nothing is
    // undone. Their order therefore matters. Both pictures named `icon` share one texture until
    // `own` gets another, and an image that is hidden or disabled stays so to the end.
    const std::vector<Change> changes = {
        {"a colour", [&] { scaled.SetColor(Color(1, 0.5f, 0.5f, 0.8f)); }},
        {"a picture's pixels", [&] { icon->SetPixel(30, 30, Color32{0, 255, 0, 255}); }},
        {"a picture swapped", [&] { own.SetSprite(WholeSprite(other)); }},
        {"a place", [&] { inGroup.GetRectTransform().SetAnchoredPosition({14.5f, 12.25f}); }},
        {"a size", [&] { scaled.GetRectTransform().SetSizeDelta({90, 110}); }},
        {"a fill", [&] { filled.SetFillAmount(0.35f); }},
        {"a group's fade", [&] { group.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f); }},
        {"a hidden child", [&] { own.GetGameObject().SetActive(false); }},
        {"a disabled image", [&] { filled.SetEnabled(false); }},
        {"a layer's order", [&] { still.SetSortingOrder(-1); }},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        // The round before ended with a reference renderer, left there by Draw, so the fast one
        // has to be made again. Its first Step draws in full and gives the still frames after it
        // something to keep.
        renderer.reset();
        renderer = std::make_unique<FrameRenderer>(loop.Engine(), FrameRendererOptions{1, FramePath::Fast});
        Step();
        // The count belongs to the class and runs on through all renderers, so its value means
        // nothing by itself. The checks compare it with the value read here: two still frames add
        // 2, and the changed frame must add nothing.
        const std::uint64_t kept = Detail::CanvasRenderer::FramesKept();
        Frames(2); // drawn, then left as it was twice
        EXPECT_EQ(Detail::CanvasRenderer::FramesKept(), kept + 2) << "the still frames are left as they were";
        change.apply();
        Step();
        EXPECT_EQ(Detail::CanvasRenderer::FramesKept(), kept + 2) << "the changed frame is drawn";
        const auto drawn = renderer->FramePixels();
        const Pixels changed(drawn.begin(), drawn.end());
        // The pixels were copied above because Draw destroys the renderer they came from.
        EXPECT_TRUE(Same(changed, Draw({1, FramePath::Reference})));
    }
    renderer.reset();
    renderer = std::make_unique<FrameRenderer>(loop.Engine(), FrameRendererOptions{1, FramePath::Fast});
    Step();
    const std::uint64_t kept = Detail::CanvasRenderer::FramesKept();
    Frames(2);
    ASSERT_EQ(Detail::CanvasRenderer::FramesKept(), kept + 2);
    // The last change is held against a stored picture. The ASSERT before it makes sure the change
    // really follows a kept frame; otherwise a full drawing would pass without testing anything.
    scaled.SetColor(Color(0.5f, 1, 0.5f, 1));
    EXPECT_TRUE(Support::MatchesGolden(*Frame(), "changed-after-still", {}));
}

TEST_F(FastPathTest, AKeptLayerIsMadeAgainAfterAChangeOfItsHierarchyOrOfWhatLiesAboveIt)
{
    // A root layer holding a nested one (under a parent that moves, fades and hides), a mask, a
    // scroll view, overlapping siblings, a raw image and a label; a second root layer that
    // stays. As above, every change follows a still frame and the next frame must show it.
    Canvas& canvas = MakeCanvas();
    RectTransform& root = canvas.GetRectTransform();
    auto icon = Gradient(64, 64, true, FilterMode::Bilinear);
    auto other = Gradient(48, 48, false, FilterMode::Bilinear);
    RectTransform& holder = Box("Holder", root, {20, 80}, {410, 420});
    holder.GetGameObject().AddComponent<Image>().SetColor(Color(0.1f, 0.3f, 0.2f, 1));
    RectTransform& inner = Box("Nested", holder, {10, 10}, {250, 200});
    // With a sorting order of its own, this canvas is a layer apart from the root's, though it
    // still moves, fades and hides with the holder above it. That is what the holder's changes
    // below try out, and the one that ends the override folds it back into its parent.
    Canvas& nested = inner.GetGameObject().AddComponent<Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(2);
    Image& picture = Box("Picture", inner, {10, 10}, {150, 120}).GetGameObject().AddComponent<Image>();
    picture.SetSprite(WholeSprite(icon));
    Label& word = Box("Word", inner, {10, 140}, {230, 50}).GetGameObject().AddComponent<Label>();
    word.SetFontSize(30);
    word.SetText("Kept 42");
    RectTransform& masked = Box("Masked", holder, {270, 10}, {130, 200});
    RectMask2D& mask = masked.GetGameObject().AddComponent<RectMask2D>();
    // From -40 to 180 in a mask 130 wide, so it is cut on both sides and the mask's going shows.
    GameObject& wide = Box("Wide", masked, {-40, 20}, {220, 120}).GetGameObject();
    wide.AddComponent<Image>().SetSprite(WholeSprite(other));

    RectTransform& scrolled = Box("Scroll", root, {20, 560}, {200, 200});
    ScrollRect& scroll = scrolled.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& viewport = Box("Viewport", scrolled, {0, 0}, {0, 0});
    viewport.SetAnchorMax({1, 1});
    RectTransform& content = Box("Content", viewport, {0, -150}, {200, 500});
    scroll.SetViewport(&viewport);
    for (int i = 0; i < 4; ++i)
        Box("Item" + std::to_string(i), content, {10, 10 + 120.0f * static_cast<float>(i)}, {180, 100})
            .GetGameObject()
            .AddComponent<Image>()
            .SetSprite(WholeSprite(i % 2 == 0 ? icon : other));
    Image& left = Box("Left", root, {250, 600}, {120, 120}).GetGameObject().AddComponent<Image>();
    left.SetColor(Color(0.9f, 0.2f, 0.2f, 0.9f));
    Image& right = Box("Right", root, {300, 640}, {120, 120}).GetGameObject().AddComponent<Image>();
    right.SetColor(Color(0.2f, 0.3f, 0.9f, 0.9f));
    RawImage& raw = Box("Raw", root, {250, 780}, {150, 100}).GetGameObject().AddComponent<RawImage>();
    raw.SetTexture(other);
    Canvas& still = MakeCanvas();
    still.SetOverrideSorting(true);
    still.SetSortingOrder(5);
    Box("Bar", still.GetRectTransform(), {0, 700}, {450, 250})
        .GetGameObject()
        .AddComponent<Image>()
        .SetColor(Color(1, 1, 1, 0.5f));

    // Filled in by the change that adds the group, used by the one that fades it and dangling once
    // the group is destroyed. Those three must stay in this order, and no later change may use it.
    CanvasGroup* group = nullptr;
    struct Change
    {
        const char* what;
        std::function<void()> apply;
    };
    // Cumulative, like the list in the test above. Some entries need an earlier one: the sibling
    // order shows because the two images overlap, the destroyed object comes after its mask was
    // disabled, and the holder must be hidden before it can be shown again.
    const std::vector<Change> changes = {
        {"a parent moved", [&] { holder.SetAnchoredPosition({24.5f, 90}); }},
        {"a parent scaled", [&] { holder.SetLocalScale({0.9f, 0.85f, 1}); }},
        {"a parent's new group",
         [&]
         {
             group = &holder.GetGameObject().AddComponent<CanvasGroup>();
             group->SetAlpha(0.7f);
         }},
        {"its fade", [&] { group->SetAlpha(0.4f); }},
        {"a component added", [&] { masked.GetGameObject().AddComponent<Image>(); }},
        {"the group destroyed", [&] { Object::DestroyImmediate(*group); }},
        {"a sibling order", [&] { right.GetTransform().SetAsFirstSibling(); }},
        {"a new parent", [&] { left.GetTransform().SetParent(&inner, false); }},
        {"a mask disabled", [&] { mask.SetEnabled(false); }},
        {"a label's text", [&] { word.SetText("Kept 43"); }},
        {"a transition colour", [&] { picture.SetTransitionColor(Color(0.5f, 1, 0.5f, 1)); }},
        {"a raw image's part", [&] { raw.SetUvRect({0.25f, 0.25f, 0.5f, 0.5f}); }},
        {"a picture's filter", [&] { icon->SetFilterMode(FilterMode::Point); }},
        {"a scroll", [&] { content.SetAnchoredPosition({0, -30}); }},
        {"a viewport dropped", [&] { scroll.SetViewport(nullptr); }},
        {"a new image",
         [&]
         {
             Image& late = Box("Late", root, {60, 150}, {100, 60}).GetGameObject().AddComponent<Image>();
             late.SetColor(Color(0.1f, 0.9f, 0.2f, 1));
         }},
        {"a destroyed object", [&] { Object::DestroyImmediate(wide); }},
        {"a layer's parent hidden", [&] { holder.GetGameObject().SetActive(false); }},
        {"shown again", [&] { holder.GetGameObject().SetActive(true); }},
        {"a layer merged into its parent", [&] { nested.SetOverrideSorting(false); }},
        {"a canvas's scale", [&] { canvas.SetReferenceResolution({500, 1082}); }},
        {"the other layer's order", [&] { still.SetSortingOrder(-1); }},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        renderer.reset();
        renderer = std::make_unique<FrameRenderer>(loop.Engine(), FrameRendererOptions{1, FramePath::Fast});
        Frames(2);
        const auto before = renderer->FramePixels();
        const Pixels unchanged(before.begin(), before.end());
        change.apply();
        Step();
        const auto drawn = renderer->FramePixels();
        const Pixels changed(drawn.begin(), drawn.end());
        // Guards the check after it. If a change made no visible difference, a layer wrongly kept
        // from the frame before would still equal the reference, and the test would prove nothing.
        EXPECT_FALSE(Same(changed, unchanged)) << "the change shows";
        EXPECT_TRUE(Same(changed, Draw({1, FramePath::Reference})));
    }
}

TEST_F(FastPathTest, MaskCoverageFollowsTheMaskItsParentAndTheCameraAndIsKeptOtherwise)
{
    Camera& camera = MakeCamera(4.87f);
    for (int i = 0; i < 3; ++i)
        MakeRenderer("Layer" + std::to_string(i), Gradient(200, 300, true, FilterMode::Bilinear),
                     {-1.5f + static_cast<float>(i) * 0.7f, -2, 0}, i,
                     i == 0 ? I::VisibleInsideMask : I::VisibleOutsideMask);
    GameObject& holder = GameObject::Create("Holder");
    SpriteMask& mask = MakeMask("Mask", Gradient(150, 150, true, FilterMode::Bilinear), {-1, -1.5f, 0},
                                &holder.GetTransform());
    // One instance for the whole program, so its count of builds can be followed while the
    // renderers are replaced.
    const auto& compositor = Detail::WorldCompositor::Instance();

    auto compare = [&](const char* step)
    {
        // The reference is drawn first and the fast path second, and not just for reading: the
        // fast renderer is the one left in place. The still frames after the first comparison
        // depend on that, as they must run through the path whose mask coverage is being counted.
        const Pixels reference = Draw({1, FramePath::Reference});
        EXPECT_TRUE(Same(Draw({1, FramePath::Fast}), reference)) << step;
    };
    compare("at first");
    const std::uint64_t builds = compositor.CoverageBuilds();
    Frames(3);
    // Compared with a value taken after the first fast drawing, when the coverage had been built;
    // three more frames of the same scene must add nothing.
    EXPECT_EQ(compositor.CoverageBuilds(), builds) << "a mask that stays is not covered again";

    mask.GetTransform().SetPosition({-0.4f, -1.2f, 0});
    compare("the mask moved");
    EXPECT_GT(compositor.CoverageBuilds(), builds);
    // The mask's own local values don't change here, just its parent's. Coverage that watched the
    // mask's transform alone would miss it.
    holder.GetTransform().SetLocalEulerAngles({0, 0, 12});
    compare("its parent turned");
    camera.GetTransform().SetPosition({0.37f, 0.21f, -10});
    compare("the camera moved");
    mask.SetInverted(true);
    compare("the mask inverted");
    // Each texel gets the alpha 40, about 0.16, so the round shape is gone while texture, size and
    // sprite stay the same objects.
    mask.Sprite()->Texture()->SetPixels32(std::vector<Color32>(150 * 150, Color32{255, 255, 255, 40}));
    compare("its texture changed");
}

TEST_F(FastPathTest, AStillWorldIsCopiedFromItsKeptRowsAndDrawnAgainAtItsFirstChange)
{
    // Renderers (one under a parent, some cut by masks, one tinted) under a canvas's translucent
    // bar. After still frames the world's rows are copied from those kept; each change must show
    // at the very next frame, pixel for pixel as the reference, whatever the band split.
    Camera& camera = MakeCamera(4.87f);
    // Every layer but number 3 is seen. One of the changes below puts a renderer on layer 3, and
    // it then disappears without being moved or disabled.
    camera.SetCullingMask(~(1 << 3));
    auto shape = Gradient(200, 300, true, FilterMode::Bilinear);
    auto other = Gradient(120, 160, false, FilterMode::Bilinear);
    GameObject& holder = GameObject::Create("Holder");
    SpriteRenderer& held = MakeRenderer("Held", shape, {-2, -3, 0}, 0, I::None, &holder.GetTransform());
    SpriteRenderer& inside = MakeRenderer("Inside", shape, {-0.5f, -1, 0}, 1, I::VisibleInsideMask);
    SpriteRenderer& outside = MakeRenderer("Outside", other, {0.4f, 0.5f, 0}, 2, I::VisibleOutsideMask);
    SpriteRenderer& tinted = MakeRenderer("Tinted", other, {-0.3f, 0.2f, 0}, 3, I::None);
    tinted.SetColor({1, 0.7f, 0.4f, 0.8f});
    auto maskShape = Gradient(150, 150, true, FilterMode::Bilinear);
    SpriteMask& mask = MakeMask("Mask", maskShape, {-0.8f, -0.6f, 0});
    Canvas& canvas = MakeCanvas();
    Box("Bar", canvas.GetRectTransform(), {0, 300}, {450, 120})
        .GetGameObject()
        .AddComponent<Image>()
        .SetColor(Color(1, 1, 1, 0.4f));
    const auto& compositor = Detail::WorldCompositor::Instance();

    struct Change
    {
        const char* what;
        std::function<void()> apply;
    };
    // These add up as well. `tinted` is moved, coloured and sorted before it is destroyed, and no
    // entry after that may touch it. `other` is shared by several renderers, so a change of its
    // pixels or its filter shows in more than one place.
    const std::vector<Change> changes = {
        {"a renderer moved", [&] { tinted.GetTransform().SetPosition({-0.3f, 0.45f, 0}); }},
        {"its parent turned", [&] { holder.GetTransform().SetLocalEulerAngles({0, 0, 9}); }},
        {"a colour", [&] { tinted.SetColor({0.3f, 1, 0.6f, 0.9f}); }},
        {"a sprite swapped", [&] { held.SetSprite(WholeSprite(other)); }},
        {"a picture's pixels", [&] { other->SetPixel(60, 80, Color32{0, 255, 0, 255}); }},
        {"a picture's filter", [&] { other->SetFilterMode(FilterMode::Point); }},
        {"a sorting order", [&] { tinted.SetSortingOrder(-1); }},
        {"a mask moved", [&] { mask.GetTransform().SetPosition({-0.6f, -0.4f, 0}); }},
        {"a mask inverted", [&] { mask.SetInverted(true); }},
        {"a mask's picture",
         [&] { maskShape->SetPixels32(std::vector<Color32>(150 * 150, Color32{255, 255, 255, 90})); }},
        {"a mask interaction", [&] { inside.SetMaskInteraction(I::None); }},
        {"a disabled renderer", [&] { outside.SetEnabled(false); }},
        {"a new renderer", [&] { MakeRenderer("Late", other, {0.9f, -2.5f, 0}, 4, I::None); }},
        {"a destroyed renderer", [&] { Object::DestroyImmediate(tinted.GetGameObject()); }},
        {"the camera moved", [&] { camera.GetTransform().SetPosition({0.31f, 0.17f, -10}); }},
        {"the camera's size", [&] { camera.SetOrthographicSize(5.5f); }},
        {"the background", [&] { camera.SetBackgroundColor(Color(0.5f, 0.1f, 0.1f, 1)); }},
        {"a renderer's layer", [&] { held.GetGameObject().SetLayer(3); }},
        {"a second camera",
         [&]
         {
             // Depth 1 puts it after the first camera, and as it clears nothing, its sprites are
             // drawn over the first one's picture. Its view is 6 units high, so the same sprites
             // appear at about 162 pixels to a unit.
             Camera& second = MakeCamera(3.0f);
             second.SetClearFlags(Camera::ClearFlags::Nothing);
             second.SetDepth(1);
         }},
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        // One band and three in turn: the kept rows are written and read band by band.
        const int threads = i % 2 == 0 ? 1 : 3;
        // Names the change and the split in any failure below, as the body is the same for all of
        // them.
        SCOPED_TRACE(std::string(changes[i].what) + ", " + std::to_string(threads) + " band threads");
        renderer.reset();
        renderer =
            std::make_unique<FrameRenderer>(loop.Engine(), FrameRendererOptions{threads, FramePath::Fast});
        Frames(3); // composed, composed and kept, copied
        EXPECT_TRUE(compositor.RowsKept()) << "a still world's rows are copied";
        const auto before = renderer->FramePixels();
        const Pixels unchanged(before.begin(), before.end());
        changes[i].apply();
        Step();
        const auto drawn = renderer->FramePixels();
        const Pixels changed(drawn.begin(), drawn.end());
        // A change that didn't show would let stale rows pass for the reference.
        EXPECT_FALSE(Same(changed, unchanged)) << "the change shows";
        // The frame right after the change and one two frames later are both compared. The first
        // shows that the old rows were dropped, the second that the rows kept since then are the
        // new ones.
        Frames(2); // the new picture kept and copied
        const auto after = renderer->FramePixels();
        const Pixels still(after.begin(), after.end());
        const Pixels reference = Draw({1, FramePath::Reference});
        EXPECT_TRUE(Same(changed, reference));
        EXPECT_TRUE(Same(still, reference)) << "frames later";
    }
}

TEST_F(FastPathTest, AStillFrameIsLeftAsItWasAndEveryChangeIsDrawnAtTheNextFrame)
{
    // A world (renderers, one cut by a mask) under two canvas layers (pictures, a label). Once
    // the world's rows are copied and every layer is kept, a frame leaves the last frame's pixels
    // as they are; each change must show at the very next frame, pixel for pixel as the reference
    // (drawing only the rows it reaches where it can), and the frames after it are left as they
    // are again.
    Camera& camera = MakeCamera(4.87f);
    auto shape = Gradient(200, 300, true, FilterMode::Bilinear);
    auto other = Gradient(120, 160, false, FilterMode::Bilinear);
    SpriteRenderer& moved = MakeRenderer("Moved", shape, {-2, -3, 0}, 0, I::None);
    MakeRenderer("Inside", other, {-0.5f, -1, 0}, 1, I::VisibleInsideMask);
    MakeMask("Mask", Gradient(150, 150, true, FilterMode::Bilinear), {-0.8f, -0.6f, 0});
    Canvas& canvas = MakeCanvas();
    RectTransform& root = canvas.GetRectTransform();
    auto icon = Gradient(64, 64, true, FilterMode::Bilinear);
    Image& scaled = Box("Scaled", root, {20, 600}, {100, 100}).GetGameObject().AddComponent<Image>();
    scaled.SetSprite(WholeSprite(icon));
    Image& own = Box("Own", root, {150, 600}, {64, 64}).GetGameObject().AddComponent<Image>();
    own.SetSprite(WholeSprite(icon));
    Label& word = Box("Word", root, {20, 500}, {300, 60}).GetGameObject().AddComponent<Label>();
    word.SetFontSize(30);
    word.SetText("Still 7");
    auto turnedIcon = Gradient(48, 48, false, FilterMode::Bilinear);
    Image& turned = Box("Turned", root, {330, 640}, {70, 70}).GetGameObject().AddComponent<Image>();
    turned.SetSprite(WholeSprite(turnedIcon));
    turned.GetTransform().SetLocalEulerAngles({0, 0, 20});
    Canvas& bar = MakeCanvas();
    bar.SetOverrideSorting(true);
    bar.SetSortingOrder(5);
    Box("Bar", bar.GetRectTransform(), {0, 480}, {450, 120})
        .GetGameObject()
        .AddComponent<Image>()
        .SetColor(Color(0.2f, 0.4f, 1, 0.5f));

    // Returns a copy, so the pixels stay as they are while more frames are drawn and the renderer
    // is replaced.
    auto pixelsNow = [this]
    {
        const auto drawn = renderer->FramePixels();
        return Pixels(drawn.begin(), drawn.end());
    };
    auto captured = [] { return ScreenCapture::CaptureScreenshotAsTexture()->GetPixels32(); };
    // Draws `count` frames; true when the last of them was left as it was.
    auto stillAfter = [this](int count)
    {
        // With a count of 1 this draws nothing, and the Step below is the one frame. The counter
        // is read between the two, so the answer speaks of the last frame alone, whatever the
        // frames before it did.
        Frames(count - 1);
        const std::uint64_t kept = Detail::CanvasRenderer::FramesKept();
        Step();
        return Detail::CanvasRenderer::FramesKept() == kept + 1;
    };

    // Left as it was, the frame and its capture are the reference's, and a capture leaves the
    // frames after it as they were.
    renderer.reset();
    renderer = std::make_unique<FrameRenderer>(loop.Engine(), FrameRendererOptions{3, FramePath::Fast});
    ASSERT_TRUE(stillAfter(3)) << "drawn, drawn and its world kept, left as it was";
    const Pixels left = pixelsNow();
    const auto leftCapture = captured();
    EXPECT_TRUE(stillAfter(1)) << "after a capture";
    EXPECT_TRUE(Same(pixelsNow(), left));
    // Draw leaves the reference renderer in place, so the capture on the next line is taken from
    // its frame and compared with the one taken from the fast path's still frame.
    EXPECT_TRUE(Same(Draw({1, FramePath::Reference}), left));
    EXPECT_EQ(captured(), leftCapture);

    // `part`: only the rows it reaches are drawn again.
    struct Change
    {
        const char* what;
        // Where this is false the number of rows is not checked, so such a change may redraw the
        // whole screen. All other checks are the same for both kinds.
        bool part;
        std::function<void()> apply;
    };
    // The order carries meaning. The image is first moved over another one, so that putting it
    // behind makes a visible difference. The layer is disabled before it is enabled. The entries
    // without a world rely on the camera having been disabled just before them, and the last one
    // brings it back. From the change of the screen's size on, the frames are 400 by 900.
    const std::vector<Change> changes = {
        {"a colour", true, [&] { scaled.SetColor(Color(1, 0.5f, 0.5f, 0.8f)); }},
        {"a picture's pixels", true, [&] { icon->SetPixel(30, 30, Color32{0, 255, 0, 255}); }},
        {"a turned picture's pixels", true, [&] { turnedIcon->SetPixel(20, 20, Color32{0, 0, 255, 255}); }},
        {"a label's text", true, [&] { word.SetText("Still 8"); }},
        {"a label gaining a line", true, [&] { word.SetText("Still 8\nand 9"); }},
        {"a place", true, [&] { own.GetRectTransform().SetAnchoredPosition({160.5f, 610}); }},
        {"a size", true, [&] { scaled.GetRectTransform().SetSizeDelta({90, 110}); }},
        {"an image over another", true, [&] { own.GetRectTransform().SetAnchoredPosition({60, 630}); }},
        {"the image put behind it", true, [&] { own.GetTransform().SetAsFirstSibling(); }},
        {"a hidden image", true, [&] { own.GetGameObject().SetActive(false); }},
        {"the image shown again", true, [&] { own.GetGameObject().SetActive(true); }},
        {"a layer disabled", false, [&] { bar.SetEnabled(false); }},
        {"the layer enabled again", false, [&] { bar.SetEnabled(true); }},
        {"a renderer moved", true, [&] { moved.GetTransform().SetPosition({-1.9f, -3, 0}); }},
        {"a world picture's pixels", true, [&] { other->SetPixel(60, 80, Color32{0, 255, 0, 255}); }},
        {"the background", false, [&] { camera.SetBackgroundColor(Color(0.5f, 0.1f, 0.1f, 1)); }},
        {"the screen's size", false, [&] { Screen::SetResolution(400, 900); }},
        {"the camera disabled", false, [&] { camera.SetEnabled(false); }},
        {"a layer's order without a world", false, [&] { bar.SetSortingOrder(-1); }},
        {"a colour without a world", true, [&] { scaled.SetColor(Color(0.3f, 0.9f, 0.5f, 1)); }},
        {"the camera enabled again", false, [&] { camera.SetEnabled(true); }},
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        const int threads = i % 2 == 0 ? 1 : 3;
        SCOPED_TRACE(std::string(changes[i].what) + ", " + std::to_string(threads) + " band threads");
        renderer.reset();
        renderer =
            std::make_unique<FrameRenderer>(loop.Engine(), FrameRendererOptions{threads, FramePath::Fast});
        EXPECT_TRUE(stillAfter(3)) << "a still frame is left as it was";
        const Pixels unchanged = pixelsNow();
        changes[i].apply();
        // The call itself draws the changed frame. The count has to be 1: with more frames the
        // last one would be still again, and the frame that shows the change would go by unseen.
        EXPECT_FALSE(stillAfter(1)) << "the changed frame is drawn";
        if (changes[i].part)
        {
            // Has to be read before the next frame, as it speaks of the last drawing. The height
            // is asked for here, not written down, because one of the changes sets another screen
            // size.
            EXPECT_LT(Detail::CanvasRenderer::RowsDrawnLast(), Screen::Height())
                << "only the rows it reaches";
        }
        const Pixels changed = pixelsNow();
        EXPECT_FALSE(Same(changed, unchanged)) << "the change shows";
        EXPECT_TRUE(stillAfter(3)) << "left as it is again";
        const Pixels still = pixelsNow();
        const Pixels reference = Draw({1, FramePath::Reference});
        EXPECT_TRUE(Same(changed, reference));
        EXPECT_TRUE(Same(still, reference)) << "frames later";
    }
}

TEST_F(FastPathTest, AListMovedEveryFrameMatchesTheReferenceAtEveryFrame)
{
    // Scaled pictures in a list cut by a mask, moved up by fractions of a pixel, to and fro, then
    // sideways, with a picture's pixels changed on the way, then still under a bar of another
    // layer that changes: what the fast path keeps of the pictures resampled (across, for any
    // height; whole rows, for one place) must give at every frame what the reference draws afresh.
    auto round = Gradient(64, 64, true, FilterMode::Bilinear);
    auto wide = Gradient(120, 160, false, FilterMode::Bilinear);
    Canvas& canvas = MakeCanvas();
    RectTransform& view = Box("View", canvas.GetRectTransform(), {10, 300}, {420, 400});
    view.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& list = Box("List", view, {0, 0}, {420, 800});
    struct Cell
    {
        // Points at one of the two textures above, which live as long as the test.
        std::shared_ptr<Texture2D>* picture;
        Vector2 at, size;
        Color color;
    };
    const Cell cells[] = {
        {&round, {5, -30}, {100, 37}, Color::White()},           // wider, shrunk in height, cut
        {&wide, {120, 10}, {45, 50}, Color::White()},            // shrunk both ways
        {&round, {180, 200}, {150.5f, 90}, Color(1, 0.6f, 0.6f, 0.9f)}, // tinted, grown
        {&wide, {20, 330}, {61, 200}, Color::White()},           // cut at the top
        {&round, {250, 40}, {64, 64}, Color::White()},           // its own size
    };
    for (const Cell& cell : cells)
    {
        Image& image = Box("Cell", list, cell.at, cell.size).GetGameObject().AddComponent<Image>();
        image.SetSprite(WholeSprite(*cell.picture));
        image.SetColor(cell.color);
    }
    Canvas& over = MakeCanvas();
    over.SetOverrideSorting(true);
    over.SetSortingOrder(1);
    // Covers 280 to 719, the whole of the list's view and some rows more. While its colour
    // changes, the rows under it have to be composed again though the list itself stands still.
    Image& bar = Box("Bar", over.GetRectTransform(), {0, 280}, {450, 440}).GetGameObject().AddComponent<Image>();
    bar.SetColor(Color(0, 0, 0, 0.2f));
    // One action for each frame, played twice from the same start: through the fast path, then
    // through the reference. Each captures its loop's number by value, since the loops are over
    // when it runs. The first six move the list up by 0.37 of a pixel at a time, from 0 to 1.85.
    std::vector<std::function<void()>> frames;
    for (int i = 0; i < 6; ++i)
        frames.push_back([&list, i] { list.SetAnchoredPosition({0, 0.37f * static_cast<float>(i)}); });
    // Goes to and fro between two places, so rows resampled for one of them are wanted again two
    // frames later.
    for (int i = 0; i < 4; ++i)
        frames.push_back([&list, i] { list.SetAnchoredPosition({0, i % 2 == 0 ? 7.25f : 7.6f}); });
    frames.push_back([&round] { round->SetPixel(32, 20, Color32{0, 255, 0, 255}); });
    for (int i = 0; i < 3; ++i)
        frames.push_back([&list, i] { list.SetAnchoredPosition({0.3f * static_cast<float>(i + 1), 7.6f}); });
    frames.push_back([&list] { list.SetAnchoredPosition({0.9f, 8.0f}); });
    // Still for longer than what is not drawn is kept (its rows drawn again every frame under
    // the bar): every tenth of these frames is compared.
    const std::size_t stillFrom = frames.size();
    for (int i = 0; i < 160; ++i)
        frames.push_back([&bar, i] { bar.SetColor(Color(0, 0, 0.005f * static_cast<float>(i), 0.2f)); });
    // The moving part has 6 + 4 + 1 + 3 + 1 = 15 frames, and each of them is compared. Of the 160
    // still ones it is every tenth: indices 24, 34 and so on up to 174, which makes 16.
    auto compared = [stillFrom](std::size_t i) { return i < stillFrom || (i - stillFrom) % 10 == 9; };

    for (int threads : {1, 3})
    {
        SCOPED_TRACE(std::to_string(threads) + " band threads");
        // Undoes what the round before left: the texel, the list's place and the bar's colour. The
        // texel starts out red, which is not the gradient's own colour, but it is so in both runs.
        round->SetPixel(32, 20, Color32{255, 0, 0, 255});
        list.SetAnchoredPosition({0, 0});
        bar.SetColor(Color(0, 0, 0, 0.2f));
        std::vector<Pixels> fast;
        renderer.reset();
        renderer =
            std::make_unique<FrameRenderer>(loop.Engine(), FrameRendererOptions{threads, FramePath::Fast});
        Frames(2);
        for (const auto& frame : frames)
        {
            frame();
            Step();
            const auto drawn = renderer->FramePixels();
            // The vector's size before the new entry is the index of the current frame. A frame
            // that won't be compared gets an empty entry, which keeps the indices of both runs in
            // step without storing its pixels, about 1.7 MB a frame at 450 by 974.
            fast.emplace_back(compared(fast.size()) ? Pixels(drawn.begin(), drawn.end()) : Pixels());
        }
        // The same start as for the fast run. Without it the reference would begin with the green
        // texel and the list's last place, and differ from the first frame on.
        round->SetPixel(32, 20, Color32{255, 0, 0, 255});
        list.SetAnchoredPosition({0, 0});
        bar.SetColor(Color(0, 0, 0, 0.2f));
        renderer.reset();
        renderer = std::make_unique<FrameRenderer>(loop.Engine(), FrameRendererOptions{1, FramePath::Reference});
        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            frames[i]();
            Step();
            const auto drawn = renderer->FramePixels();
            if (compared(i))
            {
                // The pixel data is held against the entry of the same index from the fast run, so
                // the frame's number in the message leads to the action that caused it.
                EXPECT_TRUE(Same(fast[i], Pixels(drawn.begin(), drawn.end()))) << "frame " << i;
            }
        }
    }
}

TEST_F(FastPathTest, EveryMaskActingOnARendererCuts)
{
    MakeCamera(4.87f).SetBackgroundColor(Color::Black());
    // 20 masks, each a strip of 10 pixels with a gap of 10, over one renderer seen inside them.
    MakeRenderer("Wide", SolidTexture(400, 50, Red), {-2, 0, 0}, 0, I::VisibleInsideMask);
    // A step of 0.2 units is 20 pixels and a strip is 10 wide, so strip i starts at 25 + 20i on
    // the screen, the renderer's own left edge being at 225 - 200 = 25. The strips don't touch, so
    // a mask left out would leave its strip black.
    for (int i = 0; i < 20; ++i)
        MakeMask("Strip" + std::to_string(i), SolidTexture(10, 50, White),
                 {-2.0f + static_cast<float>(i) * 0.2f, 0, 0});
    auto frame = Frame();
    for (int i = 0; i < 20; ++i)
    {
        // The probes are the middles of the strip and of the gap after it. For the last one they
        // are 410 and 420, still inside the renderer, which ends at 424; so that gap is black
        // because no mask covers it.
        const int x = 25 + i * 20;
        EXPECT_TRUE(Near(frame->GetPixel(x + 5, 510), Red)) << "strip " << i;
        EXPECT_TRUE(Near(frame->GetPixel(x + 15, 510), Black)) << "gap " << i;
    }
}

// --- The kernels ----------------------------------------------------------------------------------

// Premultiplied pixels of every kind: clear, opaque, partial; rows of every length around the
// vector widths.
TEST(PixelKernelsTest, EverySetComputesWhatTheScalarSetComputes)
{
    // A fixed seed, so a failure comes back with the same numbers on the next run.
    std::mt19937 random(17);
    auto pixel = [&]
    {
        // A quarter of the pixels is clear, half is opaque and a quarter has some other alpha, so
        // the special cases come up in any mix within one vector. Each colour channel is then
        // drawn from 0 to the alpha, since a premultiplied channel can't be larger than it; with
        // alpha 0 the whole pixel is 0.
        const std::uint32_t a = std::array<std::uint32_t, 4>{0, 255, 255, static_cast<std::uint32_t>(random() % 256)}[random() % 4];
        std::uint32_t p = a << 24;
        for (int c = 0; c < 24; c += 8)
            p |= (a == 0 ? 0 : static_cast<std::uint32_t>(random() % (a + 1))) << c;
        return p;
    };
    const auto scalarSet = Detail::KernelSet::Scalar;
    for (Detail::KernelSet set : {Detail::KernelSet::Sse2, Detail::KernelSet::Avx2})
    {
        if (!Detail::IsSupported(set))
            continue;
        // From nothing to 39 pixels: vectors of 128 and 256 bits hold 4 and 8 pixels, so this
        // gives empty rows, rows shorter than a vector, full vectors and every length of
        // remainder.
        for (int count = 0; count < 40; ++count)
            for (int round = 0; round < 20; ++round)
            {
                // The buffers are 40 pixels longer than the row and filled with random pixels
                // throughout. As the whole buffer is compared in the end, a vector kernel that
                // writes past the row is found too, and not just one that computes a wrong pixel.
                std::vector<std::uint32_t> src(static_cast<std::size_t>(count) + 40), dst(src.size()),
                    below(64), above(64);
                std::vector<std::uint8_t> coverage(src.size());
                for (auto& p : src)
                    p = pixel();
                for (auto& p : dst)
                    p = pixel();
                for (auto& p : below)
                    p = pixel();
                for (auto& p : above)
                    p = pixel();
                // Fully out, fully in and anything between, a third each, as the first two are
                // likely to have short cuts of their own.
                for (auto& c : coverage)
                    c = std::array<std::uint8_t, 3>{0, 255,
                                                    static_cast<std::uint8_t>(random())}[random() % 3];
                // The lowest bit of the alpha is set, so the tint is never wholly clear. A clear
                // pixel becomes alpha 1 with colour 0, and the rule that no channel exceeds the
                // alpha still holds.
                const std::uint32_t tint = pixel() | 0x01000000u;
                // Positions with 16 bits of fraction. The start lies between -4 and just under 66
                // on rows of 64 pixels, so samples before the row and past its end come up. The
                // step is exactly one pixel in every third round, and otherwise anything from 0 to
                // about 2.3.
                const std::int32_t u = static_cast<std::int32_t>(random() % (70 << 16)) - (4 << 16);
                const std::int32_t du = round % 3 == 0 ? 65536 : static_cast<std::int32_t>(random() % 150000);
                const std::uint32_t fy = random() % 256;

                auto run = [&](Detail::KernelSet which, int kernel)
                {
                    Support::ScopedKernelSet scope(which);
                    // Fetched after the scope has chosen the set, or both runs would use the same
                    // kernels. The scope ends with the call, so the two runs compared below don't
                    // affect each other.
                    const Detail::PixelKernels& k = Detail::Kernels();
                    // A fresh copy for each run: the kernels write into their target, and both
                    // sets must start from the same pixels.
                    std::vector<std::uint32_t> out = dst;
                    switch (kernel)
                    {
                    case 0:
                        k.over(out.data(), src.data(), count);
                        break;
                    case 1:
                        k.overTinted(out.data(), src.data(), count, tint);
                        break;
                    case 2:
                        k.overCoverage(out.data(), coverage.data(), count, tint);
                        break;
                    case 3:
                        // There is a first pixel even when the count is 0, thanks to the 40 extra
                        // ones.
                        k.overSolid(out.data(), count, src[0]);
                        break;
                    case 4:
                        k.bilinearRow(out.data(), below.data(), above.data(), count, u, du, 2, 60, fy);
                        break;
                    default:
                        k.blendRows(out.data(), below.data(), above.data(), count, fy);
                        break;
                    }
                    return out;
                };
                for (int kernel = 0; kernel < 6; ++kernel)
                    ASSERT_EQ(run(set, kernel), run(scalarSet, kernel))
                        << Detail::KernelSetName(set) << " kernel " << kernel << ", " << count << " pixels";
            }
    }
}

} // namespace
