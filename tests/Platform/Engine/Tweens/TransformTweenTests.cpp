/*
 * Checks tweens of engine transforms, colours and vectors while the whole engine loop advances
 * them. The tests create objects through Make, start tweens, step frames and compare positions,
 * scales or rotated axes within a tolerance. Several follow how a tween ends: by a kill, by the
 * destruction of its target or of its curve's owner, by a clear, or together with the engine.
 * CountingHandler shows whether such an end wrote to the log, and EndRecorder keeps what a
 * property tween's listener was told, in order.
 */
#include "Platform/Core/Logger.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Tweens/PropertyTweens.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/ScopedSetting.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;
using namespace Platform::Engine;

namespace
{

// Compares component by component with non-fatal checks, so one failure reports every component
// that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Counts formatted lines and logged exceptions in one number, so a count of 0 means that neither
// kind was logged.
class CountingHandler final : public ILogHandler
{
public:
    void LogFormat(LogType, const ILogContext*, std::string_view, std::span<const std::string>) override
    {
        ++lines;
    }
    void LogException(const std::exception_ptr&, const ILogContext*) override { ++lines; }
    int lines = 0;
};

class TransformTweenTest : public Support::EngineLoopTest
{
protected:
    // Returns the transform of a new game object by reference; the object itself is not handed to
    // the caller.
    Transform& Make(const char* name, Transform* parent = nullptr)
    {
        return GameObject::Create(name, parent).GetTransform();
    }
};

} // namespace

TEST_F(TransformTweenTest, TheEngineLoopMovesAndScalesTransformsInGameTime)
{
    Transform& parent = Make("parent");
    parent.SetLocalPosition({10, 0, 0});
    Transform& child = Make("child", &parent);
    auto move = TransformTweens::Move(child, {20, 4, 0}, 1.0f).SetEase(Ease::Linear);
    // The one-second delay keeps the parent still until the child's world-space move is over.
    // Otherwise the two would act on the child's world position at the same time.
    TransformTweens::LocalMove(parent, {10, 0, 8}, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f);
    TransformTweens::Scale(child, {2, 2, 2}, 0.5f).SetEase(Ease::Linear);

    Frames(5, 100);
    ExpectNear(child.Position(), {15, 2, 0});
    ExpectNear(child.LocalScale(), {2, 2, 2});
    // At time scale 0 frames still run but game time stands still, so these five frames add
    // nothing. The move needs five more at scale 1 to reach its full second.
    loop.Engine().Driver().SetTimeScale(0.0);
    Frames(5, 100);
    ExpectNear(child.Position(), {15, 2, 0});
    loop.Engine().Driver().SetTimeScale(1.0);
    Frames(4, 100);
    EXPECT_TRUE(move.IsActive());
    Step(100);
    ExpectNear(child.Position(), {20, 4, 0});
    EXPECT_FALSE(move.IsActive());

    // The child ended at local (10, 4, 0), so with the parent at (10, 0, 8) it stands at (20, 4,
    // 8) in the world.
    Frames(10, 100); // the parent's delayed local move carries the child along
    ExpectNear(parent.LocalPosition(), {10, 0, 8});
    ExpectNear(child.Position(), {20, 4, 8});
}

