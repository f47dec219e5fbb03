#include "Platform/Engine/Texture2D.h"
#include "UITestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace UITests
{
namespace
{

using LayoutTest = UITest;

LayoutElement& Preferred(RectTransform& rect, float height, float flexibleHeight = -1.0f)
{
    auto& element = Add<LayoutElement>(rect);
    element.SetPreferredHeight(height);
    element.SetFlexibleHeight(flexibleHeight);
    return element;
}

// The edges of a child in its parent's rectangle, measured from the parent's top-left corner
// (x right, y down): what a layout is specified in.
Rect FromTopLeft(const RectTransform& child)
{
    const auto* parent = dynamic_cast<const RectTransform*>(child.Parent());
    const Rect parentRect = parent->Rect();
    const Rect rect = child.Rect();
    const float left = child.LocalPosition().x + rect.x - parentRect.x;
    const float top = parentRect.YMax() - (child.LocalPosition().y + rect.YMax());
    return {left, top, rect.width, rect.height};
}

TEST_F(LayoutTest, VerticalLayoutPlacesChildrenByPaddingSpacingAndPreferredHeights)
{
    RectTransform& group = MakeRect("group", Root(), {400.0f, 1000.0f});
    auto& layout = Add<VerticalLayoutGroup>(group);
    layout.SetPadding({10, 20, 30, 40});
    layout.SetSpacing(5.0f);
    layout.SetChildForceExpandHeight(false);

    RectTransform& a = MakeRect("a", group);
    Preferred(a, 100.0f);
    RectTransform& hidden = MakeRect("hidden", group);
    Preferred(hidden, 500.0f);
    hidden.GetGameObject().SetActive(false);
    RectTransform& b = MakeRect("b", group);
    Preferred(b, 50.0f).SetMinHeight(20.0f);
    RectTransform& ignored = MakeRect("ignored", group, {33.0f, 44.0f});
    Preferred(ignored, 70.0f).SetIgnoreLayout(true);
    RectTransform& c = MakeRect("c", group);
    Preferred(c, 80.0f, 1.0f); // takes the space left over

    Step(); // the frame's layout pass

    // Widths fill the inside of the padding; heights stack from the top with the spacing.
    ExpectRect(FromTopLeft(a), {10.0f, 30.0f, 370.0f, 100.0f});
    ExpectRect(FromTopLeft(b), {10.0f, 135.0f, 370.0f, 50.0f});
    ExpectRect(FromTopLeft(c), {10.0f, 190.0f, 370.0f, 1000.0f - 190.0f - 40.0f});
    // What is not laid out keeps its own rectangle.
    EXPECT_FLOAT_EQ(ignored.Rect().width, 33.0f);
    EXPECT_FLOAT_EQ(hidden.Rect().height, 100.0f);
    // The group asks for its children's heights with the padding and spacing.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(group),
                    30.0f + 100.0f + 5.0f + 50.0f + 5.0f + 80.0f + 40.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinHeight(group), 30.0f + 0.0f + 5.0f + 20.0f + 5.0f + 0.0f + 40.0f);
}

TEST_F(LayoutTest, ChangesAreLaidOutByTheNextLayoutPassAndFittersFollowTheirContent)
{
    RectTransform& group = MakeRect("group", Root(), {400.0f, 10.0f});
    group.SetPivot({0.5f, 1.0f});
    Add<VerticalLayoutGroup>(group).SetChildForceExpandHeight(false);
    Add<ContentSizeFitter>(group).SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform& a = MakeRect("a", group);
    Preferred(a, 100.0f);
    RectTransform& b = MakeRect("b", group);
    auto& bElement = Preferred(b, 50.0f);
    Step();
    EXPECT_FLOAT_EQ(group.Rect().height, 150.0f);

    // A change waits for the layout pass of the frame...
    bElement.SetPreferredHeight(70.0f);
    EXPECT_FLOAT_EQ(group.Rect().height, 150.0f);
    Step();
    EXPECT_FLOAT_EQ(group.Rect().height, 170.0f);
    EXPECT_FLOAT_EQ(b.Rect().height, 70.0f);

    // ...so does a child that comes or goes; an immediate rebuild lays out at once.
    RectTransform& c = MakeRect("c", group);
    Preferred(c, 30.0f);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(group.Rect().height, 200.0f);
    a.GetGameObject().SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(group.Rect().height, 100.0f);
    ExpectRect(FromTopLeft(b), {0.0f, 0.0f, 400.0f, 70.0f});
    EXPECT_FALSE(LayoutRebuilder::HasMarked());
}

TEST_F(LayoutTest, HorizontalLayoutAlignsChildrenItDoesNotSize)
{
    RectTransform& group = MakeRect("group", Root(), {500.0f, 200.0f});
    auto& layout = Add<HorizontalLayoutGroup>(group);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    layout.SetSpacing(10.0f);
    RectTransform& a = MakeRect("a", group, {100.0f, 50.0f});
    RectTransform& b = MakeRect("b", group, {60.0f, 80.0f});
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    // 170 units of children centred in 500, each centred in the height.
    ExpectRect(FromTopLeft(a), {165.0f, 75.0f, 100.0f, 50.0f});
    ExpectRect(FromTopLeft(b), {275.0f, 60.0f, 60.0f, 80.0f});

    layout.SetReverseArrangement(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectRect(FromTopLeft(b), {165.0f, 60.0f, 60.0f, 80.0f});
}

TEST_F(LayoutTest, GridFillsCellsFromTheStartCorner)
{
    RectTransform& group = MakeRect("grid", Root(), {400.0f, 300.0f});
    auto& grid = Add<GridLayoutGroup>(group);
    grid.SetCellSize({100.0f, 50.0f});
    grid.SetSpacing({10.0f, 5.0f});
    grid.SetPadding({7, 0, 3, 0});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&MakeRect("cell" + std::to_string(i), group, {1.0f, 1.0f}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    for (int i = 0; i < 5; ++i)
        ExpectRect(FromTopLeft(*cells[i]), {7.0f + 110.0f * (i % 3), 3.0f + 55.0f * (i / 3), 100.0f, 50.0f});
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(group), 3.0f + 2 * 55.0f - 5.0f);

    // From the lower-right corner, the first cell is the last of the bottom row.
    grid.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectRect(FromTopLeft(*cells[0]), {7.0f + 220.0f, 3.0f + 55.0f, 100.0f, 50.0f});
    ExpectRect(FromTopLeft(*cells[4]), {7.0f + 110.0f, 3.0f, 100.0f, 50.0f});
}

TEST_F(LayoutTest, AspectRatioFitterFitsEnvelopsAndFollowsASide)
{
    RectTransform& parent = MakeRect("parent", Root(), {1000.0f, 500.0f});
    RectTransform& child = MakeRect("child", parent, {300.0f, 10.0f});
    auto& fitter = Add<AspectRatioFitter>(child);
    fitter.SetAspectRatio(1.5f);

    fitter.SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    ExpectRect(child.Rect(), {-150.0f, -100.0f, 300.0f, 200.0f});
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    ExpectRect(child.Rect(), {-375.0f, -250.0f, 750.0f, 500.0f});
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    ExpectRect(child.Rect(), {-500.0f, -333.333f, 1000.0f, 666.667f});
    // It follows its parent's changes.
    parent.SetSizeDelta({1500.0f, 500.0f});
    ExpectRect(child.Rect(), {-750.0f, -500.0f, 1500.0f, 1000.0f});
}

// A group that tilts its children once the engine has laid them out, the first one excepted.
class TiltedLayoutGroup final : public VerticalLayoutGroup
{
protected:
    void OnChildrenLaidOut() override
    {
        bool first = true;
        for (RectTransform* child : RectChildren())
        {
            child->SetLocalEulerAngles({0.0f, 0.0f, first ? 0.0f : 15.0f});
            first = false;
        }
    }
};

TEST_F(LayoutTest, DerivedGroupsAdjustTheirChildrenAfterTheLayout)
{
    RectTransform& group = MakeRect("group", Root(), {400.0f, 400.0f});
    Add<TiltedLayoutGroup>(group);
    RectTransform& header = MakeRect("header", group);
    RectTransform& row = MakeRect("row", group);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    EXPECT_NEAR(header.LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(row.LocalEulerAngles().z, 15.0f, 1e-3f);
    ExpectRect(FromTopLeft(row), {0.0f, 200.0f, 400.0f, 200.0f});
}

TEST_F(LayoutTest, ImagesHaveTheirSpritesNativeSize)
{
    auto texture = std::make_shared<Texture2D>(128, 64);
    RectTransform& rect = MakeRect("icon", Root());
    rect.SetAnchorMin({0.0f, 0.0f});
    auto& image = Add<Image>(rect);
    image.SetNativeSize(); // without a sprite: nothing
    ExpectNear(rect.SizeDelta(), {100.0f, 100.0f});

    image.SetSprite(Sprite::Create(texture, {0.0f, 0.0f, 64.0f, 32.0f}, {0.5f, 0.5f}));
    image.SetNativeSize();
    ExpectNear(rect.SizeDelta(), {64.0f, 32.0f});
    ExpectNear(rect.AnchorMax(), rect.AnchorMin());
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 64.0f);

    // At 200 pixels per unit a sprite is half as large; sliced, it asks for its borders only.
    image.SetSprite(Sprite::Create(texture, {0.0f, 0.0f, 64.0f, 32.0f}, {0.5f, 0.5f}, 200.0f, {4, 6, 8, 10}));
    image.SetNativeSize();
    ExpectNear(rect.SizeDelta(), {32.0f, 16.0f});
    image.SetType(Image::Type::Sliced);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 6.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rect), 8.0f);

    auto& raw = Add<RawImage>(MakeRect("picture", Root()));
    raw.SetTexture(texture);
    raw.SetUvRect({0.0f, 0.0f, 0.5f, 1.0f});
    raw.SetNativeSize();
    ExpectNear(raw.GetRectTransform().SizeDelta(), {64.0f, 64.0f});
}

} // namespace
} // namespace UITests
