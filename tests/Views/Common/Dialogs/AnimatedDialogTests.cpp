/*
 * Checks how dialogs and panels show and hide, with fades, without any tweens, and with slides
 * from an edge. The tests call Show or Hide, step time and then compare the returned task, the
 * active state and the position. Being closed and being invisible are separate moments for a
 * fading dialog: the closed task completes at once, while the object stays active until its hide
 * fade has played. The slide test runs several slide components on one panel, so each starts from
 * the position the previous one left.
 */
#include "Support/ViewTestSupport.h"
#include "Views/Common/Dialogs/AnimatedPanel.h"
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"
#include "Views/Common/Dialogs/NoTargetAnimatedDialog.h"
#include "Views/Common/Dialogs/TargetAnimatedDialog.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"

#include <gtest/gtest.h>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Common::Dialogs;
using namespace Drapo::PresentationLayer::Views::Common::Tweeners;

class AnimatedDialogTest : public ViewTest
{
protected:
    // A fade of `group` from 0 to 1 over `seconds`, in a tween group on its own object.
    TweenGroup& FadeGroup(RectTransform& under, CanvasGroup& group, float from, float to, float seconds)
    {
        // Each fade gets a holder object of its own, so a dialog can have a show group and a hide
        // group that do not mix. OnValidate() is called only after the fade has been added to the
        // holder.
        RectTransform& holder = MakeRect("Tweens", under);
        auto& fade = Add<CanvasFadeTweener>(holder);
        fade.target = Ref<CanvasGroup>(group);
        fade.startFade = from;
        fade.destinationFade = to;
        fade.tweenTime = seconds;
        auto& tweens = Add<TweenGroup>(holder);
        tweens.OnValidate();
        return tweens;
    }
};

// Adds nothing to its base, so the test exercises the base's own Show and Hide.
class FadingDialog final : public NoTargetAnimatedDialog
{
};

TEST_F(AnimatedDialogTest, ADialogCatchesNoTapsWhileItsShowTweensPlay)
{
    RectTransform& rect = Inactive(MakeRect("Dialog", Root(), {1125.0f, 2436.0f}));
    auto& group = Add<CanvasGroup>(rect);
    RectTransform& buttonRect = MakeRect("Button", rect, {400.0f, 200.0f});
    Add<Image>(buttonRect);
    auto& button = Add<Button>(buttonRect);
    int clicks = 0;
    auto handle = button.OnClick().AddListener([&] { ++clicks; });
    auto& dialog = Add<FadingDialog>(rect);
    dialog.showTweens = Ref<TweenGroup>(FadeGroup(rect, group, 0.0f, 1.0f, 0.5f));
    dialog.hideTweens = Ref<TweenGroup>(FadeGroup(rect, group, 1.0f, 0.0f, 0.5f));
    dialog.canvasGroup = Ref<CanvasGroup>(group);

    auto shown = dialog.Show();
    EXPECT_TRUE(rect.GetGameObject().ActiveSelf());
    Step(100);
    Tap(buttonRect);
    EXPECT_EQ(clicks, 0) << "blocked while the show plays";
    // Of the 0.5 s fade, 0.1 s was stepped and the tap itself used a little more, which leaves
    // about 0.38 s.
    EXPECT_NEAR(SecondsUntil(shown), 0.38, 0.02);
    EXPECT_TRUE(group.BlocksRaycasts());
    Tap(buttonRect);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(dialog.Show().IsCompletedSuccessfully()) << "a show while showing does nothing";

    auto closed = dialog.WaitForClosed();
    dialog.Hide();
    EXPECT_TRUE(closed.IsCompletedSuccessfully()) << "the dialog counts as closed at once";
    EXPECT_FALSE(dialog.IsShowing());
    ASSERT_TRUE(loop.RunUntil([&] { return group.Alpha() == 0.0f; }, 100, 10));
    // The object may be deactivated a frame after the alpha reaches 0, so one more frame is run
    // before the check.
    Step();
    EXPECT_FALSE(rect.GetGameObject().ActiveSelf());
    handle.Dispose();
}

