/*
 * Simulates pointer drags and scroll positions to check paging, swipe detection, a vertical pull,
 * a parallax panel driven by that pull, and a list that returns from beyond its top. The fixtures
 * build on each other: ScrollAndDragTest supplies the drag gesture, DragTest adds a panel with a
 * drag control, and ParallaxTest adds a lerp group that follows the drag. In the parallax test a
 * pull lowers the group's progress, and the release either plays it back to 1 or on to 0. Member
 * order matters in these fixtures, because several members are built by functions that use the
 * ones declared before them.
 */
#include "Support/ViewTestSupport.h"
#include "Views/Common/Parallax/ParallaxSystemBase.h"
#include "Views/Common/Scroll/ElasticVerticalScrollThreshold.h"
#include "Views/Common/Scroll/HorizontalScroll.h"
#include "Views/Common/Scroll/SwipeControl.h"
#include "Views/Common/Scroll/VerticalDragControl.h"
#include "Views/Common/Tweeners/Lerps/CanvasFadeLerp.h"
#include "Views/Common/Tweeners/Lerps/LerpTweener.h"

#include <gtest/gtest.h>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Common;
using namespace Drapo::PresentationLayer::Views::Common::Tweeners;
using namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps;

class ScrollAndDragTest : public ViewTest
{
protected:
    // Drags from `from` by `by` pixels in `steps` moves, one a frame, without lifting.
    Vector2 DragBy(Vector2 from, Vector2 by, int steps = 6, int ms = 16)
    {
        Down(from);
        Vector2 at = from;
        for (int i = 1; i <= steps; ++i)
        {
            // Computed from the start point each time rather than added up, so the last move lands
            // on `from + by` without accumulated rounding. With the defaults the gesture lasts 6 ×
            // 16 = 96 ms.
            at = from + by * (static_cast<float>(i) / static_cast<float>(steps));
            Queue(PlatformEvent::PointerMove(0, at));
            Step(ms);
        }
        // The pointer is still down; callers pass this point to Up() so that the release happens
        // where the drag ended.
        return at;
    }
};

TEST_F(ScrollAndDragTest, ThePagerPinsOnePageAtATimeAndIgnoresPinsWhilePinning)
{
    RectTransform& content = Inactive(MakeRect("Pages", Root(), {800.0f, 400.0f}));
    for (int i = 0; i < 5; ++i)
        MakeRect("Page" + std::to_string(i), content, {800.0f, 400.0f});
    // Page 1 is switched off before the pager exists. The inactive page keeps its slot: with pages
    // 800 wide, page 4 still sits at 4 × 800 = 3200.
    content.GetChild(1).GetGameObject().SetActive(false);
    auto& pager = Add<HorizontalScroll>(content);
    content.GetGameObject().SetActive(true);
    pager.UpdateChildrenPositions();
    EXPECT_FLOAT_EQ(static_cast<RectTransform&>(content.GetChild(4)).AnchoredPosition().x, 3200.0f);
    EXPECT_TRUE(pager.NextIsEmpty()) << "page 1 is inactive";
    content.GetChild(1).GetGameObject().SetActive(true);
    EXPECT_FALSE(pager.NextIsEmpty());

    auto pin = pager.PinToNext();
    EXPECT_TRUE(pager.IsPinning());
    Step(100);
    // A pin during a pin returns a task that is already complete and does not queue a second move.
    // The pinned page is 1 already, before the move has finished. Of the 0.5 s a move takes, 0.1 s
    // has been stepped, so 0.4 s remains.
    EXPECT_TRUE(pager.PinToNext().IsCompletedSuccessfully()) << "ignored while pinning";
    EXPECT_EQ(pager.PinnedPage(), 1);
    EXPECT_NEAR(SecondsUntil(pin), 0.4, 0.011);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -800.0f);
    EXPECT_FALSE(pager.IsPinning());

    // Updating the positions makes page 0 the current one again. That is why the previous page is
    // then -1 and the content ends at +800; counted from page 1 it would have ended at 0.
    pager.UpdateChildrenPositions();
    EXPECT_NEAR(SecondsUntil(pager.PinToPrevious()), 0.5, 0.011) << "page -1: an empty area, not checked";
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 800.0f);

    auto killed = pager.PinToNext();
    Step(50);
    // The move is registered under the content transform, so killing by that target ends it early.
    // The task must still complete and the pinning flag must clear, or later pins would be
    // ignored.
    Tweens::Kill(&content);
    EXPECT_TRUE(killed.IsCompleted());
    EXPECT_FALSE(pager.IsPinning()) << "cleared however the move ends";
}