TEST_F(TransformTweenTest, RotationsTurnTheFastWayOrAboutTheObjectsOwnAxes)
{
    Transform& dial = Make("dial");
    dial.SetLocalEulerAngles({0, 0, 350});
    TransformTweens::LocalRotate(dial, {0, 0, 30}, 1.0f).SetEase(Ease::Linear);
    Frames(5, 100); // 350 to 30 across 0: half-way at 10, not at 190
    // Compares a turned vector and not the angles, since 10 and 370 degrees are the same rotation.
    ExpectNear(dial.LocalRotation() * Vector3{1, 0, 0}, Quaternion::Euler(0, 0, 10) * Vector3{1, 0, 0});

    Transform& circle = Make("circle");
    circle.SetLocalEulerAngles({90, 0, 0}); // its own z axis now points along the world's -y
    auto spin = TransformTweens::LocalRotate(circle, {0, 0, 360}, 10.0f, RotateMode::LocalAxisAdd)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Incremental);
    // 360 degrees in 10 s is 36 degrees a second, so 2.5 s give 90.
    Frames(25, 100); // a quarter turn about its own z: its x axis swings onto the world's z
    ExpectNear(circle.LocalRotation() * Vector3{1, 0, 0}, {0, 0, 1});
    // These ten seconds cross the end of the first loop, so a jump or a pause at the seam would
    // show in the angle.
    Frames(100, 100); // one more whole turn at the same speed
    ExpectNear(circle.LocalRotation() * Vector3{1, 0, 0}, {0, 0, 1});
    // The object's z axis still points along -y, so the spin has not tilted its own axis.
    ExpectNear(circle.LocalRotation() * Vector3{0, 0, 1}, {0, -1, 0});
    EXPECT_EQ(Tweens::Kill(&circle), 1); // shortcuts take their transform as target
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TransformTweenTest, ADestroyedTransformEndsItsTweenQuietly)
{
    auto log = std::make_shared<CountingHandler>();
    Support::ScopedLogHandler logged(log);
    Transform& target = Make("target");
    int killed = 0;
    auto move = TransformTweens::Move(target, {1, 1, 1}, 1.0f).OnKill([&] { ++killed; });
    Frames(2, 100);
    // The tween is 0.2 s into its one second here. The next step has to notice the loss, run
    // OnKill once and log nothing; from here on the test reads the handle and its counters and
    // leaves the reference alone.
    Object::DestroyImmediate(target.GetGameObject());
    Step(100);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(log->lines, 0);
}

