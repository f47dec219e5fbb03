/*
 * Drives buttons, a toggle and an expanding dropdown with simulated taps and stepped time, then
 * checks the resulting events, colours and heights. The button tests build a control on its own
 * image, subscribe to its state events and compare one running string, so the order and the number
 * of events both count. The dropdown fixture assembles header, layout element and arrow under an
 * inactive object, fills in the references, activates it and then initializes it. Its tests step
 * the loop themselves and read the header's interactable flag to learn when an animation has
 * ended.
 */
#include "Support/ViewTestSupport.h"
#include "Views/Common/Dropdown/VerticalGroupDropdown.h"
#include "Views/Common/ExtendedButtons/DelegationButton.h"
#include "Views/Common/ExtendedButtons/ExtendedEventButton.h"
#include "Views/Common/ExtendedButtons/ExtendedEventToggle.h"

#include <gtest/gtest.h>
#include <string>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons;
using namespace Drapo::PresentationLayer::Views::Common::Dropdown;

class ButtonTest : public ViewTest
{
protected:
    std::string events;

    // Builds the image before the control and makes it the target graphic, so state transitions
    // have something to colour. Pass `graphic` to get that image back for colour checks.
    template <typename T> T& MakeControl(const std::string& name, Image** graphic = nullptr)
    {
        RectTransform& rect = MakeRect(name, Root(), {300.0f, 150.0f});
        auto& image = Add<Image>(rect);
        auto& control = Add<T>(rect);
        control.SetTargetGraphic(&image);
        if (graphic != nullptr)
            *graphic = &image;
        return control;
    }

    // The listeners capture the fixture and append to `events`; the caller owns the handles in
    // `keep` and disposes them before the test ends. The trailing space in each word keeps two
    // events in a row readable as separate entries.
    template <typename T> void Record(T& control, std::vector<Platform::Rx::Disposable>& keep)
    {
        keep.push_back(control.OnPressed().AddListener([this] { events += "pressed "; }));
        keep.push_back(control.OnNormal().AddListener([this] { events += "normal "; }));
        keep.push_back(control.OnHighlight().AddListener([this] { events += "highlight "; }));
        keep.push_back(control.OnSelected().AddListener([this] { events += "selected "; }));
        keep.push_back(control.OnDisabled().AddListener([this] { events += "disabled "; }));
    }
};

TEST_F(ButtonTest, AnEventButtonReportsEachStateItEntersOnce)
{
    auto& button = MakeControl<ExtendedEventButton>("Button");
    std::vector<Platform::Rx::Disposable> keep;
    Record(button, keep);
    button.ChangeState(ControlledState::Normal);
    EXPECT_EQ(events, "") << "it starts as Normal";
    // Pressing here also brings the pointer onto the button, which is why "highlight" comes before
    // "pressed". The explicit Pressed that follows finds the button already in that state and adds
    // nothing.
    Down(ScreenCentre(button.GetRectTransform()));
    button.ChangeState(ControlledState::Pressed);
    EXPECT_EQ(events, "highlight pressed ")
        << "the pointer entered, then pressed; two Pressed give one event";
    button.ChangeState(ControlledState::Disabled);
    button.ChangeState(ControlledState::Normal);
    EXPECT_EQ(events, "highlight pressed disabled normal ");

    // After this the state still changes, but no listener hears it: the string must stay as it
    // was. The handles are disposed afterwards even though their listeners are already gone.
    button.RemoveAllEventListeners();
    button.ChangeState(ControlledState::Pressed);
    EXPECT_EQ(events, "highlight pressed disabled normal ");
    for (auto& handle : keep)
        handle.Dispose();
}

TEST_F(ButtonTest, AToggleAskedForItsCurrentStateRunsNoTransitionAtAll)
{
    Image* graphic = nullptr;
    auto& toggle = MakeControl<ExtendedEventToggle>("Toggle", &graphic);
    std::vector<Platform::Rx::Disposable> keep;
    Record(toggle, keep);
    // The marker is written straight onto the graphic. Any transition would overwrite it, so
    // finding it unchanged proves that none ran, which the silent event string alone could not
    // show.
    const Color marker{0.1f, 0.2f, 0.3f, 1.0f};
    graphic->SetTransitionColor(marker);
    toggle.ChangeState(ControlledState::Normal);
    EXPECT_EQ(graphic->TransitionColor(), marker) << "no transition for the current state";
    toggle.ChangeState(ControlledState::Pressed);
    EXPECT_NE(graphic->TransitionColor(), marker);
    EXPECT_EQ(events, "pressed ");
    for (auto& handle : keep)
        handle.Dispose();
}