TEST_F(ScrollAndDragTest, ASwipeIsDetectedOncePerPressWithinItsTimeAndDistance)
{
    RectTransform& area = MakeRect("Swipe", Root(), {1000.0f, 1000.0f});
    Add<Image>(area);
    auto& swipe = Add<SwipeControl>(area);
    std::string seen;
    std::vector<Platform::Rx::Disposable> keep{swipe.OnSwipeLeft().AddListener([&] { seen += "left "; }),
                                               swipe.OnSwipeRight().AddListener([&] { seen += "right "; }),
                                               swipe.OnSwipeUp().AddListener([&] { seen += "up "; }),
                                               swipe.OnSwipeDown().AddListener([&] { seen += "down "; })};
    const Vector2 centre = ScreenCentre(area);
    const float width = static_cast<float>(Screen::Width());
    struct Case
    {
        const char* what;
        // Both axes are given in screen widths, so a vertical distance is scaled by the width too,
        // not by the height.
        Vector2 by; // in screen widths
        int msPerStep;
        const char* expected;
    } cases[] = {
        {"0.12 of the width to the left within 1 s, then on and on", {-0.24f, 0.0f}, 16, "right "},
        {"the same after 1.2 s", {-0.12f, 0.0f}, 240, ""},
        {"a diagonal long enough in length but on neither axis, then further", {0.16f, 0.16f}, 16, ""},
        {"upwards", {0.0f, 0.18f}, 16, "down "},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        // The string is shared by all cases, so it is emptied before each gesture. The comparison
        // is exact: a long drag that reported its swipe twice would fail.
        seen.clear();
        const Vector2 end = DragBy(centre, test.by * width, 6, test.msPerStep);
        Up(end);
        EXPECT_EQ(seen, test.expected);
    }
}

class DragTest : public ScrollAndDragTest
{
protected:
    // The panel is inactive while the control is added and its fields are set; each test activates
    // it when it is ready. `panel` and `distance` must stay above `drag`, because MakeDrag() uses
    // both.
    RectTransform& panel = Inactive(MakeRect("Panel", Root(), {1000.0f, 2000.0f}));
    RectTransform& distance = MakeRect("Distance", panel, {100.0f, 2500.0f});
    VerticalDragControl& drag = MakeDrag();
    std::vector<float> pulls;
    std::string ends;
    std::vector<Platform::Rx::Disposable> keep;

    VerticalDragControl& MakeDrag()
    {
        Add<Image>(panel);
        auto& control = Add<VerticalDragControl>(panel);
        control.targetDistanceTransform = Ref<RectTransform>(distance);
        control.dragCompletionThreshold = 0.3f;
        return control;
    }
    // Records pulls as numbers and the two endings as text. The ending handlers return completed
    // tasks, so they add no waiting of their own to the release.
    void Listen()
    {
        keep.push_back(drag.OnPlayerDrag().AddListener([this](float pull) { pulls.push_back(pull); }));
        keep.push_back(drag.OnDragComplete().Subscribe(
            [this]
            {
                ends += "complete ";
                return Platform::Task<>::CompletedTask();
            }));
        keep.push_back(drag.OnDragReset().Subscribe(
            [this]
            {
                ends += "reset ";
                return Platform::Task<>::CompletedTask();
            }));
    }
    ~DragTest() override
    {
        for (auto& handle : keep)
            handle.Dispose();
    }
};

