// The dress-up screen's show and hide animations: one guard per animated object, each
// component's end state after its 0.3 s (and not before), the delayed disable, and the fade
// button without its image.

#include "Support/ViewTestSupport.h"
#include "Views/Common/TemplateParts.h"
#include "Views/DressUp/Animations/AnimationComponents.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::PresentationLayer::Views::DressUp::Animations;

// Counts the calls that get past the base class's Show() and Hide(). Only the two External hooks
// are overridden, so a request the guard swallows leaves both counters as they were, which is how
// the first test tells an animation that ran from one that was skipped.
class CountingAnimation final : public BaseAnimationComponent
{
public:
    int shows = 0;
    int hides = 0;
    void ShowExternal() override { ++shows; }
    void HideExternal() override { ++hides; }
};

class AnimationComponentsTest : public ViewTests::ViewTest
{
protected:
    // The anchors are set after the rectangle is made, so the panel stretches with Root and its
    // OffsetMin and OffsetMax become distances from Root's edges. The offset and left-panel tests
    // read exactly those values.
    RectTransform& Panel(const char* name)
    {
        RectTransform& rect = ViewTests::MakeRect(name, Root(), {400.0f, 300.0f});
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        return rect;
    }
};

TEST_F(AnimationComponentsTest, ShowTwiceAnimatesOnceAndComponentsOnOneObjectShareTheGuard)
{
    GameObject& object = Panel("Panel").GetGameObject();
    auto& first = object.AddComponent<CountingAnimation>();
    auto& second = object.AddComponent<CountingAnimation>();
    // The guard belongs to the object, not to the component. The first Show() runs, the repeat is
    // dropped, and second.Show() is dropped too, because the object counts as shown by then. The
    // same holds in reverse below: second.Hide() runs, first.Hide() finds the object hidden
    // already, and first.Show() runs again, giving 2 shows.
    first.Show();
    first.Show();
    second.Show();
    EXPECT_EQ(first.shows, 1);
    EXPECT_EQ(second.shows, 0) << "the object is shown already";
    second.Hide();
    first.Hide();
    first.Show();
    EXPECT_EQ(second.hides, 1);
    EXPECT_EQ(first.hides, 0);
    EXPECT_EQ(first.shows, 2);
    // The shared state lives in one AnimationHelper on the object. With a helper for each
    // component, every component would have its own idea of whether the object is shown, and the
    // counts above would differ.
    EXPECT_EQ(object.GetComponents<AnimationHelper>().size(), 1u);

    // A new object is neither shown nor hidden: its first hide runs too.
    auto& fresh = Panel("Fresh").GetGameObject().AddComponent<CountingAnimation>();
    fresh.Hide();
    EXPECT_EQ(fresh.hides, 1);
}

