/*
 * Checks how labels break text into lines, measure styled runs and report the size a layout group
 * needs. Expected widths and line heights come from Font at the label's own size and style, so no
 * font measure is written into the tests. Layout reflects the latest text and rectangle without a
 * Step; sizes set by a layout group are checked after one.
 */
#include "Platform/Engine/Texture2D.h"
#include "UITestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace UITests
{
namespace
{

using LabelTest = UITest;

constexpr float Size = 40.0f;

float Width(const std::string& text, FontStyle style = FontStyle::Normal)
{
    return Font::MeasureWidth(text, Size, style);
}

// Joins the pieces of each line and puts a bar between lines, so a layout can be compared as one
// string. The bar depends on text already gathered, so an empty first line leaves no mark.
std::string LineTexts(const TextLayout& layout)
{
    std::string out;
    for (const TextLine& line : layout.lines)
    {
        if (!out.empty())
            out += '|';
        for (const TextPiece& piece : line.pieces)
            out += piece.text;
    }
    return out;
}

TEST_F(LabelTest, WrapsAtSpacesToItsWidthAndAsksForTheSizeItNeeds)
{
    auto& label = Add<Label>(MakeRect("label", Root()));
    label.SetFontSize(Size);
    label.SetText("alpha beta gamma");
    const float lineHeight = Font::Metrics(Size).lineHeight;

    // Unwrapped, one line as wide as its words and spaces.
    const float oneLine = Width("alpha") + Width("beta") + Width("gamma") + 2 * Width(" ");
    EXPECT_NEAR(label.PreferredWidth(), oneLine, 0.01f);
    // Measuring the whole string at once may differ a little from adding up its words and spaces,
    // so this comparison allows 2 units.
    EXPECT_NEAR(label.PreferredWidth(), Width("alpha beta gamma"), 2.0f);

    // In a width that holds two words: two lines, trailing spaces taking no room.
    label.GetRectTransform().SetSizeDelta({Width("alpha beta") + 1.0f, 100.0f});
    const TextLayout& wrapped = label.Layout();
    EXPECT_EQ(LineTexts(wrapped), "alpha beta|gamma");
    EXPECT_NEAR(wrapped.lines[0].width, Width("alpha") + Width(" ") + Width("beta"), 0.01f);
    EXPECT_NEAR(label.PreferredHeight(), 2 * lineHeight, 0.01f);

    // Line ends always break; without wrapping nothing else does.
    label.SetText("alpha beta\ngamma");
    label.SetWordWrapping(false);
    label.GetRectTransform().SetSizeDelta({10.0f, 100.0f});
    EXPECT_EQ(LineTexts(label.Layout()), "alpha beta|gamma");

    // A no-break space never breaks: the word it joins overflows instead.
    label.SetWordWrapping(true);
    label.SetText("alpha\u00A0beta gamma");
    // Room for the first word alone: a break at the no-break space would give three lines instead
    // of two.
    label.GetRectTransform().SetSizeDelta({Width("alpha") + 1.0f, 100.0f});
    EXPECT_EQ(LineTexts(label.Layout()), "alpha\u00A0beta|gamma");

    // Alignment places the lines in the rectangle.
    label.SetText("beta");
    label.SetAlignment(TextAnchor::LowerRight);
    label.GetRectTransform().SetSizeDelta({300.0f, 200.0f});
    const TextLine& line = label.Layout().lines.at(0);
    // x runs from the left and y down from the top, so the lower right takes the rectangle's size
    // less the line's.
    EXPECT_NEAR(line.x, 300.0f - Width("beta"), 0.01f);
    EXPECT_NEAR(line.y, 200.0f - lineHeight, 0.01f);
}

TEST_F(LabelTest, RunsOfTheTagsAreMeasuredInTheirStyle)
{
    auto& label = Add<Label>(MakeRect("label", Root(), {2000.0f, 100.0f}));
    label.SetFontSize(Size);
    auto texture = std::make_shared<Texture2D>(64, 32);
    label.SetSpriteSheet({Sprite::Create(texture, {0.0f, 0.0f, 64.0f, 32.0f}, {0.5f, 0.5f})});
    label.SetText("<b>Bold</b> <size=50%>small</size><sprite=0 tint>x");

    // The five runs are the bold word, the space, the small word, the sprite and the x; each fits
    // in one piece.
    ASSERT_EQ(label.Runs().size(), 5u);
    const auto& pieces = label.Layout().lines.at(0).pieces;
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0].text, "Bold");
    EXPECT_NEAR(pieces[0].width, Width("Bold", FontStyle::Bold), 0.01f);
    EXPECT_NEAR(pieces[2].width, Font::MeasureWidth("small", Size / 2), 0.01f);
    EXPECT_FLOAT_EQ(pieces[2].fontSize, Size / 2);
    // The inline sprite is the run's font size high, at its own aspect.
    EXPECT_EQ(pieces[3].run, 3u);
    EXPECT_NEAR(pieces[3].width, Size * 2.0f, 0.01f);
    EXPECT_NEAR(pieces[4].x, pieces[3].x + pieces[3].width, 0.01f);
}

TEST_F(LabelTest, LayoutGroupsSizeWrappedLabelsByTheWidthTheyGiveThem)
{
    RectTransform& group = MakeRect("group", Root(), {0.0f, 0.0f});
    auto& layout = Add<VerticalLayoutGroup>(group);
    layout.SetChildForceExpandHeight(false);
    auto& fitter = Add<ContentSizeFitter>(group);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The width is fixed here and the fitter drives just the height, which the label can tell only
    // once its width is known.
    group.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, Width("alpha beta") + 1.0f);
    auto& label = Add<Label>(MakeRect("label", group));
    label.SetFontSize(Size);
    label.SetText("alpha beta gamma");
    Step();

    const float lineHeight = Font::Metrics(Size).lineHeight;
    EXPECT_NEAR(group.Rect().height, 2 * lineHeight, 0.01f);
    EXPECT_NEAR(label.GetRectTransform().Rect().width, Width("alpha beta") + 1.0f, 0.01f);

    // A longer text grows the group at the next layout pass.
    label.SetText("alpha beta gamma delta epsilon");
    Step();
    EXPECT_NEAR(group.Rect().height, label.PreferredHeight(), 0.01f);
    // Without this, the check above would also pass if neither height had grown past two lines.
    EXPECT_GT(group.Rect().height, 2 * lineHeight + 1.0f);
}

} // namespace
} // namespace UITests
