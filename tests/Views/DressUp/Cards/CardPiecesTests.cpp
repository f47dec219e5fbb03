// The small pieces of the item cards and lists: the fading card message, the pressed tint, the
// one-button base and the lists' layout during the tutorial.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Input/BaseEventData.h"
#include "Platform/Engine/Input/PointerEventData.h"
#include "Platform/Engine/Instantiator.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/ViewTestSupport.h"
#include "Views/DressUp/Cards/CardHint.h"
#include "Views/DressUp/Cards/FadeHack.h"
#include "Views/DressUp/Cards/GenericButtonBehaviour.h"
#include "Views/DressUp/Cards/ShopOwnedConfigureOnTutorialAvailable.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes;
using ViewTests::Add;
using ViewTests::MakeRect;

// The six events run in order on one FadeHack, and from the second step on the expected colour
// differs from the one before it, so a handler that does nothing fails its step. Entering and
// selecting give the release colour, just as lifting the pointer does.
TEST(CardPiecesTest, FadeHackTintsOnPressAndReleaseAndWhiteOnDeselect)
{
    Support::EngineLoop loop;
    auto& object = GameObject::CreateWithTransform<RectTransform>("Card");
    auto& first = object.AddComponent<Image>();
    auto& second = GameObject::CreateWithTransform<RectTransform>("Icon", &object.GetTransform()).AddComponent<Image>();
    auto& hack = object.AddComponent<FadeHack>();
    // The second image sits on a child object, so the checks cover an image outside the
    // component's own object.
    hack.images = {Ref<Image>(first), Ref<Image>(second)};
    hack.downColor = {0.5f, 0.5f, 0.5f, 1.0f};
    hack.releaseColor = {0.9f, 0.9f, 0.9f, 1.0f};
    PointerEventData pointer(0);
    BaseEventData selection;
    const struct
    {
        std::function<void()> event;
        Color expected;
    } steps[] = {
        {[&] { hack.OnPointerDown(pointer); }, hack.downColor},
        {[&] { hack.OnPointerUp(pointer); }, hack.releaseColor},
        {[&] { hack.OnPointerDown(pointer); }, hack.downColor},
        {[&] { hack.OnPointerEnter(pointer); }, hack.releaseColor},
        {[&] { hack.OnDeselect(selection); }, Color{1.0f, 1.0f, 1.0f, 1.0f}},
        {[&] { hack.OnSelect(selection); }, hack.releaseColor},
    };
    for (const auto& step : steps)
    {
        step.event();
        EXPECT_EQ(first.Color(), step.expected);
        EXPECT_EQ(second.Color(), step.expected);
    }
}

// Holds one CardHint with a label and a canvas group, hidden at the start. The tests drive it
// through Show and Hide and let time pass with Step, whose argument is in milliseconds.
class CardPieceViewTest : public ViewTests::ViewTest
{
protected:
    CardPieceViewTest()
    {
        RectTransform& rect = MakeRect("Hint", Root());
        group = &Add<CanvasGroup>(rect);
        hint = &Add<CardHint>(rect);
        hint->label = Ref<Label>(Add<Label>(MakeRect("Text", rect)));
        hint->canvasGroup = Ref<CanvasGroup>(*group);
        // The hint starts inactive, so a true Shown() later can only come from Show.
        rect.GetGameObject().SetActive(false);
        Step();
    }
    bool Shown() const { return hint->GetGameObject().ActiveSelf(); }

    CanvasGroup* group = nullptr;
    CardHint* hint = nullptr;
};

// With a delay of 0.5 s and a fade of 1 s the hint ends at 1.5 s. The steps add up to 0.4 s
// (opaque), 1.0 s (partly faded), 1.45 s (still active) and 1.55 s (inactive).
TEST_F(CardPieceViewTest, ShowsAtFullOpacityFadesAfterItsDelayAndHidesASecondLater)
{
    hint->Show("Unlocks at level 12", 0.5f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(hint->label->Text(), "Unlocks at level 12");
    Step(400);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "still waiting";
    Step(600); // 1.0 s: half way through the fade
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    Step(450);
    EXPECT_TRUE(Shown());
    Step(100); // past 1.5 s
    EXPECT_FALSE(Shown());
}

// The second Show comes at 1.0 s, while the first would end at 1.5 s. At 2.0 s the hint must still
// be active, because its own end is now 2.5 s; the last step reaches 2.6 s.
TEST_F(CardPieceViewTest, ASecondShowDuringTheFadeRestartsAtFullOpacity)
{
    hint->Show("first", 0.5f);
    Step(1000);
    ASSERT_LT(group->Alpha(), 1.0f);
    hint->Show("second", 0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Step(1000);
    EXPECT_TRUE(Shown()) << "the first fade does not end the second show";
    Step(600);
    EXPECT_FALSE(Shown());

    // Hide takes effect at once: no step runs before the checks, and the opacity drops to 0
    // without a fade.
    hint->Show("third", 0.5f);
    hint->Hide();
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

class CountingButton final : public Drapo::DressUp::Views::Clothes::GenericButtonBehaviour
{
public:
    int executed = 0;
    void Execute() override { ++executed; }
};

TEST_F(CardPieceViewTest, AOneButtonViewRunsItsActionOnEveryTapOfItsButton)
{
    RectTransform& rect = MakeRect("Remove", Root(), {300.0f, 300.0f});
    // The tap goes through the pointer's hit test, so the rect needs a graphic that takes
    // raycasts; without it the button would not be reached.
    Add<Image>(rect).SetRaycastTarget(true);
    Add<Button>(rect);
    auto& view = Add<CountingButton>(rect);
    Step();
    Tap(rect);
    Tap(rect);
    EXPECT_EQ(view.executed, 2);
    // Destroying the view and stepping once more runs its teardown while the fixture is still
    // alive.
    Object::Destroy(rect.GetGameObject());
    Step();
}

// Both passes start from the same top offset of -300. The tutorial lifts it by 160 to -140 and
// leaves x at 10; without the tutorial it must stay untouched.
TEST_F(CardPieceViewTest, DuringTheTutorialTheHeaderIsHiddenAndTheViewportRises)
{
    for (bool tutorial : {true, false})
    {
        SCOPED_TRACE(tutorial ? "tutorial" : "after the tutorial");
        auto tutorialService = std::make_shared<Support::Fakes::FakeTutorialService>();
        tutorialService->available = tutorial;
        RectTransform& list = MakeRect("List", Root());
        RectTransform& header = MakeRect("AllOwnedSelector", list);
        RectTransform& viewport = MakeRect("Viewport", list);
        viewport.SetOffsetMax({10.0f, -300.0f});
        // The list stays inactive while the component gets its references and its service.
        // Activating it comes last, and the layout is checked straight after, with no step
        // between.
        list.GetGameObject().SetActive(false);
        auto& layout = Add<ShopOwnedConfigureOnTutorialAvailable>(list);
        layout.allOwnedSelector = Ref<GameObject>(header.GetGameObject());
        layout.viewport = Ref<RectTransform>(viewport);
        layout.Construct(tutorialService);
        list.GetGameObject().SetActive(true);
        EXPECT_EQ(header.GetGameObject().ActiveSelf(), !tutorial);
        ViewTests::ExpectNear(viewport.OffsetMax(), tutorial ? Vector2{10.0f, -140.0f} : Vector2{10.0f, -300.0f});
    }
}

} // namespace
