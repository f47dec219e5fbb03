/*
 * Checks single tweeners for the values they reach and the time they take, mainly where Run,
 * Inverse, Stop and reset differ in their starting point or delay. Targets are set up while the
 * view is inactive, and showing it lets the tweeners remember their start values. Later steps of a
 * test build on the state that earlier runs left, so their order matters. Checks placed between
 * starting a run and stepping the loop cover what happens inside the call, such as a snap to the
 * destination.
 */
#include "Support/ViewTestSupport.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"
#include "Views/Common/Tweeners/ColorTweener.h"
#include "Views/Common/Tweeners/LoopRotationTweener.h"
#include "Views/Common/Tweeners/MultiTransformTween.h"
#include "Views/Common/Tweeners/PositionTweener.h"
#include "Views/Common/Tweeners/RectPositionTweener.h"
#include "Views/Common/Tweeners/RotationTweener.h"
#include "Views/Common/Tweeners/TransformTweener.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <gtest/gtest.h>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Common::Tweeners;

class TweenerTest : public ViewTest
{
protected:
    RectTransform& view = Inactive(MakeRect("View", Root()));

    void Show() { view.GetGameObject().SetActive(true); }
};

TEST_F(TweenerTest, TintAndOverlayCompoundFromTheColourEachRunFindsAndInverseGoesBackToTheStart)
{
    auto& image = Add<Image>(view);
    auto& tint = Add<ColorTweener>(view);
    tint.target = Ref<Graphic>(image);
    tint.transitionType = ColorTweener::ColorTransition::Tint;
    tint.destinationColor = {0.5f, 0.5f, 0.5f, 1.0f};
    tint.tweenTime = 0.2f;
    Show();

    EXPECT_EQ(SecondsUntil(tint.Run()), 0.2);
    EXPECT_FLOAT_EQ(image.Color().r, 0.5f);
    EXPECT_EQ(SecondsUntil(tint.Run()), 0.2);
    EXPECT_FLOAT_EQ(image.Color().g, 0.25f);
    EXPECT_FLOAT_EQ(image.Color().a, 1.0f);

    // Overlay adds to the colour it finds, 0.25 after the two tints: red becomes 0.25 + 0.25 = 0.5
    // and blue 0.25 + 0.5 = 0.75.
    tint.transitionType = ColorTweener::ColorTransition::Overlay;
    tint.destinationColor = {0.25f, 0.0f, 0.5f, 0.0f};
    EXPECT_EQ(SecondsUntil(tint.Run()), 0.2);
    EXPECT_FLOAT_EQ(image.Color().r, 0.5f);
    EXPECT_FLOAT_EQ(image.Color().b, 0.75f);

    // Goes back over all three runs to the white from before the first one, not to the 0.25 grey
    // that the last run began with.
    EXPECT_EQ(SecondsUntil(tint.Inverse()), 0.2);
    EXPECT_EQ(image.Color(), Color::White());
}

TEST_F(TweenerTest, AFadeRunsFromTheCurrentOpacityAndResetsToTheTemplatesStartFade)
{
    auto& group = Add<CanvasGroup>(view);
    auto& fade = Add<CanvasFadeTweener>(view);
    fade.target = Ref<CanvasGroup>(group);
    fade.startFade = 0.0f;
    fade.destinationFade = 0.5f;
    fade.tweenTime = 1.0f;
    fade.delay = 0.5f;
    Show();
    auto run = fade.Run();
    // These 50 frames of 10 ms use up the 0.5 s delay, during which the opacity is left alone;
    // startFade is not applied either.
    loop.RunUntil([] { return false; }, 50, 10);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f) << "still in its delay";
    // Another 0.5 s is half of the 1 s fade: from 1 towards 0.5 that is 0.75, and 0.5 s remain.
    loop.RunUntil([] { return false; }, 50, 10);
    EXPECT_NEAR(group.Alpha(), 0.75f, 0.01f) << "half-way from 1, the opacity it found";
    EXPECT_NEAR(SecondsUntil(run), 0.5, 0.011);
    // Here startFade counts: the reset gives 0, although the run itself began at an opacity of 1.
    fade.ResetTween();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(SecondsUntil(fade.Inverse()), 1.0) << "the inverse has no delay";
}

