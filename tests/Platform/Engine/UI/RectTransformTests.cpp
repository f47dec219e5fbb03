#include "UITestSupport.h"

#include <gtest/gtest.h>

namespace UITests
{
namespace
{

using RectTransformTest = UITest;

struct ScreenCase
{
    int width;
    int height;
    float scale;
    Vector2 canvasSize;
};

class CanvasScalingTest : public UITest, public testing::WithParamInterface<ScreenCase>
{
};

// The reference width spans the screen; the height follows the screen's shape.
TEST_P(CanvasScalingTest, ReferenceWidthSpansTheScreen)
{
    const ScreenCase& screen = GetParam();
    Screen::SetResolution(screen.width, screen.height);
    Step(); // the layout pass takes the new size

    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), screen.scale);
    ExpectNear(canvas->ScreenSizeInCanvasUnits(), screen.canvasSize, 0.01f);
    ExpectRect(Root().Rect(),
               {-screen.canvasSize.x / 2, -screen.canvasSize.y / 2, screen.canvasSize.x, screen.canvasSize.y},
               0.01f);
    // World space is the screen's pixels.
    const auto corners = Root().GetWorldCorners();
    ExpectNear(corners[0], {0.0f, 0.0f, 0.0f}, 0.01f);
    ExpectNear(corners[2], {static_cast<float>(screen.width), static_cast<float>(screen.height), 0.0f},
               0.01f);

    // A child stretched over the canvas covers the screen; one of 1125 units is the screen wide.
    RectTransform& full = MakeRect("full", Root(), {0.0f, 0.0f});
    full.SetAnchorMin({0.0f, 0.0f});
    full.SetAnchorMax({1.0f, 1.0f});
    ExpectNear(full.GetWorldCorners()[2], corners[2], 0.01f);
    RectTransform& wide = MakeRect("wide", Root(), {1125.0f, 100.0f});
    const auto wideCorners = wide.GetWorldCorners();
    EXPECT_NEAR(wideCorners[2].x - wideCorners[0].x, static_cast<float>(screen.width), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalingTest,
                         testing::Values(ScreenCase{450, 974, 0.4f, {1125.0f, 2435.0f}},
                                         ScreenCase{1080, 1920, 0.96f, {1125.0f, 2000.0f}}));

TEST_F(RectTransformTest, AnchorsOffsetsAndSizesGiveTheRect)
{
    RectTransform& parent = MakeRect("parent", Root(), {400.0f, 300.0f});
    parent.SetPivot({0.0f, 1.0f});

    // Stretched with insets: 10 from the left, 20 from the bottom, 30 from the right, 40 from the top.
    RectTransform& stretched = MakeRect("stretched", parent);
    stretched.SetAnchorMin({0.0f, 0.0f});
    stretched.SetAnchorMax({1.0f, 1.0f});
    stretched.SetOffsetMin({10.0f, 20.0f});
    stretched.SetOffsetMax({-30.0f, -40.0f});
    ExpectNear(stretched.SizeDelta(), {-40.0f, -60.0f});
    ExpectRect(stretched.Rect(), {-180.0f, -120.0f, 360.0f, 240.0f});
    // Its local position is the pivot's place in the parent (whose own pivot is its top-left).
    ExpectNear(stretched.LocalPosition(), {10.0f + 180.0f, -300.0f + 20.0f + 120.0f, 0.0f});

    // Hung from the top-right corner.
    RectTransform& corner = MakeRect("corner", parent, {50.0f, 20.0f});
    corner.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5.0f, 20.0f);
    corner.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 15.0f, 50.0f);
    ExpectNear(corner.AnchorMin(), {1.0f, 1.0f});
    ExpectNear(corner.AnchoredPosition(), {-15.0f - 25.0f, -5.0f - 10.0f});
    ExpectNear(corner.LocalPosition(), {400.0f - 40.0f, -15.0f, 0.0f});

    // The parent grows: the stretched child grows with it, the corner keeps its anchored place.
    parent.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600.0f);
    EXPECT_FLOAT_EQ(stretched.Rect().width, 560.0f);
    ExpectNear(corner.AnchoredPosition(), {-40.0f, -15.0f});
    ExpectNear(corner.LocalPosition(), {600.0f - 40.0f, -15.0f, 0.0f});

    // A size set with current anchors keeps them: the size delta takes the difference.
    stretched.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100.0f);
    EXPECT_FLOAT_EQ(stretched.SizeDelta().y, 100.0f - 300.0f);
    EXPECT_FLOAT_EQ(stretched.Rect().height, 100.0f);
}