TEST_F(ButtonTest, ADelegationButtonPassesItsLookOnButNotToItself)
{
    Image* ownGraphic = nullptr;
    Image* otherGraphic = nullptr;
    auto& button = MakeControl<DelegationButton>("Delegating", &ownGraphic);
    auto& other = MakeControl<ControlledButton>("Other", &otherGraphic);
    // The list contains the button itself. If it handed the state on to that entry through
    // ChangeState, the call would never end. Both graphics must still show the pressed colour,
    // each from its own colour set.
    button.SetControlledButtons({Ref<ControlledButton>(button), Ref<ControlledButton>(other)});
    button.ChangeState(ControlledState::Pressed);
    EXPECT_EQ(otherGraphic->TransitionColor(), other.Colors().pressedColor);
    EXPECT_EQ(ownGraphic->TransitionColor(), button.Colors().pressedColor);
}

class TestDropdown final : public VerticalGroupDropdown
{
public:
    float optionsHeight = 400.0f;

protected:
    // Fixes the options height, so the expanded height is known without building any options: 100
    // for the header plus 400 gives 500.
    float GetOptionsHeight() const override { return optionsHeight; }
};

class DropdownTest : public ViewTest
{
protected:
    // These three pointers must stay declared above `dropdown`. Make() fills them while `dropdown`
    // is being initialized; declared below it, their nullptr initializers would run afterwards and
    // wipe what Make() stored.
    Button* header = nullptr;
    LayoutElement* element = nullptr;
    Transform* arrow = nullptr;
    RectTransform& rect = Inactive(MakeRect("Dropdown", Root(), {300.0f, 100.0f}));
    TestDropdown& dropdown = Make();

    TestDropdown& Make()
    {
        RectTransform& headerRect = MakeRect("Header", rect, {300.0f, 100.0f});
        Add<Image>(headerRect);
        header = &Add<Button>(headerRect);
        element = &Add<LayoutElement>(rect);
        element->SetPreferredHeight(100.0f);
        arrow = &MakeRect("Arrow", rect, {10.0f, 10.0f});
        auto& made = Add<TestDropdown>(rect);
        made.expandButton = Ref<Button>(header);
        made.layoutElement = Ref<LayoutElement>(element);
        made.arrow = Ref<GameObject>(arrow->GetGameObject());
        made.content = Ref<GameObject>(rect.GetGameObject());
        // Activation comes after the references are set, and Initialize() after activation. Keep
        // that order when adding a reference.
        rect.GetGameObject().SetActive(true);
        made.Initialize();
        return made;
    }
};

TEST_F(DropdownTest, AtConstantSpeedExpandAndCollapseTakeTheHeightTheyCover)
{
    Tap(header->GetRectTransform());
    EXPECT_TRUE(dropdown.Expanded());
    EXPECT_FALSE(header->Interactable()) << "not tappable while it animates";
    const double start = Now();
    Step(1000);
    Tap(header->GetRectTransform());
    EXPECT_TRUE(dropdown.Expanded()) << "the tap during the animation did nothing";
    // Waits up to 400 steps of 10 ms. The second already stepped above counts towards the 2.5 s,
    // since `start` was read just after the first tap.
    ASSERT_TRUE(loop.RunUntil([&] { return header->Interactable(); }, 400, 10));
    EXPECT_NEAR(Now() - start, 2.5, 0.02);
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 500.0f);
    EXPECT_NEAR(arrow->LocalEulerAngles().z, 180.0f, 1e-2f);

    auto collapse = dropdown.Collapse();
    EXPECT_NEAR(SecondsUntil(collapse), 4.5, 0.011);
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 100.0f);
    EXPECT_TRUE(header->Interactable());
}

TEST_F(DropdownTest, ReleasedToItsPoolItIsCollapsedAtOnceAndDeaf)
{
    auto expand = dropdown.Expand();
    Step(500);
    // The release comes half a second into the expansion. The height must drop to 100 at once, and
    // the five frames that follow would expose a height change that was still running. The pending
    // expand task must also complete, or its awaiter would hang.
    dropdown.OnRelease();
    EXPECT_FALSE(dropdown.Expanded());
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 100.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 100.0f) << "the change in play was ended";
    EXPECT_TRUE(expand.IsCompleted());
    Tap(header->GetRectTransform());
    EXPECT_FALSE(dropdown.Expanded()) << "it no longer listens to the header";
}

} // namespace
} // namespace ViewTests