TEST_F(TransformTweenTest, ColoursAndVectorsOfTheEngineBlend)
{
    Color colour = Color::White();
    Vector3 point{0, 0, 0};
    Tweens::To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0.5f, 1, 1}, 1.0f)
        .SetEase(Ease::Linear);
    // Both tweens write the same colour. The first writes all four channels on each frame and
    // takes alpha from 1 to 1, then this one changes alpha alone. Made in the other order, the
    // alpha of 1 would win.
    Tweens::ToAlpha([&] { return colour; }, [&](Color c) { colour = c; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To<Vector3>([&] { return point; }, [&](Vector3 p) { point = p; }, Vector3{1, 2, 3}, 1.0f)
        .SetRelative()
        .SetLoops(2, LoopType::Incremental)
        .SetEase(Ease::Linear);
    Frames(5, 100);
    EXPECT_NEAR(colour.r, 0.5f, 1e-6f);
    EXPECT_NEAR(colour.g, 0.75f, 1e-6f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-6f); // the alpha tween, made last, has the last word on alpha
    // At 2 s the relative step of (1, 2, 3) has been added twice, once for each incremental loop.
    Frames(15, 100);
    EXPECT_EQ(colour, (Color{0, 0.5f, 1, 0}));
    ExpectNear(point, {2, 4, 6});
}

// A plain test without the fixture, because the engine has to end inside the body for its effects
// to be checked. The list is declared outside the inner scope so that the kill callback can still
// write to it while the loop is being destroyed. The callback's own Ref tells whether the
// transform was alive at that moment.
TEST(EngineTweenTest, EndingTheEngineEndsItsTweensWhileTheirObjectsStillStand)
{
    std::vector<std::string> seen;
    {
        Support::EngineLoop loop;
        Transform& target = GameObject::Create("target").GetTransform();
        Ref<Transform> watch(target);
        TransformTweens::Move(target, {5, 0, 0}, 1.0f)
            .OnKill([&seen, watch] { seen.push_back(watch ? "alive" : "gone"); });
        loop.Frames(3, 100);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"alive"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

namespace
{

// Hears the ends of property tweens: "slot:alive" or "slot:destroyed".
class EndRecorder final : public TweenEndListener
{
public:
    // The slot is the number passed to OnEnd, which lets one listener tell several tweens apart.
    void TweenEnded(std::size_t slot, bool targetAlive) noexcept override
    {
        ends.push_back(std::to_string(slot) + (targetAlive ? ":alive" : ":destroyed"));
    }
    std::vector<std::string> ends;
};

// PositionOf and MoveTo receive the transform as an argument, so a property tween needs no
// capturing lambda to reach its target.
Vector3 PositionOf(Transform& t)
{
    return t.LocalPosition();
}
void MoveTo(Transform& t, Vector3 p)
{
    t.SetLocalPosition(p);
}

} // namespace

TEST_F(TransformTweenTest, APropertyTweenPlaysAsTheLibrarysTweenAndTellsItsEndToItsListener)
{
    // The same curve, given by reference to one and copied into the other, on two transforms.
    const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
    Transform& owner = Make("curve owner");
    Transform& a = Make("a");
    Transform& b = Make("b");
    // Has to outlive the tweens that report to it. The last of them ends at the Clear below,
    // before this local goes away.
    EndRecorder recorder;
    auto property = TweenProperty<Transform, Vector3>(a, PositionOf, MoveTo, Vector3{10, 20, 0}, 1.0f)
                        .SetEaseCurve(curve, Ref<Object>(owner))
                        .SetDelay(0.2f)
                        .OnEnd(recorder, 7);
    Tweens::To<Vector3>([&] { return b.LocalPosition(); }, [&](Vector3 p) { b.SetLocalPosition(p); },
                        Vector3{10, 20, 0}, 1.0f)
        .SetEase(curve)
        .SetDelay(0.2f);
    // 1.4 s covers the delay of 0.2 s, the motion of 1 s and two frames after the end. Comparing
    // on each frame checks the shape of the motion, where the end position alone would not.
    for (int i = 0; i < 14; ++i)
    {
        Step(100);
        ExpectNear(a.LocalPosition(), b.LocalPosition());
    }
    ExpectNear(a.LocalPosition(), {10, 20, 0});
    EXPECT_FALSE(property.IsActive());
    EXPECT_EQ(recorder.ends, (std::vector<std::string>{"7:alive"}));

    // Ended by its target's kill, by its target's destruction, by its curve owner's destruction
    // (quietly: no log line), by a clear; each end told once.
    auto log = std::make_shared<CountingHandler>();
    Support::ScopedLogHandler logged(log);
    Transform& gone = Make("gone");
    Transform& curveGone = Make("curve gone");
    TweenProperty<Transform, Vector3>(a, PositionOf, MoveTo, Vector3{0, 0, 0}, 1.0f).OnEnd(recorder, 1);
    TweenProperty<Transform, Vector3>(gone, PositionOf, MoveTo, Vector3{1, 1, 1}, 1.0f).OnEnd(recorder, 2);
    TweenProperty<Transform, Vector3>(b, PositionOf, MoveTo, Vector3{1, 1, 1}, 1.0f)
        .SetEaseCurve(curve, Ref<Object>(curveGone))
        .OnEnd(recorder, 3);
    TweenProperty<Transform, Vector3>(owner, PositionOf, MoveTo, Vector3{1, 1, 1}, 1.0f).OnEnd(recorder, 4);
    Frames(2, 100);
    // Counts 1 although the test has tweened this transform before: the first tween has already
    // ended.
    EXPECT_EQ(Tweens::Kill(&a), 1);
    Object::DestroyImmediate(gone.GetGameObject());
    Object::DestroyImmediate(curveGone.GetGameObject());
    // Slot 3 reports its target as alive, since it lost its curve's owner and its own transform
    // still stands.
    Step(100);
    Tweens::Clear();
    // Two further frames would reveal an end that is told twice.
    Frames(2, 100);
    EXPECT_EQ(recorder.ends,
              (std::vector<std::string>{"7:alive", "1:alive", "2:destroyed", "3:alive", "4:alive"}));
    EXPECT_EQ(log->lines, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