TEST_F(DragTest, APullIsTheShareOfTheTargetHeightAndTheReleaseComparesItStrictly)
{
    panel.GetGameObject().SetActive(true);
    Listen();
    // 2500 canvas units of target; the drag is measured in screen pixels against them.
    const Vector2 start = ScreenCentre(panel);
    // A pull of 750 pixels against a height of 2500 gives 750 / 2500 = 0.3, exactly the completion
    // threshold set in MakeDrag().
    const Vector2 end = DragBy(start, {0.0f, -750.0f});
    EXPECT_NEAR(pulls.back(), 0.3f, 1e-4f);
    Up(end);
    EXPECT_EQ(ends, "reset ") << "0.3 is not greater than the threshold 0.3";

    drag.BlockInput(true);
    pulls.clear();
    // This pull would be 0.4 and would complete, but while input is blocked neither the drag nor
    // the release is reported. The string therefore still holds only the first reset.
    Up(DragBy(start, {0.0f, -1000.0f}));
    EXPECT_TRUE(pulls.empty());
    EXPECT_EQ(ends, "reset ");
    drag.BlockInput(false);

    // With a height of 0 the share would be a division by zero. The control must report 0 instead,
    // which is below the threshold, so the release adds a second reset.
    distance.SetSizeDelta({100.0f, 0.0f});
    Up(DragBy(start, {0.0f, -100.0f}));
    EXPECT_FLOAT_EQ(pulls.back(), 0.0f) << "a target of height 0 pulls 0";
    EXPECT_EQ(ends, "reset reset ");
}

class ParallaxTest : public DragTest
{
protected:
    RectTransform& layer = MakeRect("Layer", panel, {100.0f, 100.0f});
    CanvasGroup& layerGroup = Add<CanvasGroup>(layer);
    LerpGroup& lerps = Add<LerpGroup>(panel);
    Parallax::ParallaxSystemBase& parallax = MakeParallax();
    // Declared after `parallax`, so this string does not exist yet while MakeParallax() runs. The
    // listeners made there merely store `this`; no event may fire before the fixture is fully
    // built.
    std::string handlers;

    Parallax::ParallaxSystemBase& MakeParallax()
    {
        drag.dragCompletionThreshold = 0.5f;
        auto& fade = Add<Tweeners::Lerps::CanvasFadeLerp>(layer);
        fade.startFade = 0.0f;
        fade.targetFade = 1.0f;
        fade.lerpObject = Ref<CanvasGroup>(layerGroup);
        lerps.lerpObjects = {Ref<BaseLerpObject>(fade)};
        auto& tweenerObject = MakeRect("ShowTweeners", panel);
        auto& tweener = Add<LerpTweener>(tweenerObject);
        tweener.lerpGroup = Ref<LerpGroup>(lerps);
        tweener.fullLerpTime = 1.0f;
        tweener.targetProgress = 1.0f;
        // With a custom start the show begins at 0 whatever progress the group had before, and
        // runs to 1 in one second.
        tweener.useCustomStart = true;
        tweener.customStart = 0.0f;
        auto& group = Add<TweenGroup>(tweenerObject);
        // The fade tweener is never handed to the group directly; both sit on the same object, and
        // OnValidate() is called once both are there. Keep that order.
        group.OnValidate();
        auto& made = Add<Parallax::ParallaxSystemBase>(panel);
        made.lerpGroup = Ref<LerpGroup>(lerps);
        made.dragControl = Ref<VerticalDragControl>(drag);
        made.showLerpTweeners = Ref<TweenGroup>(group);
        panel.GetGameObject().SetActive(true);
        keep.push_back(made.OnDrag().AddListener(
            [this](float pull) { handlers += "drag " + std::to_string(pull).substr(0, 3) + " "; }));
        for (auto* event : {&made.OnShowAsync(), &made.OnDragResetAsync(), &made.OnDragCompleteAsync()})
        {
            // The loop variable is just a pointer, so the label is found by comparing addresses.
            // The handler copies `name`, which goes out of scope at the end of each pass.
            const std::string name = event == &made.OnShowAsync()        ? "show "
                                     : event == &made.OnDragResetAsync() ? "reset "
                                                                         : "complete ";
            keep.push_back(event->Subscribe(
                [this, name]
                {
                    handlers += name;
                    return Platform::Task<>::CompletedTask();
                }));
        }
        return made;
    }
};