// Records the rectangle changes an object's UI behaviours hear of.
class DimensionsProbe final : public UIBehaviour
{
public:
    int changes = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(RectTransformTest, DimensionChangesReachTheObjectAndTheChildrenThatFollow)
{
    RectTransform& parent = MakeRect("parent", Root(), {400.0f, 300.0f});
    RectTransform& stretched = MakeRect("stretched", parent);
    stretched.SetAnchorMin({0.0f, 0.0f});
    stretched.SetAnchorMax({1.0f, 1.0f});
    RectTransform& fixed = MakeRect("fixed", parent);
    auto& parentProbe = Add<DimensionsProbe>(parent);
    auto& stretchedProbe = Add<DimensionsProbe>(stretched);
    auto& fixedProbe = Add<DimensionsProbe>(fixed);

    parent.SetSizeDelta({500.0f, 300.0f});
    EXPECT_EQ(parentProbe.changes, 1);
    EXPECT_EQ(stretchedProbe.changes, 1);
    EXPECT_EQ(fixedProbe.changes, 0);

    parent.SetAnchoredPosition({10.0f, 0.0f}); // a move is no change of dimensions
    parent.SetSizeDelta({500.0f, 300.0f});     // nor is the same size again
    EXPECT_EQ(parentProbe.changes, 1);
    EXPECT_EQ(stretchedProbe.changes, 1);
}

TEST_F(RectTransformTest, WorldCornersAndScreenConversionsRoundTrip)
{
    RectTransform& panel = MakeRect("panel", Root(), {600.0f, 400.0f}, {100.0f, -200.0f});
    panel.SetLocalScale({1.5f, 1.5f, 1.0f});
    RectTransform& item = MakeRect("item", panel, {200.0f, 100.0f}, {50.0f, 25.0f});
    item.SetPivot({0.0f, 0.0f});
    item.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});

    // Corners agree with the transform's own point conversion.
    const auto local = item.GetLocalCorners();
    const auto world = item.GetWorldCorners();
    for (int i = 0; i < 4; ++i)
        ExpectNear(world[i], item.TransformPoint(local[i]));
    ExpectNear(local[2], {200.0f, 100.0f, 0.0f});

    // The matrices are inverse to each other and match the point conversions.
    const Matrix4x4 toWorld = item.LocalToWorldMatrix();
    const Matrix4x4 toLocal = item.WorldToLocalMatrix();
    const Vector3 point{37.0f, 81.0f, 0.0f};
    ExpectNear(toLocal.MultiplyPoint3x4(toWorld.MultiplyPoint3x4(point)), point);
    ExpectNear(toWorld.MultiplyPoint3x4(point), item.TransformPoint(point));
    ExpectNear(toLocal.MultiplyPoint3x4(world[1]), local[1]);

    // Screen → local → world → screen.
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(item.TransformPoint(point));
    const auto back = RectTransformUtility::ScreenPointToLocalPointInRectangle(item, screen);
    ASSERT_TRUE(back.has_value());
    ExpectNear(*back, {point.x, point.y});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(item, screen));
    const Vector2 outside =
        RectTransformUtility::WorldToScreenPoint(item.TransformPoint({-5.0f, 50.0f, 0.0f}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(item, outside));

    // A rectangle turned edge-on to the screen has no local point for a screen point.
    item.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(item, screen).has_value());
}

TEST_F(RectTransformTest, PlacementAcrossParentsAndDirectPositions)
{
    RectTransform& left = MakeRect("left", Root(), {400.0f, 400.0f}, {-300.0f, 0.0f});
    RectTransform& right = MakeRect("right", Root(), {200.0f, 200.0f}, {300.0f, 0.0f});
    right.SetPivot({0.0f, 0.0f});

    // Made under a parent whose pivot is its corner: placed by its anchored position at once.
    RectTransform& child = MakeRect("child", right, {50.0f, 50.0f}, {10.0f, 20.0f});
    ExpectNear(child.LocalPosition(), {100.0f + 10.0f, 100.0f + 20.0f, 0.0f});

    // Moved without keeping the world placement (as templates are placed): the anchored
    // position stays, the local position follows the new parent.
    child.SetParent(&left, false);
    ExpectNear(child.AnchoredPosition(), {10.0f, 20.0f});
    ExpectNear(child.LocalPosition(), {10.0f, 20.0f, 0.0f});

    // Moved keeping the world placement: the anchored position is read anew.
    const Vector3 worldBefore = child.Position();
    child.SetParent(&right, true);
    ExpectNear(child.Position(), worldBefore);
    ExpectNear(child.AnchoredPosition(),
               {child.LocalPosition().x - 100.0f, child.LocalPosition().y - 100.0f});

    // A local or world position set through the transform sets the anchored position.
    child.SetLocalPosition({100.0f, 100.0f, 5.0f});
    ExpectNear(child.AnchoredPosition(), {0.0f, 0.0f});
    child.SetAnchoredPosition({1.0f, 2.0f});
    ExpectNear(child.LocalPosition(), {101.0f, 102.0f, 5.0f});
}

} // namespace
} // namespace UITests
