#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/Ease.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "TweenTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform::Engine;
using namespace TweenTests;

namespace
{

struct EaseCase
{
    Ease ease;
    float quarter; // the eased share at 0.25
    float half;    // at 0.5
};

// Reference values of the usual formulas; a swapped family or a wrong exponent moves them.
const EaseCase EaseCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 0.0761205f, 0.2928932f},
    {Ease::OutSine, 0.3826834f, 0.7071068f},
    {Ease::InOutSine, 0.1464466f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.00390625f, 0.0625f},
    {Ease::OutQuart, 0.6835938f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.0009766f, 0.03125f},
    {Ease::OutQuint, 0.7626953f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InExpo, 0.0055243f, 0.03125f},
    {Ease::OutExpo, 0.8232233f, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, 0.0317542f, 0.1339746f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, 0.0669873f, 0.5f},
    {Ease::InElastic, -0.0055243f, -0.015625f},
    {Ease::OutElastic, 0.9116117f, 1.015625f},
    {Ease::InOutElastic, 0.0119694f, 0.5f},
    {Ease::InBack, -0.0641366f, -0.0876975f},
    {Ease::OutBack, 0.8174097f, 1.0876975f},
    {Ease::InOutBack, -0.0996818f, 0.5f},
    {Ease::InBounce, 0.0273438f, 0.234375f},
    {Ease::OutBounce, 0.4726563f, 0.765625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f},
};

} // namespace

TEST(EaseTest, EveryEaseRunsFromZeroToOneThroughItsReferenceValues)
{
    for (const auto& row : EaseCases)
    {
        SCOPED_TRACE(static_cast<int>(row.ease));
        EXPECT_NEAR(EvaluateEase(row.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(row.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(row.ease, 0.25f), row.quarter, 1e-5f);
        EXPECT_NEAR(EvaluateEase(row.ease, 0.5f), row.half, 1e-5f);
    }
}

TEST(AnimationCurveTest, HermiteSegmentsHoldTheEndsOutsideTheKeys)
{
    AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3.0f), 1.0f);

    AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);

    // Keys out of order are sorted; the middle key's tangents shape both of its segments.
    AnimationCurve peak({{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 2.0f, -2.0f}});
    EXPECT_FLOAT_EQ(peak.Keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(peak.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(peak.Evaluate(0.25f), 0.375f); // 0.5 of the key's value less its arriving slope's pull
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

class CurveEaseTest : public TweenTest
{
};

TEST_F(CurveEaseTest, ACurveEaseIsReadOverItsOwnTimeRange)
{
    // A curve from 0 to 1 over two time units, as an ease of a one-second tween: half-way
    // through the tween it reads the curve at time 1.
    auto tween = Move(10.0f, 1.0f).SetEase(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
    Frames(5, 100);
    EXPECT_NEAR(value, 5.0f, 1e-5f);
    tween.SetEase(AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f, 0.0f}}));
    Frames(5, 100);
    EXPECT_NEAR(value, 5.0f, 1e-5f); // a curve need not end at 1: the tween ends where it says

    Tweens::To<float>(Get(), Set(), 20.0f, 1.0f);
    Frames(5, 100);
    EXPECT_NEAR(value, 5.0f + 15.0f * 0.75f, 1e-4f); // the default ease is OutQuad
}
