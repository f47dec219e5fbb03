/*
 * Pins down the rules of running tweeners as a group: when a start is ignored, what a forced start
 * does to the run in progress, and how a failure reaches the caller. The same rules are checked
 * for the forms that return a task and for those that do not, where failures go to a handler
 * instead. Size and fade tweeners show the values reached, while recording tweeners show the order
 * of calls within groups and sequences. Groups fill their list in OnValidate, so a test adds the
 * tweeners first, or sets the list by hand.
 */
#include "Support/RecordingTweener.h"
#include "Support/Tasks/ScopedUnobservedFailureHandler.h"
#include "Support/ViewTestSupport.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"
#include "Views/Common/Tweeners/ColorTweener.h"
#include "Views/Common/Tweeners/CompositeTweenGroup.h"
#include "Views/Common/Tweeners/RectTweener.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/Common/Tweeners/TweenSequence.h"

#include <cmath>
#include <exception>
#include <gmock/gmock.h>
#include <memory>
#include <vector>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Common::Tweeners;
using testing::ElementsAre;

// The views are built inactive, as a template builds them, and shown once configured (the
// tweeners remember their start values when they wake).
class TweenGroupTest : public ViewTest
{
protected:
    RectTransform& view = Inactive(MakeRect("View", Root()));

    void Show() { view.GetGameObject().SetActive(true); }

    // A group on its own object with a size tweener of `seconds` from 100 to 200 wide.
    TweenGroup& SizeGroup(float seconds, RectTweener** tweener = nullptr)
    {
        RectTransform& rect = MakeRect("Sized", view);
        auto& size = Add<RectTweener>(rect);
        size.target = Ref<RectTransform>(rect);
        size.destinationSize = {200.0f, 100.0f};
        size.tweenTime = seconds;
        auto& group = Add<TweenGroup>(rect);
        // Collects the size tweener into the group, so it has to come after the Add above. Show()
        // follows last, once the tweener has its target to take the start width from.
        group.OnValidate();
        Show();
        if (tweener != nullptr)
            *tweener = &size;
        return group;
    }
};

// With nothing to wait for, the task is complete when the call returns, and Running() must not be
// left at true.
TEST_F(TweenGroupTest, AnEmptyGroupCompletesAtOnceAndIsNotRunning)
{
    auto& group = Add<TweenGroup>(view);
    auto run = group.RunAllTask();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FALSE(group.Running());
}

TEST_F(TweenGroupTest, ASecondRunWhileRunningIsANoOpAndTheFirstEndsWithItsTweeners)
{
    TweenGroup& group = SizeGroup(1.0f);
    auto first = group.RunAllTask();
    // Ten default frames take about 0.16 s, which leaves 0.84 s of the first run. A restart by the
    // second call would leave a whole second.
    Frames(10);
    auto second = group.RunAllTask();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(group.Running());
    EXPECT_NEAR(SecondsUntil(first), 0.84, 0.011);
    EXPECT_FALSE(group.Running());
}

TEST_F(TweenGroupTest, AForcedRunEndsTheRunningTweensWhereTheyAreAndStartsAgainFromThere)
{
    RectTweener* size = nullptr;
    TweenGroup& group = SizeGroup(1.0f, &size);
    auto first = group.RunAllTask();
    // 0.5 s of a 1 s run from 100 to 200 gives 150; one frame is worth about 1 unit.
    Frames(50, 10);
    const float reached = size->target->SizeDelta().x;
    EXPECT_NEAR(reached, 150.0f, 1.5f);
    auto forced = group.RunAllForceTask();
    EXPECT_TRUE(first.IsCompletedSuccessfully()) << "the stopped tween ended the first run's task";
    EXPECT_TRUE(group.Running());
    // A run that began again at the remembered 100 would be far below the reached width after this
    // frame. The rest of the way gets the full 1 s, of which 10 ms have now passed.
    Step(10);
    EXPECT_GE(size->target->SizeDelta().x, reached) << "the new run starts from where the old one stood";
    EXPECT_NEAR(SecondsUntil(forced), 0.99, 0.011) << "and plays its whole duration";
    EXPECT_FLOAT_EQ(size->target->SizeDelta().x, 200.0f);
}