TEST_F(TweenerTest, AGroupWithALoopRotationEndsOnlyAtStopAllWhichTurnsTheViewBack)
{
    // Set before the view is shown, so that the spin starts from 30 degrees and has that angle to
    // return to.
    view.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    auto& spin = Add<LoopRotationTweener>(view);
    spin.targetTransform = Ref<Transform>(view);
    spin.destinationRoatation = {0.0f, 0.0f, 120.0f};
    spin.tweenTime = 0.5f;
    auto& group = Add<TweenGroup>(view);
    group.OnValidate();
    Show();
    auto run = group.RunAllTask();
    // SecondsUntil gives -1 when the task has not ended within the frame limit, here 300. A group
    // with such a tweener has no end of its own, so a caller who awaits it depends on StopAll.
    EXPECT_EQ(SecondsUntil(run, 300), -1.0) << "an endless loop";
    EXPECT_TRUE(group.Running());
    group.StopAll();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FALSE(group.Running());
    EXPECT_NEAR(view.LocalEulerAngles().z, 30.0f, 1e-3f);
}

// The delay counts in both directions for the rotation, 0.3 + 0.5 = 0.8 s, but for the position
// tweener only on the way out, so its way back takes 0.5 s.
TEST_F(TweenerTest, RotationInverseWaitsItsDelayAndMovesSnapToTheDestinationFirst)
{
    RectTransform& turned = MakeRect("Turned", view);
    auto& rotation = Add<RotationTweener>(turned);
    rotation.target = Ref<Transform>(turned);
    rotation.destinationRotation = 90.0f;
    rotation.tweenTime = 0.5f;
    rotation.delay = 0.3f;

    RectTransform& moved = MakeRect("Moved", view, {10, 10}, {0, 0});
    // Taken before anything moves. It is the place that the TransformTweener, unlike the
    // PositionTweener, has to return to.
    const Vector3 origin = moved.Position();
    RectTransform& start = MakeRect("Start", view, {10, 10}, {-100, 0});
    RectTransform& end = MakeRect("End", view, {10, 10}, {100, 0});
    auto& position = Add<PositionTweener>(moved);
    position.targetTransform = Ref<Transform>(moved);
    position.initTransform = Ref<Transform>(start);
    position.destinationTransform = Ref<Transform>(end);
    position.tweenTime = 0.5f;
    position.delay = 0.3f;
    // Sits on the turned object but moves the other one, which it shares with the PositionTweener.
    // The two are therefore run one after the other.
    auto& transform = Add<TransformTweener>(turned);
    transform.targetTransform = Ref<Transform>(moved);
    transform.destinationTransform = Ref<Transform>(end);
    transform.tweenTime = 0.5f;
    Show();

    EXPECT_EQ(SecondsUntil(rotation.Run()), 0.8);
    EXPECT_NEAR(turned.LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(SecondsUntil(rotation.Inverse()), 0.8) << "the inverse waits the same delay";
    EXPECT_NEAR(turned.LocalEulerAngles().z, 0.0f, 1e-3f);

    // No frame has passed when the position is compared, so the jump to the destination is part of
    // the call. The way back then leads to initTransform, not to where the object stood.
    auto back = position.Inverse();
    ExpectNear(moved.Position(), end.Position());
    EXPECT_EQ(SecondsUntil(back), 0.5) << "no delay back";
    ExpectNear(moved.Position(), start.Position());

    // The object stands at Start when this begins, left there by the run above, yet it has to end
    // at the origin.
    auto inverse = transform.Inverse();
    ExpectNear(moved.Position(), end.Position());
    EXPECT_EQ(SecondsUntil(inverse), 0.5);
    ExpectNear(moved.Position(), origin); // back to where it stood at Init
}

// Stop does three things here: it puts the panel back, completes the task, and leaves the tween
// paused and still counted as active until the next Run replaces it.
TEST_F(TweenerTest, RectPositionStopRewindsThePausedMoveAndEndsItsTask)
{
    RectTransform& panel = MakeRect("Panel", view, {10, 10}, {0, 0});
    auto& move = Add<RectPositionTweener>(panel);
    move.target = Ref<RectTransform>(panel);
    move.finishPosition = {200.0f, 0.0f, 0.0f};
    move.tweenTime = 1.0f;
    Show();
    auto run = move.Run();
    // 0.5 s of the 1 s move to x = 200 gives about 100.
    loop.RunUntil([] { return false; }, 50, 10);
    EXPECT_NEAR(panel.LocalPosition().x, 100.0f, 1.0f);
    move.Stop();
    EXPECT_TRUE(run.IsCompletedSuccessfully()) << "nobody waits on the paused move";
    EXPECT_FLOAT_EQ(panel.LocalPosition().x, 0.0f) << "back where that move started";
    Frames(10);
    EXPECT_FLOAT_EQ(panel.LocalPosition().x, 0.0f) << "and left paused";
    // This count still includes the paused move. The next Run ends that one and then finishes its
    // own, so one fewer is left than before.
    const int active = Tweens::ActiveCount();
    EXPECT_EQ(SecondsUntil(move.Run()), 1.0);
    EXPECT_FLOAT_EQ(panel.LocalPosition().x, 200.0f);
    EXPECT_EQ(Tweens::ActiveCount(), active - 1) << "the paused move was ended when replaced";
}

// Both lists are walked from the end, and the destinations start over when used up: c3 goes to d1,
// c2 to d0, c1 to d1 and c0 to d0.
TEST_F(TweenerTest, MultiTransformMapsChildrenLastFirstAndStartsThemByInitDelayThenInterval)
{
    RectTransform& from = MakeRect("From", view);
    std::vector<RectTransform*> c;
    for (int i = 0; i < 4; ++i)
        c.push_back(&MakeRect("c" + std::to_string(i), from, {10, 10}, {0, 0}));
    RectTransform& to = MakeRect("To", view);
    RectTransform& d0 = MakeRect("d0", to, {10, 10}, {-300, 0});
    RectTransform& d1 = MakeRect("d1", to, {10, 10}, {300, 0});
    auto& multi = Add<MultiTransformTween>(view);
    multi.parent = Ref<Transform>(from);
    multi.destinationsParent = Ref<Transform>(to);
    multi.tweenTime = 0.5f;
    multi.interval = 0.3f;
    multi.initDelay = 0.1f;
    Show();

    auto run = multi.Run();
    // The four children share one position, so the first one's serves for all. Reading it after
    // Run() does no harm, as c0 has not started yet.
    const Vector3 origin = c[0]->Position();
    loop.RunUntil([] { return false; }, 20, 10); // 0.2 s
    EXPECT_GT(c[3]->Position().x, origin.x) << "c3 started at 0.1 s, towards d1";
    for (int i : {0, 1, 2})
        ExpectNear(c[i]->Position(), origin);
    // The other three are under way by now, which fits a start at 0.3 s. The interval is thus
    // counted from the start of the run and not added to initDelay, which would give 0.4 s.
    loop.RunUntil([] { return false; }, 15, 10); // 0.35 s
    EXPECT_LT(c[2]->Position().x, origin.x) << "c2 goes to d0";
    EXPECT_GT(c[1]->Position().x, origin.x) << "c1 goes to d1";
    EXPECT_LT(c[0]->Position().x, origin.x) << "c0 goes to d0";
    // The last moves start at 0.3 s and take 0.5 s, so the run ends at 0.8 s: 0.35 s are played
    // and 0.45 s remain.
    EXPECT_NEAR(SecondsUntil(run), 0.45, 0.011);
    ExpectNear(c[3]->Position(), d1.Position());
    ExpectNear(c[1]->Position(), d1.Position());
    ExpectNear(c[2]->Position(), d0.Position());
    ExpectNear(c[0]->Position(), d0.Position());

    // On the way back neither initDelay nor interval applies: the children move together and need
    // just the tween time.
    EXPECT_EQ(SecondsUntil(multi.Inverse()), 0.5);
    for (auto* child : c)
        ExpectNear(child->Position(), origin);
}

} // namespace
} // namespace ViewTests