// Each component's state after a show and after a hide, read half-way (not there yet) and at the
// end of its 0.3 s.
TEST_F(AnimationComponentsTest, EachComponentReachesItsEndStateInItsDuration)
{
    // One row per component: make adds the component with its target to a fresh rectangle, read
    // returns the single number it animates, and shown and hidden are that number's two end
    // values.
    struct Case
    {
        const char* name;
        // The rows spell out the reference as their lambdas' return type. Left to deduction, the
        // return type would lose the reference, and the test would no longer work on the component
        // that sits on the object.
        std::function<BaseAnimationComponent&(RectTransform&)> make;
        std::function<float(RectTransform&)> read;
        float shown, hidden;
        bool activeWhenHidden;
    };
    const Case cases[] = {
        {"fade button",
         [](RectTransform& rect) -> BaseAnimationComponent& {
             auto& image = rect.GetGameObject().AddComponent<Image>();
             auto& fade = rect.GetGameObject().AddComponent<FadeButtonAnimationComponent>();
             fade.blockImage = Ref<Image>(image);
             return fade;
         },
         [](RectTransform& rect) { return rect.GetGameObject().GetComponent<Image>()->Color().a; }, 1.0f, 0.0f, false},
        {"fade canvas group",
         [](RectTransform& rect) -> BaseAnimationComponent& {
             auto& group = rect.GetGameObject().AddComponent<CanvasGroup>();
             auto& fade = rect.GetGameObject().AddComponent<FadeCanvasGroupComponent>();
             // The target field is called blockImage in all three fades but differs in type: an
             // Image for the button, a CanvasGroup here and a Label for the text.
             fade.blockImage = Ref<CanvasGroup>(group);
             return fade;
         },
         [](RectTransform& rect) { return rect.GetGameObject().GetComponent<CanvasGroup>()->Alpha(); }, 1.0f, 0.0f, false},
        {"fade text",
         [](RectTransform& rect) -> BaseAnimationComponent& {
             auto& text = rect.GetGameObject().AddComponent<Label>();
             auto& fade = rect.GetGameObject().AddComponent<FadeTextAnimationComponent>();
             fade.blockImage = Ref<Label>(text);
             return fade;
         },
         [](RectTransform& rect) { return rect.GetGameObject().GetComponent<Label>()->Color().a; }, 1.0f, 0.0f, false},
        {"right panel", [](RectTransform& rect) -> BaseAnimationComponent& { return rect.GetGameObject().AddComponent<RightPanelAnimationComponent>(); },
         [](RectTransform& rect) { return rect.AnchoredPosition().x; }, -200.0f, 200.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RectTransform& rect = Panel(c.name);
        // Replaces Panel's stretched anchors by a single point in the parent's centre, so
        // AnchoredPosition().x is measured from that centre. The right panel's -200 and 200 are
        // read that way.
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        BaseAnimationComponent& component = c.make(rect);
        // Hiding first works because a new object counts as neither shown nor hidden. It also puts
        // the value at its hidden end, so the show that follows has the whole way to go. The 350
        // ms are the 0.3 s plus a margin of 50 ms.
        component.Hide();
        Step(350);
        EXPECT_NEAR(c.read(rect), c.hidden, 0.01f);
        EXPECT_EQ(rect.GetGameObject().ActiveSelf(), c.activeWhenHidden);

        component.Show();
        // Read without a step in between: the hide left the object inactive, and Show() itself has
        // to activate it again.
        EXPECT_TRUE(rect.GetGameObject().ActiveSelf());
        // At 150 ms the value must still be more than 0.01 from its end, so a component that jumps
        // straight there fails. The next 200 ms bring the total to 350 ms, past the end.
        Step(150);
        EXPECT_GT(std::abs(c.read(rect) - c.shown), 0.01f) << "half-way";
        Step(200);
        EXPECT_NEAR(c.read(rect), c.shown, 0.01f);
    }
}

TEST_F(AnimationComponentsTest, TheOffsetAndLeftPanelComponentsMoveTheirEdges)
{
    RectTransform& offsetRect = Panel("Offset");
    auto& offset = offsetRect.GetGameObject().AddComponent<OffsetAnimationComponent>();
    offset.offset = 80.0f;
    offset.Show();
    Step(350);
    // Shown, the left edge is 80 in and the right edge is at 0; hidden, the left edge is at 0 and
    // the right edge 80 in. The width is the same in both states, and the panel is shifted by 80.
    EXPECT_NEAR(offsetRect.OffsetMin().x, 80.0f, 0.01f);
    EXPECT_NEAR(offsetRect.OffsetMax().x, 0.0f, 0.01f);
    offset.Hide();
    Step(350);
    EXPECT_NEAR(offsetRect.OffsetMin().x, 0.0f, 0.01f);
    EXPECT_NEAR(offsetRect.OffsetMax().x, -80.0f, 0.01f);

    RectTransform& right = ViewTests::MakeRect("Right", Root(), {250.0f, 100.0f});
    RectTransform& left = Panel("Left");
    // Starts away from 0 so that the reset on the first frame can be seen.
    left.SetOffsetMax({-40.0f, 0.0f});
    auto& leftPanel = left.GetGameObject().AddComponent<LeftPanelAnimationComponent>();
    // Has to be set before the first step. The right panel's width of 250 is where the -250
    // expected after the show comes from.
    leftPanel.rightPanel = Ref<RectTransform>(right);
    Step();
    EXPECT_NEAR(left.OffsetMax().x, 0.0f, 0.01f) << "set to 0 when it starts";
    leftPanel.Show();
    Step(350);
    EXPECT_NEAR(left.OffsetMax().x, -250.0f, 0.01f);
    leftPanel.Hide();
    Step(350);
    EXPECT_NEAR(left.OffsetMax().x, 0.0f, 0.01f);
}

TEST_F(AnimationComponentsTest, ADisabledObjectGoesInactive0_4sAfterItsHideUnlessShownAgain)
{
    RectTransform& rect = Panel("List");
    auto& component = rect.GetGameObject().AddComponent<DisableAnimationComponent>();
    component.Hide();
    // 300 ms is still short of the 0.4 s delay; the 150 ms below bring the total to 450 ms and
    // pass it.
    Step(300);
    EXPECT_TRUE(rect.GetGameObject().ActiveSelf());
    Step(150);
    EXPECT_FALSE(rect.GetGameObject().ActiveSelf());

    component.Show();
    EXPECT_TRUE(rect.GetGameObject().ActiveSelf());
    component.Hide();
    // The second hide is interrupted after 200 ms. The 1000 ms that follow run well past the
    // moment its delay would have ended, so a disable still pending would be caught.
    Step(200);
    component.Show();
    Step(1000);
    EXPECT_TRUE(rect.GetGameObject().ActiveSelf()) << "shown again within 0.4 s";
}

TEST_F(AnimationComponentsTest, AFadeButtonWithoutItsImageWarnsAndSwitchesAtOnce)
{
    RectTransform& rect = Panel("Remove");
    auto& fade = rect.GetGameObject().AddComponent<FadeButtonAnimationComponent>();
    fade.Hide();
    // There is no step between the call and the check, so without an image the switch has to
    // happen inside Hide() itself.
    EXPECT_FALSE(rect.GetGameObject().ActiveSelf());
    fade.Show();
    EXPECT_TRUE(rect.GetGameObject().ActiveSelf());
    // One warning for the hide and one for the show. The text contains the object's name, so
    // renaming "Remove" above changes what has to be counted.
    EXPECT_EQ(CountLogged("Block image is missing on Remove game object, please restore it or use other kind of animation"), 2);
}

TEST_F(AnimationComponentsTest, TweenGroupComponentsRunTheirGroupsAndTheSingleOneStartsHidden)
{
    RectTransform& rect = Panel("Group");
    auto& group = rect.GetGameObject().AddComponent<CanvasGroup>();
    // Both groups drive the same CanvasGroup, one from 0 to 1 and the other from 1 to 0, each in
    // 0.3 s. The 400 ms steps let one finish before the other starts.
    auto& showFade = Drapo::PresentationLayer::Views::Common::TemplateParts::FadeGroup("Show", rect, group, 0.0f, 1.0f, 0.3f);
    auto& hideFade = Drapo::PresentationLayer::Views::Common::TemplateParts::FadeGroup("Hide", rect, group, 1.0f, 0.0f, 0.3f);
    auto& twoGroups = rect.GetGameObject().AddComponent<DoubleTweenGroupAnimationComponent>();
    twoGroups.showTweenGroup = Ref<Drapo::PresentationLayer::Views::Common::Tweeners::TweenGroup>(showFade);
    twoGroups.hideTweenGroup = Ref<Drapo::PresentationLayer::Views::Common::Tweeners::TweenGroup>(hideFade);
    twoGroups.Show();
    Step(400);
    EXPECT_NEAR(group.Alpha(), 1.0f, 0.01f);
    twoGroups.Hide();
    Step(400);
    EXPECT_NEAR(group.Alpha(), 0.0f, 0.01f);

    // Kept inactive until the component has its tween group, because the backward run happens on
    // activation and needs the group by then.
    RectTransform& singleRect = ViewTests::Inactive(Panel("Single"));
    auto& singleGroup = singleRect.GetGameObject().AddComponent<CanvasGroup>();
    // The ends 0.2 and 0.9 differ from plain hidden and shown alphas of 0 and 1, so reaching them
    // shows that the group itself was played. One group serves both directions: forward to 0.9 for
    // the show, backward to 0.2 for the hide.
    auto& fade = Drapo::PresentationLayer::Views::Common::TemplateParts::FadeGroup("Fade", singleRect, singleGroup, 0.2f, 0.9f, 0.3f);
    auto& single = singleRect.GetGameObject().AddComponent<SingleTweenGroupAnimationComponent>();
    single.showTweenGroup = Ref<Drapo::PresentationLayer::Views::Common::Tweeners::TweenGroup>(fade);
    singleRect.GetGameObject().SetActive(true);
    Step(400);
    EXPECT_NEAR(singleGroup.Alpha(), 0.2f, 0.01f) << "run backward when created";
    single.Show();
    Step(400);
    EXPECT_NEAR(singleGroup.Alpha(), 0.9f, 0.01f);
    single.Hide();
    Step(400);
    EXPECT_NEAR(singleGroup.Alpha(), 0.2f, 0.01f);
}

} // namespace