TEST_F(TweenGroupTest, ReRunSnapsBackToTheStartAndIsIgnoredWhileRunning)
{
    RectTweener* size = nullptr;
    TweenGroup& group = SizeGroup(0.5f, &size);
    ASSERT_EQ(SecondsUntil(group.RunAllTask()), 0.5);
    // The reset happens inside the call: the width is 100 again before a frame has passed.
    auto rerun = group.ReRunAllTask();
    EXPECT_FLOAT_EQ(size->target->SizeDelta().x, 100.0f);
    Frames(10, 10);
    const float reached = size->target->SizeDelta().x;
    EXPECT_TRUE(group.ReRunAllTask().IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(size->target->SizeDelta().x, reached) << "no reset while running";
    EXPECT_GT(SecondsUntil(rerun), 0.0);
}

TEST_F(TweenGroupTest, ATweenerThatCannotStartFailsTheRunAndLeavesTheGroupRunnable)
{
    RectTweener* size = nullptr;
    TweenGroup& group = SizeGroup(0.3f, &size);
    // Kept so that it can be put back below, since the tweener's own reference is cleared next.
    const Ref<RectTransform> target = size->target;
    size->target = nullptr;
    // The failure is stored in the task and not thrown by this call; Result() throws it. The run
    // after the repair takes its normal 0.3 s, so nothing of the failed one lingers.
    auto failed = group.RunAllTask();
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), Platform::NullReferenceException);
    EXPECT_FALSE(group.Running());
    size->target = target;
    EXPECT_EQ(SecondsUntil(group.RunAllTask()), 0.3);
}

TEST_F(TweenGroupTest, ATargetDestroyedMidTweenEndsItAndFailsTheGroupsTask)
{
    // The target is an object of its own, so destroying it leaves the tweener and the group on the
    // view alive to end the run.
    RectTransform& target = MakeRect("Target", view);
    auto& size = Add<RectTweener>(view);
    size.target = Ref<RectTransform>(target);
    size.destinationSize = {300.0f, 300.0f};
    size.tweenTime = 1.0f;
    auto& group = Add<TweenGroup>(view);
    group.OnValidate();
    Show();
    auto run = group.RunAllTask();
    Frames(5);
    Object::DestroyImmediate(target.GetGameObject());
    // The tween meets the destroyed target on this frame. A target lost during a run shows as
    // ObjectDisposedException, one that was unset at the start as NullReferenceException.
    Step();
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(run.Result(), Platform::ObjectDisposedException);
    EXPECT_FALSE(group.Running());
}

