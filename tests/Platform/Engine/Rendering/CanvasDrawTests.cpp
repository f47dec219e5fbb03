// The canvases as drawn: a root canvas whose reference resolution is the screen's (one canvas
// unit is one pixel), elements placed by the screen pixel of their bottom-left corner, no camera
// (a black background).

#include "Platform/Engine/Rendering/Detail/CanvasMesh.h"
#include "RenderingTestSupport.h"
#include "Support/Engine/EngineTestSupport.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

using namespace RenderingTests;

namespace
{

// Hands each test a root canvas, helpers that hang rectangles and images on it, and a pixel
// counter. A test builds its objects first, then Frame() draws them and the probes read the
// picture it returns; a later change shows in the picture of the next Frame().
class CanvasDrawTest : public FrameTest
{
protected:
    Canvas* canvas = nullptr;

    void SetUp() override
    {
        FrameTest::SetUp();
        canvas = &GameObject::CreateWithTransform<RectTransform>("Canvas").AddComponent<Canvas>();
        canvas->SetReferenceResolution({450, 974});
    }

    RectTransform& Root() const { return canvas->GetRectTransform(); }

    // A rectangle hung from its parent's bottom-left corner.
    static RectTransform& Place(const std::string& name, Transform& parent, float x, float y, float width,
                                float height)
    {
        auto& rect = static_cast<RectTransform&>(
            GameObject::CreateWithTransform<RectTransform>(name, &parent).GetTransform());
        // With both anchors on one point the size delta is the size itself, and with the pivot in
        // the same corner the anchored position is the plain offset between the two bottom-left
        // corners. A call with 100, 100, 100, 100 under Root() thus covers pixels 100 to 199 both
        // ways. A test that moves the anchors afterwards changes what these numbers mean.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta({width, height});
        return rect;
    }

    static Image& Fill(RectTransform& rect, Color color)
    {
        auto& image = rect.GetGameObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    // How many pixels of a screen box satisfy `test`.
    static int Count(const Texture2D& frame, RectInt box, const std::function<bool(Color32)>& test)
    {
        int count = 0;
        // The box is clamped to the frame, so a box that hangs over an edge counts its visible
        // part and one wholly outside counts 0. XMax and YMax themselves are left out.
        for (int y = std::max(box.y, 0); y < std::min(box.YMax(), frame.Height()); ++y)
            for (int x = std::max(box.x, 0); x < std::min(box.XMax(), frame.Width()); ++x)
                count += test(frame.GetPixel(x, y)) ? 1 : 0;
        return count;
    }
};

bool Lit(Color32 c)
{
    return c.r > 100 || c.g > 100 || c.b > 100;
}

// The limits leave blended pixels out: a red glyph's edge pixel at half coverage, about (128, 0,
// 0), is lit but not reddish. Counts made with this test therefore speak of the glyphs' solid
// parts.
bool Reddish(Color32 c)
{
    return c.r > 150 && c.g < 90 && c.b < 90;
}

bool Whitish(Color32 c)
{
    return c.r > 150 && c.g > 150 && c.b > 150;
}

TEST_F(CanvasDrawTest, GroupsFadeWhatIsBelowThemAndLayersStackBySortingOrder)
{
    // A second root canvas, made first but sorted above.
    auto& over = GameObject::CreateWithTransform<RectTransform>("Over").AddComponent<Canvas>();
    over.SetReferenceResolution({450, 974});
    over.SetSortingOrder(1);
    Fill(Place("over", over.GetRectTransform(), 0, 0, 20, 20), Color::White());
    Fill(Place("under", Root(), 0, 0, 40, 40), {1, 0, 0, 1});

    auto& half = Place("half", Root(), 100, 100, 100, 100);
    half.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Fill(half, Color::White());
    auto& quarter = Place("quarter", half, 10, 10, 30, 30);
    quarter.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Fill(quarter, Color::White());
    auto& alone = Place("alone", half, 50, 10, 30, 30);
    auto& ignoring = alone.GetGameObject().AddComponent<CanvasGroup>();
    // Cuts the chain at this group, so the parent's alpha of 0.5 does not reach the image and it
    // is drawn in full white.
    ignoring.SetIgnoreParentGroups(true);
    Fill(alone, Color::White());

    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(10, 10), White));
    EXPECT_TRUE(Near(frame->GetPixel(30, 30), Red));
    // Half white over black, a quarter white over that, full white.
    EXPECT_TRUE(Near(frame->GetPixel(105, 105), {128, 128, 128, 255}));
    // The nested groups multiply to 0.5 × 0.5 = 0.25. A quarter of white over the half grey gives
    // 0.25 + 0.75 × 0.5 = 0.625, and 0.625 × 255 is about 159. The tolerance of 3 leaves room for
    // the rounding of two blends.
    EXPECT_TRUE(Near(frame->GetPixel(120, 120), {159, 159, 159, 255}, 3));
    EXPECT_TRUE(Near(frame->GetPixel(160, 120), White));

