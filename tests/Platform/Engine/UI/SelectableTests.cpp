/*
 * Pins down the order in which a button changes state and raises its events, and the rules that
 * switch a control off. A recording button appends transitions and events to one text log; a test
 * drives it with pointer frames, takes the log and compares it whole, so a missing, extra or
 * reordered step fails. Interactability is checked through the control's own flag, the canvas
 * groups above it and the behaviour's enabled flag. The last tests need no screen and check how an
 * event treats listeners that come and go.
 */
#include "UITestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace UITests
{
namespace
{

const char* StateName(SelectionState state)
{
    switch (state)
    {
    case SelectionState::Normal:
        return "Normal";
    case SelectionState::Highlighted:
        return "Highlighted";
    case SelectionState::Pressed:
        return "Pressed";
    case SelectionState::Selected:
        return "Selected";
    case SelectionState::Disabled:
        return "Disabled";
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return "?";
}

// A button that writes down every visual transition it is asked for, and its events.
class RecordingButton final : public Button
{
public:
    std::string log;
    int clicks = 0;

    // Empties the log as it returns it, so an expectation covers only what happened since the
    // previous call.
    std::string Take() { return std::exchange(log, std::string()); }

protected:
    void Awake() override
    {
        // Clicks are counted, not logged, so the expected texts below never show one.
        OnClick().AddListener([this] { ++clicks; }).LivesAsLongAsItsSource();
        PressEvent().AddListener([this] { Write("press"); }).LivesAsLongAsItsSource();
        EnterEvent().AddListener([this] { Write("enter"); }).LivesAsLongAsItsSource();
        ExitEvent().AddListener([this] { Write("exit"); }).LivesAsLongAsItsSource();
        SelectEvent().AddListener([this] { Write("select"); }).LivesAsLongAsItsSource();
        DeselectEvent().AddListener([this] { Write("deselect"); }).LivesAsLongAsItsSource();
    }

    void DoStateTransition(SelectionState state, bool instant) override
    {
        // The entry is written after the base class has applied the transition; a trailing "!"
        // marks an instant one, as in "Normal!".
        Button::DoStateTransition(state, instant);
        Write(std::string(StateName(state)) + (instant ? "!" : ""));
    }

private:
    void Write(const std::string& entry)
    {
        if (!log.empty())
            log += ' ';
        log += entry;
    }
};

class SelectableTest : public UITest
{
protected:
    // A screen pixel near a corner. At 0.4 pixels a unit a button here covers only 120 × 60 pixels
    // around the middle column, so this point misses it.
    const Vector2 outside{10.0f, 10.0f};

    RecordingButton& MakeButton(const std::string& name, Vector2 anchoredPosition)
    {
        RectTransform& rect = MakeRect(name, Root(), {300.0f, 150.0f}, anchoredPosition);
        auto& image = Add<Image>(rect);
        auto& button = Add<RecordingButton>(rect);
        button.SetTargetGraphic(&image);
        // Drops what was logged while the button was being set up, so that tests start from an
        // empty log.
        button.Take();
        return button;
    }
};

TEST_F(SelectableTest, ButtonStatesFollowThePointerTheSelectionAndInteractable)
{
    RecordingButton& a = MakeButton("a", {0.0f, 300.0f});
    RecordingButton& b = MakeButton("b", {0.0f, -300.0f});
    const Vector2 onA = ScreenCentre(a.GetRectTransform());
    const Vector2 onB = ScreenCentre(b.GetRectTransform());
    const auto& colors = a.Colors();

    // Press and release inside: a click, and the button stays selected.
    Down(onA);
    // A transition is logged before the event that goes with it: entering highlights and then
    // reports, pressing likewise.
    EXPECT_EQ(a.Take(), "Highlighted enter Pressed press");
    EXPECT_EQ(a.TargetGraphic()->TransitionColor(), colors.pressedColor);
    Up(onA);
    // The release first falls back to Highlighted, as the pointer is still over the button.
    // Selection then comes with the click, and the pointer's exit runs the Selected transition
    // once more.
    EXPECT_EQ(a.Take(), "Highlighted Selected select Selected exit");
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(a.CurrentSelectionState(), SelectionState::Selected);
    EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), &a.GetGameObject());

    // Selecting another control deselects it.
    Tap(onB);
    EXPECT_EQ(a.Take(), "Normal deselect");
    EXPECT_EQ(b.CurrentSelectionState(), SelectionState::Selected);
    EXPECT_EQ(b.clicks, 1);

    // Press, slide off and release outside: no click, no selection.
    b.Take();
    Down(onA);
    Move(outside);
    // Sliding off raises exit but keeps the button Pressed while the finger is held; only the
    // release outside returns it to Normal.
    EXPECT_EQ(a.Take(), "Highlighted enter Pressed press Pressed exit");
    Up(outside);
    EXPECT_EQ(a.Take(), "Normal");
    EXPECT_EQ(a.clicks, 1);
    // Selection moves on a completed click, not on the press, so b has kept it throughout.
    EXPECT_EQ(b.CurrentSelectionState(), SelectionState::Selected);

    // Made not interactable while pressed: Disabled over everything, no click at the release.
    Down(onA);
    a.Take();
    a.SetInteractable(false);
    EXPECT_EQ(a.Take(), "Disabled");
    EXPECT_EQ(a.TargetGraphic()->TransitionColor(), colors.disabledColor);
    Up(onA);
    // The release and the exit each run a transition again, and both resolve to Disabled. The exit
    // event is still raised; neither a click nor a selection follows.
    EXPECT_EQ(a.Take(), "Disabled Disabled exit");
    EXPECT_EQ(a.clicks, 1);
    a.SetInteractable(true);
    EXPECT_EQ(a.Take(), "Normal");

    // Enabling the behaviour runs the transition of its state at once.
    a.SetEnabled(false);
    // Disabling resets the tint without going through DoStateTransition: the log taken below holds
    // only the entry from enabling.
    EXPECT_EQ(a.TargetGraphic()->TransitionColor(), Color::White());
    a.SetEnabled(true);
    EXPECT_EQ(a.Take(), "Normal!");

    // A disabled behaviour takes no events at all.
    a.SetEnabled(false);
    Tap(onA);
    EXPECT_EQ(a.Take(), "");
    EXPECT_EQ(a.clicks, 1);
}

TEST_F(SelectableTest, MadeNotInteractableTheSelectionIsGivenUp)
{
    RecordingButton& a = MakeButton("a", {});
    Tap(ScreenCentre(a.GetRectTransform()));
    ASSERT_EQ(eventSystem->CurrentSelectedGameObject(), &a.GetGameObject());
    a.Take();
    a.SetInteractable(false);
    // One transition runs before the deselect event and one after it. Both give Disabled, because
    // the button is already not interactable by then.
    EXPECT_EQ(a.Take(), "Disabled deselect Disabled");
    EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), nullptr);
}

