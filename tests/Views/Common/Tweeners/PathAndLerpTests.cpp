/*
 * Checks the curve arithmetic of paths and the progress arithmetic of lerps against values worked
 * out by hand. The path tests are pure calculations: a helper builds a path from points, and
 * positions and rotations are read at a given t. The lerp tests need a view, since a group passes
 * its progress on to objects that write to components, and a tweener moves that progress over
 * time. Progress stays in the group between runs, so each step of the tweener test starts from
 * where the previous one left it.
 */
#include "Support/ViewTestSupport.h"
#include "Views/Common/Tweeners/Lerps/CanvasFadeLerp.h"
#include "Views/Common/Tweeners/Lerps/DataPathPoint.h"
#include "Views/Common/Tweeners/Lerps/LerpGroup.h"
#include "Views/Common/Tweeners/Lerps/LerpTweener.h"
#include "Views/Common/Tweeners/Lerps/Path.h"

#include <gtest/gtest.h>
#include <limits>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Common::Tweeners;
using namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps;

// Points without a matching rotation get a zero one, so the position tests can leave out the last
// argument.
Path PathThrough(std::vector<Vector3> points, float smoothness, std::vector<Vector3> rotations = {})
{
    Path path;
    path.smoothness = smoothness;
    for (std::size_t i = 0; i < points.size(); ++i)
        path.Points().push_back(std::make_shared<DataPathPoint>(
            TransformData(points[i], i < rotations.size() ? rotations[i] : Vector3{})));
    return path;
}

// Three points give two quadratic pieces that meet at b when t is 0.5. At t = 0.25 the first piece
// is half-way: 0.25 * a + 0.5 * (0,1,0) + 0.25 * b = (0.25, 0.75, 0). With smoothness 0 the handle
// falls onto b, which gives 0.25 * a + 0.75 * b = (0.75, 0.75, 0): on the straight leg, but not at
// its middle.
TEST(PathTest, PositionsAlongTheCurve)
{
    const Vector3 a{0, 0, 0}, b{1, 1, 0}, c{2, 0, 0};
    const float inf = std::numeric_limits<float>::infinity();
    // The cases also fix what happens outside 0 to 1. Infinity is not treated like 1.5: it gives
    // b, the end of the first piece, and not the last point c.
    struct Case
    {
        const char* what;
        std::vector<Vector3> points;
        float smoothness;
        float t;
        Vector3 expected;
    } cases[] = {
        {"first quadratic piece with the middle's left handle (0,1,0)",
         {a, b, c},
         1.0f,
         0.25f,
         {0.25f, 0.75f, 0}},
        {"the middle point itself", {a, b, c}, 1.0f, 0.5f, b},
        {"last quadratic piece with the right handle (2,1,0)", {a, b, c}, 1.0f, 0.75f, {1.75f, 0.75f, 0}},
        {"smoothness 0: on the polyline, at the Bezier weights", {a, b, c}, 0.0f, 0.25f, {0.75f, 0.75f, 0}},
        {"smoothness 0, second leg", {a, b, c}, 0.0f, 0.75f, {1.25f, 0.75f, 0}},
        {"t above 1 gives the last point", {a, b, c}, 1.0f, 1.5f, c},
        {"positive infinity counts as the smallest integer: first piece, clamped", {a, b, c}, 1.0f, inf, b},
        {"two points past the end", {a, b}, 1.0f, 1.5f, b},
        {"two points before the start", {a, b}, 1.0f, -1.0f, a},
        {"one point answers that point", {b}, 1.0f, 0.7f, b},
        {"no point: the origin", {}, 1.0f, 0.5f, {}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        ExpectNear(PathThrough(test.points, test.smoothness).GetPosition(test.t), test.expected, 1e-5f);
    }
}

// Half-way between 0 and 90 degrees is 45. A lone point's rotation holds without blending, and a
// path with no points gives the identity instead of failing.
TEST(PathTest, RotationsBlendPointToPoint)
{
    const Path path = PathThrough({{0, 0, 0}, {1, 0, 0}}, 1.0f, {{0, 0, 0}, {0, 0, 90}});
    ExpectNear(path.GetRotation(1.0f).EulerAngles(), {0, 0, 90});
    ExpectNear(path.GetRotation(0.5f).EulerAngles(), {0, 0, 45});
    ExpectNear(PathThrough({{1, 2, 3}}, 1.0f, {{0, 0, 30}}).GetRotation(0.4f).EulerAngles(), {0, 0, 30});
    EXPECT_EQ(Path().GetRotation(0.5f), Quaternion::Identity());
}

class LerpTest : public ViewTest
{
protected:
    RectTransform& view = Inactive(MakeRect("View", Root()));
};

// The alpha is 0.2 + (0.6 - 0.2) * progress: 0.5 gives 0.4, while 1.7 is cut to 1 and gives 0.6.
// The view is not shown in this test, so setting the progress works on an inactive object too.
TEST_F(LerpTest, TheGroupKeepsItsProgressUnclampedAndTheObjectsClampIt)
{
    auto& group = Add<CanvasGroup>(view);
    auto& fade = Add<CanvasFadeLerp>(view);
    fade.startFade = 0.2f;
    fade.targetFade = 0.6f;
    fade.lerpObject = Ref<CanvasGroup>(group);
    auto& lerps = Add<LerpGroup>(view);
    lerps.lerpObjects = {Ref<BaseLerpObject>(fade)};
    lerps.SetProgress(1.7f);
    EXPECT_FLOAT_EQ(lerps.CurrentProgress(), 1.7f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.6f);
    lerps.SetProgress(0.5f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.4f);
}

// A run lasts fullLerpTime times the distance: from 0.5 to 1.0 that is 2.0 * 0.5 = 1 s. Even a
// distance of zero takes one frame of 10 ms to complete.
TEST_F(LerpTest, ATweenersTimeIsProportionalToTheDistanceLeft)
{
    auto& lerps = Add<LerpGroup>(view);
    auto& tweener = Add<LerpTweener>(view);
    tweener.lerpGroup = Ref<LerpGroup>(lerps);
    tweener.fullLerpTime = 2.0f;
    tweener.targetProgress = 1.0f;
    view.GetGameObject().SetActive(true);

    lerps.SetProgress(0.5f);
    EXPECT_EQ(SecondsUntil(tweener.Run()), 1.0);
    EXPECT_FLOAT_EQ(lerps.CurrentProgress(), 1.0f);
    EXPECT_EQ(SecondsUntil(tweener.Run()), 0.01) << "already there: a tween of zero duration";
    // The last run began at 1.0, where it already stood, so Inverse goes up from 0.9 and takes 0.1
    // * 2.0 = 0.2 s.
    lerps.SetProgress(0.9f);
    EXPECT_NEAR(SecondsUntil(tweener.Inverse()), 0.2, 0.011)
        << "back to the progress of the last run's start";
    EXPECT_FLOAT_EQ(lerps.CurrentProgress(), 1.0f);

    tweener.useCustomStart = true;
    tweener.customStart = 0.25f;
    // From this Init on, the way back leads to customStart and not to the last run's start: from
    // 1.0 to 0.25 takes 0.75 * 2.0 = 1.5 s.
    tweener.Init();
    EXPECT_NEAR(SecondsUntil(tweener.Inverse()), 1.5, 0.011);
    EXPECT_FLOAT_EQ(lerps.CurrentProgress(), 0.25f);
    tweener.ResetTween();
    EXPECT_FLOAT_EQ(lerps.CurrentProgress(), 0.25f);
}

} // namespace
} // namespace ViewTests