    half.GetGameObject().GetComponent<CanvasGroup>()->SetEnabled(false);
    EXPECT_TRUE(Near(Frame()->GetPixel(105, 105), White)) << "a disabled group counts for nothing";
}

TEST_F(CanvasDrawTest, SlicedImageKeepsItsBordersAndStretchesItsMiddle)
{
    // 30 × 30: red corners, green edges, a blue middle, borders of 10 pixels.
    auto texture = std::make_shared<Texture2D>(30, 30);
    std::vector<Color32> pixels(900);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
        {
            // Counts the axes on which the pixel lies in a border strip: 2 is a corner, 1 an edge,
            // 0 the middle. Pixel (5, 15) counts 1 for x and 0 for y, so it is green.
            const int edges = (x < 10 || x >= 20 ? 1 : 0) + (y < 10 || y >= 20 ? 1 : 0);
            pixels[static_cast<size_t>(y * 30 + x)] = edges == 2 ? Red : edges == 1 ? Green : Blue;
        }
    texture->SetPixels32(pixels);
    texture->SetFilterMode(FilterMode::Point);
    auto& image = Fill(Place("sliced", Root(), 50, 50, 200, 100), Color::White());
    image.SetSprite(WholeSprite(texture, 100.0f, {10, 10, 10, 10}));
    image.SetType(Image::Type::Sliced);

    auto frame = Frame();
    // The image covers 50 to 249 across and 50 to 149 up, so its columns split into 50 to 59, 60
    // to 239 and 240 to 249. The probes at 58 and 61, and at 238 and 241, sit on either side of
    // those steps. Stretched as a whole, the left border would reach to about 117 and the probe at
    // 61 would be green.
    EXPECT_TRUE(Near(frame->GetPixel(55, 55), Red));
    EXPECT_TRUE(Near(frame->GetPixel(245, 145), Red));
    EXPECT_TRUE(Near(frame->GetPixel(150, 55), Green));
    EXPECT_TRUE(Near(frame->GetPixel(55, 100), Green));
    EXPECT_TRUE(Near(frame->GetPixel(58, 100), Green)) << "the border stays 10 pixels wide";
    EXPECT_TRUE(Near(frame->GetPixel(61, 100), Blue));
    EXPECT_TRUE(Near(frame->GetPixel(150, 100), Blue));
    EXPECT_TRUE(Near(frame->GetPixel(238, 100), Blue));
    EXPECT_TRUE(Near(frame->GetPixel(241, 100), Green));
    EXPECT_TRUE(Near(frame->GetPixel(251, 100), Black));
}

// A filled image over 200 × 200 pixels at (100, 100); the probes are points of its unit square.
struct FillCase
{
    const char* name;
    Image::FillMethod method;
    // What the number means depends on the method: the cases use 0 for left and 1 for right when
    // horizontal, 0 for bottom and 1 for top when vertical, and 0 for bottom and 2 for top on the
    // full circle.
    int origin;
    bool clockwise;
    float amount;
    // A negative x marks a case with nothing to see, and the test then skips this probe; the
    // hidden point is probed in every case.
    Vector2 shown;
    Vector2 hidden;

    friend void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }
};

class FilledImageCases : public CanvasDrawTest, public testing::WithParamInterface<FillCase>
{
};

