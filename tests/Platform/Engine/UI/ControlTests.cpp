/*
 * Checks a slider, a text field and a dropdown through their setters and, for the first two,
 * through simulated pointer, text or key input. Listeners append each reported value to a local
 * list, which is compared with the exact sequence expected, so a missing event and a surplus one
 * both fail. Queued input takes effect on the Step that follows, so the checks come after it.
 */
#include "UITestSupport.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace UITests
{
namespace
{

using ControlTest = UITest;

// With the anchors on opposite corners, the zero size given to MakeRect is the difference from the
// parent's size, so the rectangle covers the parent and follows its changes.
RectTransform& Stretched(const std::string& name, Transform& parent)
{
    RectTransform& rect = MakeRect(name, parent, {0.0f, 0.0f});
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    return rect;
}

TEST_F(ControlTest, SliderKeepsItsValueInRangeAndShowsIt)
{
    RectTransform& rect = MakeRect("slider", Root(), {1000.0f, 100.0f});
    Add<Image>(rect);
    auto& slider = Add<Slider>(rect);
    // The fill's own size is zero, so its extent comes entirely from the anchors the slider sets
    // inside the fill area.
    RectTransform& fill = MakeRect("fill", Stretched("fill area", rect), {0.0f, 0.0f});
    RectTransform& handle = MakeRect("handle", Stretched("handle area", rect), {20.0f, 0.0f});
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    std::vector<float> changes;
    slider.OnValueChanged().AddListener([&](float v) { changes.push_back(v); }).LivesAsLongAsItsSource();

    slider.SetMaxValue(10.0f);
    slider.SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    ExpectNear(fill.AnchorMax(), {0.25f, 1.0f});
    ExpectNear(handle.AnchorMin(), {0.25f, 0.0f});
    slider.SetValue(2.5f);  // no change, no event
    slider.SetValue(42.0f); // clamped
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    // This leaves the value at 4 without an event. The normalized 0.26 then means 2.6 of 10, which
    // whole numbers round to 3.
    slider.SetValueWithoutNotify(4.0f);
    slider.SetWholeNumbers(true);
    slider.SetNormalizedValue(0.26f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    // The range shrinking below the value takes the value with it.
    slider.SetMaxValue(2.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    // Neither the repeated 2.5 nor the silent 4 is listed; the clamped 42 arrives as 10, and the
    // shrunken range reports its 2 like a set value.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 10.0f, 3.0f, 2.0f}));

    // Reversed, the fill runs from the other end.
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(false);
    slider.SetValueWithoutNotify(2.5f);
    slider.SetDirection(Slider::Direction::RightToLeft);
    ExpectNear(fill.AnchorMin(), {0.75f, 0.0f});
    ExpectNear(fill.AnchorMax(), {1.0f, 1.0f});

    // The player presses and drags in the handle's area, at once without a threshold.
    slider.SetDirection(Slider::Direction::LeftToRight);
    const auto corners = rect.GetWorldCorners();
    const float left = corners[0].x;
    const float width = corners[2].x - corners[0].x;
    const float y = ScreenCentre(rect).y;
    // The handle area is as wide as the slider, so 60% of the width stands for 6 in a range of 10.
    Down({left + width * 0.6f, y});
    EXPECT_NEAR(slider.Value(), 6.0f, 1e-3f);
    Move({left + width * 0.6f + 2.0f, y});
    EXPECT_NEAR(slider.Value(), 6.0f + 2.0f / width * 10.0f, 1e-3f);
    // Twice the width lies past the right end; the drag goes on outside the rectangle and the
    // value stops at the maximum.
    Move({left + width * 2.0f, y});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    Up({left + width * 2.0f, y});
}

TEST_F(ControlTest, TextInputTakesTypingWhileSelectedAndLetsListenersReplaceTheText)
{
    RectTransform& rect = MakeRect("field", Root(), {600.0f, 100.0f});
    Add<Image>(rect);
    auto& field = Add<InputField>(rect);
    auto& label = Add<Label>(Stretched("text", rect));
    field.SetTextComponent(&label);
    std::vector<std::string> changes;
    int selections = 0;
    field.SelectEvent().AddListener([&] { ++selections; }).LivesAsLongAsItsSource();
    // A name filter: digits are taken out as they are typed.
    field.OnValueChanged()
        .AddListener(
            [&](const std::string& text)
            {
                // Recording comes before SetText because that call can raise this event again from
                // inside the listener: the text with the digit is listed first, then the filtered
                // one. The nested call sets a text that is already free of digits, which is no
                // change, so the recursion ends there.
                changes.push_back(text);
                std::string clean = text;
                // std::isdigit is undefined for most negative values, which a plain char can hold
                // for non-ASCII bytes, hence the cast.
                std::erase_if(clean, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
                field.SetText(clean);
            })
        .LivesAsLongAsItsSource();

    // Not selected: typing goes nowhere.
    Queue(PlatformEvent::TextInput("zz"));
    Step();
    EXPECT_EQ(field.Text(), "");

    Tap(ScreenCentre(rect));
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(field.IsFocused());
    Queue(PlatformEvent::TextInput("a<b>"));
    Step();
    Queue(PlatformEvent::TextInput("1c"));
    Step();
    EXPECT_EQ(field.Text(), "a<b>c");
    EXPECT_EQ(changes, (std::vector<std::string>{"a<b>", "a<b>1c", "a<b>c"}));
    // The label shows the text as typed, never as tags.
    EXPECT_EQ(label.Text(), RichText::Escape("a<b>c"));
    EXPECT_EQ(label.Runs().size(), 1u);
    EXPECT_EQ(label.Runs()[0].text, "a<b>c");

    Queue(PlatformEvent::KeyDown(KeyCode::Backspace));
    Queue(PlatformEvent::KeyUp(KeyCode::Backspace));
    Step();
    EXPECT_EQ(field.Text(), "a<b>");

    // Read-only: selected and active, but the typing is ignored.
    field.SetReadOnly(true);
    Queue(PlatformEvent::TextInput("x"));
    Step();
    EXPECT_EQ(field.Text(), "a<b>");
    field.SetReadOnly(false);

    // Return ends the editing; selecting another control too.
    Queue(PlatformEvent::KeyDown(KeyCode::Return));
    Step();
    EXPECT_FALSE(field.IsFocused());
    field.ActivateInputField();
    EXPECT_TRUE(field.IsFocused());
    auto& other = Add<Button>(MakeRect("other", Root(), {100.0f, 100.0f}, {0.0f, 500.0f}));
    other.Select();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(field.HasSelection());

    // Code can select it too; a text set by code is reported as well.
    field.Select();
    // The tap made the first selection and this Select the second; ActivateInputField above
    // resumed the editing without a select event.
    EXPECT_EQ(selections, 2);
    EXPECT_TRUE(field.IsFocused());
    changes.clear();
    field.SetText("Name");
    field.SetTextWithoutNotify("Other");
    EXPECT_EQ(changes, (std::vector<std::string>{"Name"}));
}

TEST_F(ControlTest, DropdownChoosesAmongItsOptions)
{
    RectTransform& rect = MakeRect("dropdown", Root(), {300.0f, 80.0f});
    auto& dropdown = Add<Dropdown>(rect);
    auto& caption = Add<Label>(Stretched("caption", rect));
    dropdown.SetCaptionText(&caption);
    std::vector<int> changes;
    dropdown.OnValueChanged().AddListener([&](int v) { changes.push_back(v); }).LivesAsLongAsItsSource();

    dropdown.SetValue(1); // no options: nothing to choose
    dropdown.AddOptions({"first", "second", "third"});
    EXPECT_EQ(caption.Text(), "first");
    dropdown.SetValue(2);
    dropdown.SetValue(2);
    dropdown.SetValue(9); // kept inside the options: still the last
    EXPECT_EQ(caption.Text(), "third");
    // The caption follows even a silent change; the -3 below is then held at 0, the current value,
    // and reports nothing.
    dropdown.SetValueWithoutNotify(0);
    EXPECT_EQ(caption.Text(), "first");
    dropdown.SetValue(-3);
    EXPECT_EQ(changes, (std::vector<int>{2}));

    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(caption.Text(), "");
}

} // namespace
} // namespace UITests