class PlainTargetDialog final : public TargetAnimatedDialog<int>
{
public:
    Platform::Task<> Show(int target) override
    {
        // The qualified name calls the base directly; an unqualified Show(target) would call this
        // override again without end. The object is activated here, before the base's task is
        // handed back.
        auto shown = TargetAnimatedDialog::Show(target);
        GetGameObject().SetActive(true);
        return shown;
    }
};

TEST_F(AnimatedDialogTest, ATargetDialogWithoutTweensOrGroupShowsAndHidesAtOnce)
{
    RectTransform& rect = Inactive(MakeRect("Target", Root()));
    auto& dialog = Add<PlainTargetDialog>(rect);
    EXPECT_TRUE(dialog.Show(7).IsCompletedSuccessfully());
    EXPECT_TRUE(dialog.IsShowing());
    dialog.Hide();
    EXPECT_FALSE(rect.GetGameObject().ActiveSelf());
}

// Without tweens there is nothing to wait for: both calls return completed tasks, and the active
// state has already changed when they return.
TEST_F(AnimatedDialogTest, APanelWithoutHideTweensDeactivatesAtOnce)
{
    RectTransform& rect = MakeRect("Panel", Root());
    auto& panel = Add<AnimatedPanel>(rect);
    panel.canvasGroup = Ref<CanvasGroup>(Add<CanvasGroup>(rect));
    EXPECT_TRUE(panel.Hide().IsCompletedSuccessfully());
    EXPECT_FALSE(rect.GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel.Show().IsCompletedSuccessfully());
    EXPECT_TRUE(rect.GetGameObject().ActiveSelf());
}

TEST_F(AnimatedDialogTest, ASlideInterruptsTheOneInPlayAndAFailedSlideOutIsAWarning)
{
    RectTransform& panel = MakeRect("Panel", Root(), {800.0f, 600.0f});
    Animation::BottomAppearAnimationComponent bottom(panel, nullptr);
    auto in = bottom.ShowExternal();
    EXPECT_EQ(SecondsUntil(in), 0.4);
    ExpectNear(panel.AnchoredPosition(), {0.0f, 600.0f});
    auto out = bottom.HideExternal("TestDialog");
    Step(100);
    // Starts 0.1 s into the hide. The interrupted task completes successfully instead of staying
    // pending, and the panel jumps to the slide's start at (0, 0), so the new slide takes its full
    // 0.4 s.
    auto again = bottom.ShowExternal();
    EXPECT_TRUE(out.IsCompletedSuccessfully()) << "the new slide stopped the hide";
    ExpectNear(panel.AnchoredPosition(), {0.0f, 0.0f});
    EXPECT_EQ(SecondsUntil(again), 0.4);

    Animation::LeftAppearAnimationComponent left(panel, nullptr);
    EXPECT_EQ(SecondsUntil(left.HideExternal("TestDialog")), 0.4);
    // The slide moves x by the panel's width of 800 and leaves y at 600, where the bottom slide
    // ended. The right-hand show below sets y back to 0 as it places the panel at its start.
    ExpectNear(panel.AnchoredPosition(), {-800.0f, 600.0f});
    Animation::RightAppearAnimationComponent right(panel, nullptr);
    auto rightIn = right.ShowExternal();
    ExpectNear(panel.AnchoredPosition(), {800.0f, 0.0f});
    EXPECT_EQ(SecondsUntil(rightIn), 0.4);
    ExpectNear(panel.AnchoredPosition(), {0.0f, 0.0f});

    // The slide component outlives its panel here. A failed hide completes normally and logs one
    // line with the name passed in, so that closing can go on; a failed show returns a faulted
    // task.
    Object::DestroyImmediate(panel.GetGameObject());
    EXPECT_TRUE(right.HideExternal("OutOfCashDialog").IsCompletedSuccessfully());
    EXPECT_EQ(CountLogged("OutOfCashDialog: Failed to play Hide animation"), 1);
    EXPECT_TRUE(right.ShowExternal().IsFaulted()) << "a failed show reaches its caller";
}

} // namespace
} // namespace ViewTests