TEST_F(SelectableTest, CanvasGroupsDecideWhetherControlsBelowCanBeOperated)
{
    RectTransform& panel = MakeRect("panel", Root(), {800.0f, 800.0f});
    auto& group = Add<CanvasGroup>(panel);
    RectTransform& rect = MakeRect("button", panel, {300.0f, 150.0f});
    Add<Image>(rect);
    auto& button = Add<RecordingButton>(rect);
    const Vector2 on = ScreenCentre(rect);

    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Disabled);
    Tap(on);
    EXPECT_EQ(button.clicks, 0);

    // A group below that ignores its parents allows it again.
    RectTransform& inner = MakeRect("inner", panel, {800.0f, 800.0f});
    auto& innerGroup = Add<CanvasGroup>(inner);
    innerGroup.SetIgnoreParentGroups(true);
    // Passing false keeps the local placement. The inner rectangle has the panel's size and
    // centre, so the point computed earlier still hits the button.
    rect.SetParent(&inner, false);
    EXPECT_TRUE(button.IsInteractable());
    Tap(on);
    EXPECT_EQ(button.clicks, 1);

    // A disabled group counts for nothing.
    innerGroup.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    // With the inner group disabled, its permission to ignore parents stops counting too, so the
    // outer group's refusal reaches the button.
    innerGroup.SetEnabled(false);
    EXPECT_FALSE(button.IsInteractable()); // the outer group forbids it again
    group.SetEnabled(false);
    EXPECT_TRUE(button.IsInteractable());
    // The tap above selected the button, and that selection outlasts the time the groups forbade
    // it, unlike switching off the button's own flag, which gives it up.
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Selected);
}

TEST_F(SelectableTest, TogglesReportOnlyThePlayersChanges)
{
    RectTransform& rect = MakeRect("toggle", Root(), {200.0f, 200.0f});
    Add<Image>(rect);
    auto& toggle = Add<Toggle>(rect);
    std::vector<bool> changes;
    toggle.OnValueChanged().AddListener([&](bool on) { changes.push_back(on); }).LivesAsLongAsItsSource();

    // Fixes the starting state without a report, so the two taps must give exactly true, then
    // false.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.IsOn());
    Tap(ScreenCentre(rect));
    EXPECT_TRUE(toggle.IsOn());
    Tap(ScreenCentre(rect));
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    toggle.SetIsOnWithoutNotify(true);
    toggle.SetInteractable(false);
    Tap(ScreenCentre(rect));
    EXPECT_TRUE(toggle.IsOn());
    // Still two: neither the silent set to true nor the tap on the switched-off toggle was
    // reported.
    EXPECT_EQ(changes.size(), 2u);
}

TEST(UIEventTest, TemplateListenersSurviveRemovingTheRunTimeOnes)
{
    UIEvent<int> event;
    std::vector<std::string> calls;
    event.AddListener([&](int v) { calls.push_back("runtime " + std::to_string(v)); })
        .LivesAsLongAsItsSource();
    // Added after the run-time listener on purpose: being called first must come from its kind,
    // not from the order of adding.
    event.AddTemplateListener([&](int v) { calls.push_back("template " + std::to_string(v)); })
        .LivesAsLongAsItsSource();
    // A listener that removes itself and the next one, and adds one, during the invocation.
    Platform::Rx::Disposable self;
    // Both handles are declared before the listeners because the lambda captures them by reference
    // and uses them during the call.
    Platform::Rx::Disposable removable;
    self = event.AddListener(
        [&](int)
        {
            removable.Dispose();
            event.AddListener([&](int) { calls.push_back("late"); }).LivesAsLongAsItsSource();
            self.Dispose();
        });
    // Added after the listener that disposes it. Added earlier, it would already have run by then
    // and would prove nothing about removal during a call.
    removable = event.AddListener([&](int) { calls.push_back("removable"); });

    event.Invoke(1);
    // Template listeners first; the removed one is not called; the added one waits for the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"template 1", "runtime 1"}));
    calls.clear();
    event.Invoke(2);
    // A single "late" also shows that the self-removing listener is gone; had it run again, it
    // would have added another.
    EXPECT_EQ(calls, (std::vector<std::string>{"template 2", "runtime 2", "late"}));

    calls.clear();
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"template 3"}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(UIEventTest, AHandleMayOutliveItsEvent)
{
    // Declared outside the block so that the event is destroyed first; disposing the handle
    // afterwards must cope with a source that no longer exists.
    Platform::Rx::Disposable handle;
    {
        UIEvent<> event;
        handle = event.AddListener([] {});
    }
    handle.Dispose();
}

} // namespace
} // namespace UITests