TEST_P(FilledImageCases, ShowsItsShareFromItsOrigin)
{
    const FillCase& c = GetParam();
    auto& image = Fill(Place("filled", Root(), 100, 100, 200, 200), {1, 0, 0, 1});
    image.SetSprite(SolidSprite(White, 8, 8));
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);

    auto frame = Frame();
    auto at = [&](Vector2 p)
    { return frame->GetPixel(100 + static_cast<int>(p.x * 200), 100 + static_cast<int>(p.y * 200)); };
    if (c.shown.x >= 0)
    {
        EXPECT_TRUE(Near(at(c.shown), Red)) << "shown part";
    }
    EXPECT_TRUE(Near(at(c.hidden), Black)) << "hidden part";
}

using M = Image::FillMethod;
// The probes sit on either side of the fill's edge. HorizontalFromLeft at 0.3 fills 60 of 200
// pixels, 100 to 159, and is probed at 140 and 180. A quarter of the full circle, clockwise from
// the bottom, is the lower left quarter; counter-clockwise it is the lower right one.
// Radial360AlmostFull hides the last tenth, about 36 degrees to the right of the bottom centre,
// and its hidden point lies about 19 degrees from there. Radial90 starts at the left edge, so half
// of it is the upper left triangle.
INSTANTIATE_TEST_SUITE_P(
    Fills, FilledImageCases,
    testing::Values(
        FillCase{"HorizontalFromLeft", M::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
        FillCase{"HorizontalFromRight", M::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
        FillCase{"VerticalFromBottom", M::Vertical, 0, true, 0.3f, {0.5f, 0.2f}, {0.5f, 0.4f}},
        FillCase{"VerticalFromTop", M::Vertical, 1, true, 0.3f, {0.5f, 0.8f}, {0.5f, 0.6f}},
        FillCase{"Radial360BottomClockwise", M::Radial360, 0, true, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
        FillCase{
            "Radial360BottomCounterClockwise", M::Radial360, 0, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
        FillCase{"Radial360TopHalf", M::Radial360, 2, true, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
        FillCase{"Radial360AlmostFull", M::Radial360, 0, true, 0.9f, {0.25f, 0.75f}, {0.63f, 0.13f}},
        FillCase{"Radial90BottomLeft", M::Radial90, 0, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        FillCase{"Radial180Bottom", M::Radial180, 0, true, 0.5f, {0.2f, 0.3f}, {0.8f, 0.3f}},
        FillCase{"Empty", M::Horizontal, 0, true, 0.0f, {-1, -1}, {0.05f, 0.5f}}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(CanvasMeshTest, RadialFillsCoverTheirShareOfTheSquare)
{
    // At multiples of an eighth the swept area of the square is the fill amount, for every
    // origin, direction and kind of radial fill.
    for (auto method : {M::Radial90, M::Radial180, M::Radial360})
        for (int origin = 0; origin < 4; ++origin)
            for (bool clockwise : {true, false})
                for (float amount : {0.0f, 0.5f, 1.0f})
                {
                    Platform::Engine::Detail::CanvasMesh mesh;
                    mesh.AddFill(method, origin, clockwise, amount);
                    EXPECT_NEAR(mesh.Area(), amount, 1e-4f) << static_cast<int>(method) << " " << origin;
                }
    // The finer steps are tried on the full circle, where an eighth is 45 degrees and ends at a
    // corner or at the middle of a side. An eighth of Radial90 would be 11.25 degrees, and there
    // equal angles no longer cut equal areas from a square.
    for (float amount : {0.125f, 0.25f, 0.375f, 0.625f, 0.875f})
    {
        Platform::Engine::Detail::CanvasMesh mesh;
        mesh.AddFill(M::Radial360, 1, true, amount);
        EXPECT_NEAR(mesh.Area(), amount, 1e-4f) << amount;
    }
}

TEST_F(CanvasDrawTest, AScrollViewportCutsItsContentForDrawingAndTouches)
{
    auto& eventSystem = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    auto& scrollRect = Place("Scroll", Root(), 100, 300, 100, 100);
    auto& scroll = scrollRect.GetGameObject().AddComponent<ScrollRect>();
    auto& viewport = Place("Viewport", scrollRect, 0, 0, 0, 0);
    viewport.SetAnchorMax({1, 1});
    auto& content = Place("Content", viewport, 0, 0, 0, 300);
    // Hung from the viewport's top edge, as wide as the viewport and 300 high, the content spans
    // 400 down to 100 on the screen. The items at offsets 0, -100 and -200 then lie at 300 to 399,
    // 200 to 299 and 100 to 199, and the viewport shows the first of them.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0, 1});
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    Image* items[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        auto& item = Place("Item" + std::to_string(i), content, 0, 0, 100, 100);
        item.SetAnchorMin({0, 1});
        item.SetAnchorMax({0, 1});
        item.SetPivot({0, 1});
        item.SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
        items[i] = &Fill(item, colours[i]);
    }

    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(150, 350), Red));
    EXPECT_TRUE(Near(frame->GetPixel(150, 250), Black)) << "the second item lies below the viewport";
    EXPECT_TRUE(Near(frame->GetPixel(150, 150), Black));
    // The point lies inside the second item's own rectangle but outside the viewport. The loop
    // rules out that one item, so other hits, or none, pass as well.
    for (const auto& hit : eventSystem.RaycastAll({150, 250}))
    {
        EXPECT_NE(hit.gameObject.Get(), &items[1]->GetGameObject()) << "a cut-off item takes no touches";
    }

    // 0 is the bottom end of the scroll: the content rises by 300 - 100 = 200 pixels, which brings
    // the blue item to 300 to 399 and takes the red one to 500 to 599.
    scroll.SetVerticalNormalizedPosition(0);
    frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(150, 350), Blue));
    EXPECT_TRUE(Near(frame->GetPixel(150, 450), Black)) << "the first item is now above the viewport";
    EXPECT_TRUE(Near(frame->GetPixel(150, 550), Black));
}

TEST_F(CanvasDrawTest, RectMasksCutWhatIsBelowThem)
{
    auto& outer = Place("Outer", Root(), 100, 100, 100, 100);
    outer.GetGameObject().AddComponent<RectMask2D>();
    auto& inner = Place("Inner", outer, 50, 0, 100, 100);
    inner.GetGameObject().AddComponent<RectMask2D>();
    // The masks overlap in 150 to 199 across and 100 to 199 up. The picture runs from 50 to 349
    // both ways, so each black probe below is a point it would cover if it were not cut.
    Fill(Place("Picture", inner, -100, -50, 300, 300), {0, 1, 0, 1});

    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel(175, 150), Green)) << "inside both";
    EXPECT_TRUE(Near(frame->GetPixel(125, 150), Black)) << "outside the inner mask";
    EXPECT_TRUE(Near(frame->GetPixel(225, 150), Black)) << "outside the outer mask";
    EXPECT_TRUE(Near(frame->GetPixel(175, 95), Black));
}

TEST_F(CanvasDrawTest, RawImageShowsItsPartOfATextureAndItsLatestPixels)
{
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixels32(std::vector<Color32>{Red, Green});
    texture->SetFilterMode(FilterMode::Point);
    auto& raw = Place("Raw", Root(), 10, 10, 50, 50).GetGameObject().AddComponent<RawImage>();
    raw.SetTexture(texture);
    // The right half of a picture two pixels wide: pixel 1 alone fills the rectangle, green at
    // first and blue once that pixel is set below.
    raw.SetUvRect({0.5f, 0, 0.5f, 1});
    EXPECT_TRUE(Near(Frame()->GetPixel(15, 35), Green));

    texture->SetPixel(1, 0, Blue);
    EXPECT_TRUE(Near(Frame()->GetPixel(15, 35), Blue)) << "a changed picture is uploaded again";
    texture->Destroy();
    EXPECT_TRUE(Near(Frame()->GetPixel(15, 35), Black)) << "a destroyed picture draws nothing";
}

class LabelDrawTest : public CanvasDrawTest
{
protected:
    Label& MakeLabel(float x, float y, float width, float height, const std::string& text)
    {
        auto& label = Place("Label", Root(), x, y, width, height).GetGameObject().AddComponent<Label>();
        label.SetFontSize(40);
        label.SetText(text);
        return label;
    }

    // A piece's box on the screen, for a label hung at (x, y + height) from its top-left corner.
    static RectInt PieceBox(const Label& label, const TextLine& line, const TextPiece& piece)
    {
        // Corner 1 is the top left one. The layout measures lines downwards from there while the
        // screen's y grows upwards, so the line's y is subtracted, and its height once more to
        // reach the box's bottom. For a label at (20, 800), 100 high, a line at y 0 has its top at
        // 900. The casts cut to whole pixels.
        const auto corners = label.GetRectTransform().GetWorldCorners();
        const float left = corners[1].x + line.x + piece.x;
        const float top = corners[1].y - line.y;
        return {static_cast<int>(left), static_cast<int>(top - line.height), static_cast<int>(piece.width),
                static_cast<int>(line.height)};
    }
};

TEST_F(LabelDrawTest, DrawsAColourRunAndAnInlineSpriteWhereTheLayoutPutsThem)
{
    auto& label = MakeLabel(20, 800, 420, 100, "AB <color=#FF0000>CDEF</color> <sprite=0>");
    label.SetSpriteSheet({SolidSprite(Green, 32, 32)});
    auto frame = Frame();

    const TextLayout& layout = label.Layout();
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLine& line = layout.lines[0];
    const TextPiece* plain = nullptr;
    const TextPiece* red = nullptr;
    const TextPiece* sprite = nullptr;
    // The first uncoloured text piece is kept, because the space between the coloured run and the
    // sprite is uncoloured too and would otherwise take the place of the letters.
    for (const TextPiece& piece : line.pieces)
    {
        const RichTextRun& run = label.Runs()[piece.run];
        if (run.kind == RichTextRunKind::Sprite)
            sprite = &piece;
        else if (run.style.color)
            red = &piece;
        else if (plain == nullptr)
            plain = &piece;
    }
    ASSERT_TRUE(plain && red && sprite);

    const RectInt plainBox = PieceBox(label, line, *plain);
    const RectInt redBox = PieceBox(label, line, *red);
    EXPECT_GT(Count(*frame, plainBox, Whitish), 40);
    EXPECT_EQ(Count(*frame, plainBox, Reddish), 0);
    EXPECT_GT(Count(*frame, redBox, Reddish), 40);
    EXPECT_EQ(Count(*frame, redBox, Whitish), 0);
    // The sprite: as high as the font size, green at its middle.
    const RectInt spriteBox = PieceBox(label, line, *sprite);
    EXPECT_NEAR(sprite->width, 40.0f, 0.01f);
    EXPECT_TRUE(
        Near(frame->GetPixel(spriteBox.x + spriteBox.width / 2, spriteBox.y + spriteBox.height / 2), Green));
    EXPECT_EQ(Count(*frame, {0, 0, 450, 790}, Lit), 0) << "nothing below the label";
}

TEST_F(LabelDrawTest, RenderedRunsFollowTheLabelsChanges)
{
    auto& label = MakeLabel(20, 500, 400, 60, "WWWW");
    label.SetColor({1, 0, 0, 1});
    const RectInt box{20, 500, 400, 60};
    auto frame = Frame();
    const int red = Count(*frame, box, Reddish);
    EXPECT_GT(red, 100);

    label.SetColor({0, 1, 0, 1});
    frame = Frame();
    EXPECT_EQ(Count(*frame, box, Reddish), 0) << "a new colour, without new runs";
    EXPECT_GT(Count(*frame, box, [](Color32 c) { return c.g > 150 && c.r < 90; }), 100);

    label.SetText("W");
    frame = Frame();
    // One letter of four should leave about a quarter of the lit pixels; half is a limit with room
    // for the edges.
    EXPECT_LT(Count(*frame, box, Lit), red / 2);
    label.SetText("");
    EXPECT_EQ(Count(*Frame(), box, Lit), 0);
}

// A label's text changed again and again is laid out and drawn in the storage of its earlier
// texts: each frame must be the frame of a new label given only that text.
TEST_F(LabelDrawTest, ALabelWhoseTextChangesDrawsAsANewLabelWithThatText)
{
    const std::vector<std::string> texts{
        "Live in 30 min", "Live in 29 min", "AB <color=#FF0000>CDEF</color> <b>bold</b> tail",
        "two words\nand a second line", "W", "", "Next gift in 05:59:58, a line long enough to wrap twice in the box",
        "Live in 1 h"};
    auto& changed = MakeLabel(20, 400, 300, 200, texts.front());
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text);
        changed.GetGameObject().SetActive(true);
        changed.SetText(text);
        auto drawn = Frame();
        const std::string lines = [&]
        {
            std::string out;
            for (const TextLine& line : changed.Layout().lines)
                out += std::to_string(line.pieces.size()) + ":" + std::to_string(line.width) + " ";
            return out;
        }();
        // The two labels share one place, so the changed one is hidden before the new one is
        // drawn, and the new one again at the end of the round. Otherwise each frame would show
        // two texts. The line widths are read above, while the label is still active.
        changed.GetGameObject().SetActive(false);
        auto& fresh = MakeLabel(20, 400, 300, 200, text);
        auto expected = Frame();
        std::string freshLines;
        for (const TextLine& line : fresh.Layout().lines)
            freshLines += std::to_string(line.pieces.size()) + ":" + std::to_string(line.width) + " ";
        EXPECT_EQ(lines, freshLines);
        int differing = 0;
        for (int y = 0; y < expected->Height(); ++y)
            for (int x = 0; x < expected->Width(); ++x)
                differing += drawn->GetPixel(x, y) == expected->GetPixel(x, y) ? 0 : 1;
        EXPECT_EQ(differing, 0);
        fresh.GetGameObject().SetActive(false);
    }
}