// The forms without a task: a fade (which follows its tween directly) and a size tweener (which
// awaits its own task) in one group.
TEST_F(TweenGroupTest, TheFormsWithoutATaskKeepTheRunningRuleAndReportTheFirstFailure)
{
    // Declared before the handler, which writes to it by reference, so that it is destroyed after
    // the handler.
    std::vector<std::exception_ptr> reported;
    Support::ScopedUnobservedFailureHandler handler([&](const std::exception_ptr& e) { reported.push_back(e); });
    RectTransform& faded = MakeRect("Faded", view);
    auto& canvasGroup = Add<CanvasGroup>(faded);
    auto& fade = Add<CanvasFadeTweener>(faded);
    fade.target = Ref<CanvasGroup>(canvasGroup);
    fade.startFade = 0.0f;
    fade.destinationFade = 1.0f;
    fade.tweenTime = 0.5f;
    auto& size = Add<RectTweener>(faded);
    size.target = Ref<RectTransform>(faded);
    size.destinationSize = {200.0f, 100.0f};
    size.tweenTime = 1.0f;
    auto& group = Add<TweenGroup>(faded);
    group.OnValidate();
    Show();
    // Rounding to the millisecond removes the noise of adding up frame times. The limit of 1000
    // frames, 10 s, keeps a group that never stops from hanging the test.
    const auto secondsUntilStopped = [&]
    {
        const double start = Now();
        EXPECT_TRUE(loop.RunUntil([&] { return !group.Running(); }, 1000, 10));
        return std::round((Now() - start) * 1e3) / 1e3;
    };

    // Running until the longer tweener has ended; a start meanwhile does nothing.
    group.RunAll();
    EXPECT_TRUE(group.Running());
    // After 0.6 s the 0.5 s fade is over and the size tweener has 0.4 s left. Had the RunAll below
    // started anew, about 1 s would remain.
    Frames(60, 10);
    EXPECT_FLOAT_EQ(canvasGroup.Alpha(), 1.0f);
    group.RunAll();
    EXPECT_NEAR(secondsUntilStopped(), 0.4, 0.011);
    EXPECT_FLOAT_EQ(faded.SizeDelta().x, 200.0f);

    // A forced inverse ends the running one where it stands and plays its whole duration back.
    group.InverseAll();
    // 0.2 s of a 0.5 s fade from 1 to 0 leaves 1 - 0.4 = 0.6; the tolerance is about one frame,
    // 0.02.
    Frames(20, 10);
    const float reached = canvasGroup.Alpha();
    EXPECT_NEAR(reached, 0.6f, 0.021f);
    group.InverseAllForce();
    EXPECT_TRUE(group.Running()) << "the stopped run's end leaves the new run's flag";
    // Both tweeners get their full times again. The size tweener's 1 s is the longer one, so 0.99
    // s remain after this frame.
    Step(10);
    EXPECT_LE(canvasGroup.Alpha(), reached);
    EXPECT_NEAR(secondsUntilStopped(), 0.99, 0.011);
    EXPECT_FLOAT_EQ(canvasGroup.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(faded.SizeDelta().x, 100.0f);
    EXPECT_TRUE(reported.empty());

    // The fade's target destroyed mid-run: the run ends with the size tweener, with that failure.
    group.RunAllForce();
    Frames(10, 10);
    // Destroys the component alone. The object and its size tweener live on, and the group stays
    // busy for the 0.9 s that tweener has left.
    Object::DestroyImmediate(canvasGroup);
    EXPECT_TRUE(group.Running());
    EXPECT_NEAR(secondsUntilStopped(), 0.9, 0.011);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(Platform::TryGetException<Platform::ObjectDisposedException>(reported[0]), nullptr);

    // A tweener that cannot start (the fade, its target gone): reported at once, the group
    // runnable again.
    reported.clear();
    group.InverseAllForce();
    // No frame is stepped before these checks, so the failed start is reported, and the flag
    // cleared, inside the call.
    EXPECT_FALSE(group.Running());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(Platform::TryGetException<Platform::NullReferenceException>(reported[0]), nullptr);
}

// The view is not shown in this test, so the tree as a whole is inactive, yet A, A1 and B are
// collected. What keeps a descendant out is its own flag, as on Hidden.
TEST_F(TweenGroupTest, TheCollectionTakesTheOwnObjectThenActiveDescendantsDepthFirst)
{
    auto log = std::make_shared<std::vector<std::string>>();
    Add<RecordingTweener>(view, log, "own", 0.0f);
    RectTransform& a = MakeRect("A", view);
    Add<RecordingTweener>(a, log, "a", 0.0f);
    Add<RecordingTweener>(MakeRect("A1", a), log, "a1", 0.0f);
    RectTransform& hidden = MakeRect("Hidden", view);
    Add<RecordingTweener>(hidden, log, "hidden", 0.0f);
    hidden.GetGameObject().SetActive(false);
    Add<RecordingTweener>(MakeRect("B", view), log, "b", 0.0f);
    auto& group = Add<TweenGroup>(view);
    group.OnValidate();
    // Leaves just the entries of the InitAll below, whose order shows the order of the collection.
    log->clear();
    group.InitAll();
    EXPECT_THAT(*log, ElementsAre("own.Init", "a.Init", "a1.Init", "b.Init"));

    auto& composite = Add<Sources::Drapo::PresentationLayer::Views::Common::Tweeners::CompositeTweenGroup>(a);
    // Set to the view's own tweener, which is neither on A nor below it, so OnValidate could not
    // have found it there.
    composite.tweens = {group.tweens[0]};
    composite.OnValidate();
    EXPECT_EQ(composite.tweens.size(), 1u) << "kept as set by hand";
    composite.autoAddChildComponents = true;
    composite.OnValidate();
    // A and A1 carry one tweener each, which makes two; added to the one set by hand they would
    // make three.
    EXPECT_EQ(composite.tweens.size(), 2u);
}

// The argument replaces the time of both tweeners, so the run ends after 0.2 s and not after their
// own 1 s. ResetAll drops it, and the next run takes 1 s again.
TEST_F(TweenGroupTest, OverriddenTimesLastUntilTheNextReset)
{
    RectTransform& faded = MakeRect("Faded", view);
    auto& group = Add<CanvasGroup>(faded);
    auto& image = Add<Image>(MakeRect("Image", faded));
    auto& fade = Add<CanvasFadeTweener>(faded);
    fade.target = Ref<CanvasGroup>(group);
    fade.startFade = 0.0f;
    fade.destinationFade = 1.0f;
    fade.tweenTime = 1.0f;
    auto& alpha = Add<ColorTweener>(faded);
    alpha.target = Ref<Graphic>(image);
    alpha.transitionType = ColorTweener::ColorTransition::AlphaOnly;
    // The black in this colour must not reach the image, as AlphaOnly uses nothing but the alpha
    // of 0.
    alpha.destinationColor = {0.0f, 0.0f, 0.0f, 0.0f};
    alpha.tweenTime = 1.0f;
    auto& tweens = Add<TweenGroup>(faded);
    tweens.OnValidate();
    Show();

    EXPECT_EQ(SecondsUntil(tweens.RunAllTask(0.2f)), 0.2);
    tweens.ResetAll();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(image.Color(), Color::White()) << "AlphaOnly resets the alpha alone";
    EXPECT_EQ(SecondsUntil(tweens.RunAllTask()), 1.0);
}

TEST_F(TweenGroupTest, SequencesRunAndInvertFirstGroupFirstAndRevertLastGroupFirst)
{
    auto log = std::make_shared<std::vector<std::string>>();
    auto& a = Add<TweenGroup>(MakeRect("A", view));
    // The list is set by hand, without OnValidate. The entries carry no time here, because
    // stampTimes is not switched on.
    a.tweens = {Ref<BaseTweener>(Add<RecordingTweener>(a, log, "A", 1.0f))};
    auto& b = Add<TweenGroup>(MakeRect("B", view));
    b.tweens = {Ref<BaseTweener>(Add<RecordingTweener>(b, log, "B", 1.0f))};
    TweenSequence sequence{{Ref<TweenGroup>(a), Ref<TweenGroup>(b)}};
    Show();
    log->clear();

    // A is started inside this call. B's entries appear once A's 1 s is over, which is why the log
    // is emptied in between and the whole run takes 2 s.
    auto run = sequence.Run();
    EXPECT_THAT(*log, ElementsAre("A.Stop", "A.Stop", "A.Run")) << "StopAll, then the tweener's own Run";
    log->clear();
    EXPECT_NEAR(SecondsUntil(run), 2.0, 0.011);
    EXPECT_THAT(*log, ElementsAre("B.Stop", "B.Stop", "B.Run"));

    log->clear();
    // Like Run, Invert goes from A to B and waits for each group, but it stops the tweener once
    // where Run stops it twice.
    auto inverted = sequence.Invert();
    EXPECT_THAT(*log, ElementsAre("A.Stop", "A.Inverse"));
    EXPECT_NEAR(SecondsUntil(inverted), 2.0, 0.011);
    // The log was not cleared after the check above, so A's two entries stand at the front again.
    EXPECT_THAT(*log, ElementsAre("A.Stop", "A.Inverse", "B.Stop", "B.Inverse"));

    log->clear();
    // Finishes within the call and goes from back to front. If both groups moved one object, A's
    // start value would be written last and remain.
    sequence.Revert();
    EXPECT_THAT(*log, ElementsAre("B.Stop", "B.Reset", "A.Stop", "A.Reset"));
}

} // namespace
} // namespace ViewTests