TEST_F(ParallaxTest, ShownThenPulledItSnapsBackBelowTheThresholdAndIsDismissedBeyondIt)
{
    auto show = parallax.RunShowAnimations();
    EXPECT_FLOAT_EQ(lerps.CurrentProgress(), 0.0f) << "the show starts from the hidden progress";
    EXPECT_TRUE(drag.InputBlocked());
    EXPECT_NEAR(SecondsUntil(show), 1.0, 0.011);
    EXPECT_EQ(handlers, "show ");
    EXPECT_FALSE(drag.InputBlocked());

    // 40 % of the 2500-unit drag height, in pixels.
    const Vector2 start = ScreenCentre(panel);
    const Vector2 end = DragBy(start, {0.0f, -1000.0f});
    // Progress is 1 minus the pull: 1 - 0.4 = 0.6. The layer fades from 0 to 1 over the same
    // range, so its alpha matches.
    EXPECT_NEAR(lerps.CurrentProgress(), 0.6f, 1e-4f);
    EXPECT_NEAR(layerGroup.Alpha(), 0.6f, 1e-4f);
    EXPECT_NE(handlers.find("drag 0.4"), std::string::npos);
    handlers.clear();
    const double released = Now();
    Up(end);
    ASSERT_TRUE(loop.RunUntil([&] { return handlers == "reset "; }, 100, 10));
    EXPECT_NEAR(Now() - released, 0.4, 0.03) << "0.4 of the full lerp time back to 1";
    EXPECT_FLOAT_EQ(lerps.CurrentProgress(), 1.0f);

    handlers.clear();
    // A pull of 1500 / 2500 = 0.6 exceeds the threshold of 0.5, so progress runs on to 0. Drag
    // events may also be in the string, hence the search for "complete" instead of an exact
    // comparison. Input stays blocked after the dismissal.
    const Vector2 further = DragBy(start, {0.0f, -1500.0f});
    Up(further);
    ASSERT_TRUE(loop.RunUntil([&] { return handlers.find("complete") != std::string::npos; }, 100, 10));
    EXPECT_FLOAT_EQ(lerps.CurrentProgress(), 0.0f);
    EXPECT_TRUE(drag.InputBlocked());
    handlers.clear();
    Up(DragBy(start, {0.0f, -500.0f}));
    EXPECT_EQ(handlers, "") << "later pulls are ignored";
}

class ElasticTest : public ViewTest
{
protected:
    // `view` and `scroll` must be declared before `content`, since MakeContent() uses both.
    RectTransform& view = MakeRect("View", Root(), {600.0f, 1100.0f});
    ScrollRect& scroll = Add<ScrollRect>(view);
    RectTransform& content = MakeContent(2100.0f);

    RectTransform& MakeContent(float height)
    {
        Add<Image>(view);
        scroll.SetHorizontal(false);
        // Unrestricted, so that a position set past an end stays there for the frame (an elastic
        // list springs back in the same LateUpdate that reports the change).
        scroll.SetMovementType(ScrollRect::MovementType::Unrestricted);
        RectTransform& made = MakeRect("Content", view, {600.0f, height});
        // Anchors and pivot at the top edge make the content hang from the top of the view, so a
        // change of height moves its lower end.
        made.SetAnchorMin({0.5f, 1.0f});
        made.SetAnchorMax({0.5f, 1.0f});
        made.SetPivot({0.5f, 1.0f});
        scroll.SetContent(&made);
        return made;
    }
};

TEST_F(ElasticTest, PulledAHundredUnitsPastTheTopTheListReturnsThereAndReportsIt)
{
    auto& elastic = Add<ElasticVerticalScrollThreshold>(view);
    int reached = 0;
    auto handle = elastic.OnThresholdReached().AddListener([&] { ++reached; });
    Step();
    // The content is 2100 high in a view of 1100, which leaves 1000 units to scroll. A normalized
    // 1.05 is thus 50 units past the top, and 1.1 is 100.
    scroll.SetVerticalNormalizedPosition(1.05f);
    Step();
    EXPECT_EQ(reached, 0) << "50 units past the top: below the threshold of 0.1";
    scroll.SetVerticalNormalizedPosition(1.1f);
    Step();
    EXPECT_EQ(reached, 1);
    // The scroll rect is switched off while the list returns, so the two do not both move the
    // content. It must be on again once IsScrolling() is false, and the way back must not report
    // the threshold a second time.
    EXPECT_FALSE(scroll.Enabled());
    EXPECT_TRUE(elastic.IsScrolling());
    ASSERT_TRUE(loop.RunUntil([&] { return !elastic.IsScrolling(); }, 30, 10));
    EXPECT_TRUE(scroll.Enabled());
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_EQ(reached, 1);

    // Now content and view are equally high and the scrollable range is 0. Even a normalized
    // position of 5 must not count as a pull.
    content.SetSizeDelta({600.0f, 1100.0f});
    scroll.SetVerticalNormalizedPosition(5.0f);
    Step();
    EXPECT_EQ(reached, 1) << "content as tall as the viewport never reaches it";
    handle.Dispose();
}

} // namespace
} // namespace ViewTests