TEST_F(LabelDrawTest, OverflowModesDecideWhatLiesPastTheRectangle)
{
    auto& label = MakeLabel(100, 500, 60, 50, "WWWWWWWWWW");
    label.SetWordWrapping(false);
    // The label ends at 100 + 60 = 160. The box starts two pixels past that and runs to the
    // screen's edge, 162 + 288 = 450.
    const RectInt past{162, 400, 288, 200};
    EXPECT_GT(Count(*Frame(), past, Lit), 50) << "overflow draws past the edge";

    label.SetOverflowMode(TextOverflowModes::Masking);
    auto frame = Frame();
    EXPECT_EQ(Count(*frame, past, Lit), 0);
    EXPECT_GT(Count(*frame, {100, 500, 60, 50}, Lit), 50);

    label.SetOverflowMode(TextOverflowModes::Truncate);
    // At font size 40 a line doesn't fit into 20 pixels, so truncating leaves no line at all, not
    // a cut one.
    label.GetRectTransform().SetSizeDelta({60, 20}); // lower than one line
    EXPECT_EQ(Count(*Frame(), {0, 300, 450, 400}, Lit), 0);
}

TEST_F(CanvasDrawTest, ScreenCaptureWritesTheLastFrame)
{
    Fill(Place("Box", Root(), 0, 0, 10, 10), {0, 0, 1, 1});
    EXPECT_THROW(ScreenCapture::CaptureScreenshotAsTexture(), Platform::InvalidOperationException);
    auto frame = Frame();
    Support::TempFolder folder;
    const std::string path = (folder.Path() / "shot.png").string();
    ScreenCapture::CaptureScreenshot(path);

    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The size given here doesn't matter: loading the image replaces it with the file's own, as
    // the next checks show. PNG loses nothing, so the pixels must be equal, not near.
    Texture2D shot(1, 1);
    shot.LoadImage(bytes);
    EXPECT_EQ(shot.Width(), 450);
    EXPECT_EQ(shot.Height(), 974);
    EXPECT_EQ(shot.GetPixels32(), frame->GetPixels32());
    EXPECT_TRUE(Near(shot.GetPixel(5, 5), Blue));
    EXPECT_THROW(ScreenCapture::CaptureScreenshot((folder.Path() / "missing" / "shot.png").string()),
                 Platform::IOException);
}

} // namespace
