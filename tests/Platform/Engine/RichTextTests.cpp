/*
 * Checks RichText::Parse by turning its runs into a compact one-line text and comparing that with
 * the expected one. Describe() does the turning, so a table row needs just the markup and a short
 * string, and a mismatch prints readably. The rows cover styles, nesting, sprites, and tags that
 * are malformed or closed without being open. The last tests cover the colour names and check that
 * RichText::Escape gives text which Parse reads back unchanged.
 */
#include "Platform/Engine/RichText.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace Platform::Engine;

namespace
{

// Eight digits in the order red, green, blue, alpha, the same order as in the #RRGGBBAA markup.
std::string Hex(Color32 c)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// One line per run: T"text" or S<index>, then the attributes that differ from the defaults.
std::string Describe(const std::vector<RichTextRun>& runs)
{
    std::string out;
    for (const auto& run : runs)
    {
        if (!out.empty())
            out += ' ';
        if (run.kind == RichTextRunKind::Text)
            out += "T\"" + run.text + "\"";
        else
        {
            out += 'S';
            out += std::to_string(run.spriteIndex);
        }
        std::string attributes;
        // Attributes appear in the fixed order of the checks below: tint, sc, b, c, a, s, v. The
        // expected strings must keep that order whatever the order of the tags in the markup.
        auto add = [&](const std::string& a) { attributes += (attributes.empty() ? "" : " ") + a; };
        if (run.spriteTint)
            add("tint");
        if (run.spriteColor)
            add("sc=" + Hex(*run.spriteColor));
        if (run.style.bold)
            add("b");
        if (run.style.color)
            add("c=" + Hex(*run.style.color));
        if (run.style.alpha)
        {
            // Two hex digits and the terminating null take three of the four chars.
            char alpha[4];
            std::snprintf(alpha, sizeof alpha, "%02X", *run.style.alpha);
            add(std::string("a=") + alpha);
        }
        // Exact comparison works because an untouched run holds exactly 1, and the offset below
        // exactly 0; a scale that was set to 100% would not be shown.
        if (run.style.sizeScale != 1.0f)
            add("s=" + Number(run.style.sizeScale));
        if (run.style.verticalOffsetEm != 0.0f)
            add("v=" + Number(run.style.verticalOffsetEm));
        if (!attributes.empty())
            out += "{" + attributes + "}";
    }
    return out;
}

struct ParseCase
{
    const char* input;
    const char* runs;
};

class RichTextParseTest : public testing::TestWithParam<ParseCase>
{
};

// The markup is also the failure message, which tells the rows apart, as their generated names are
// plain numbers.
TEST_P(RichTextParseTest, GivesTheRunsAndStyles)
{
    EXPECT_EQ(Describe(RichText::Parse(GetParam().input)), GetParam().runs) << GetParam().input;
}

// Two adjacent stretches with equal style form one run: in <b><b>a</b>b</b>c the inner close
// leaves bold on, so a and b join as "ab". Closing a tag returns to the enclosing value of its
// kind, so the size goes 0.9, 0.5, 0.9 in the nested size row. A colour of six digits gets alpha
// FF, and a sprite's own colour (sc) is kept apart from the text colour (c) around it.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParseTest,
    testing::Values(
        ParseCase{"plain text", "T\"plain text\""}, ParseCase{"", ""},
        ParseCase{"<b>bold</b> normal", "T\"bold\"{b} T\" normal\""},
        ParseCase{"<B>Bold</B>", "T\"Bold\"{b}"}, ParseCase{"<b><b>a</b>b</b>c", "T\"ab\"{b} T\"c\""},
        ParseCase{"<color=#FF0000>red</color>", "T\"red\"{c=FF0000FF}"},
        ParseCase{"<color=#11223344>unclosed", "T\"unclosed\"{c=11223344}"},
        ParseCase{"<color=Yellow>y</color>", "T\"y\"{c=FFFF00FF}"},
        ParseCase{"<color=grey>5</color>", "T\"5\"{c=808080FF}"},
        ParseCase{"<#FFFFFF>name</color>!", "T\"name\"{c=FFFFFFFF} T\"!\""},
        ParseCase{"<#12345678>x", "T\"x\"{c=12345678}"},
        ParseCase{"<color=red>a<color=blue>b</color>c</color>d",
                  "T\"a\"{c=FF0000FF} T\"b\"{c=0000FFFF} T\"c\"{c=FF0000FF} T\"d\""},
        ParseCase{"<alpha=#7F>05</alpha>:", "T\"05\"{a=7F} T\":\""},
        ParseCase{"<alpha=#00><voffset=-0.4em>59</voffset>", "T\"59\"{a=00 v=-0.4}"},
        ParseCase{"<size=40%>small</size>", "T\"small\"{s=0.4}"},
        ParseCase{"<size=90%>a<size=50%>b</size>c", "T\"a\"{s=0.9} T\"b\"{s=0.5} T\"c\"{s=0.9}"},
        // Out-of-order closes: each kind of tag closes its own.
        ParseCase{"  <voffset=0.3em><size=40%><sprite=0 tint></voffset></size>\u00A0",
                  "T\"  \" S0{tint s=0.4 v=0.3} T\"\u00A0\""},
        ParseCase{"<b><color=red>a</b>b</color>c", "T\"a\"{b c=FF0000FF} T\"b\"{c=FF0000FF} T\"c\""},
        ParseCase{"<sprite index=1 tint=1>1,250", "S1{tint} T\"1,250\""},
        ParseCase{"<sprite=2 tint=0>", "S2"},
        ParseCase{"<color=#FFE03D><size=90%><sprite=1 color=#FFE03DFF></size>50</color>",
                  "S1{sc=FFE03DFF c=FFE03DFF s=0.9} T\"50\"{c=FFE03DFF}"},
        ParseCase{"<sprite=0 tint><color=#FFFFFF>12</color>", "S0{tint} T\"12\"{c=FFFFFFFF}"},
        ParseCase{"<sprite=0><sprite=1>", "S0 S1"},
        // Closing what is not open drops the tag.
        ParseCase{"</b>x</color></size></voffset></alpha>", "T\"x\""},
        // Anything else between brackets is text, as written.
        ParseCase{"<i>x</i>", "T\"<i>x</i>\""}, ParseCase{"<color=pink>x", "T\"<color=pink>x\""},
        ParseCase{"<color=#12345>x", "T\"<color=#12345>x\""}, ParseCase{"<size=40>x", "T\"<size=40>x\""},
        ParseCase{"<voffset=3px>x", "T\"<voffset=3px>x\""}, ParseCase{"<alpha=#ABC>x", "T\"<alpha=#ABC>x\""},
        ParseCase{"<sprite>x", "T\"<sprite>x\""}, ParseCase{"<sprite=a>x", "T\"<sprite=a>x\""},
        ParseCase{"<sprite=1 flip>x", "T\"<sprite=1 flip>x\""},
        ParseCase{"<spritesheet=1>", "T\"<spritesheet=1>\""},
        ParseCase{"1 < 2 and 3 > 2", "T\"1 < 2 and 3 > 2\""}, ParseCase{"<<b>x", "T\"<\" T\"x\"{b}"},
        ParseCase{"<b", "T\"<b\""}, ParseCase{"<>", "T\"<>\""}));

TEST(RichTextTest, EveryColourNameIsKnown)
{
    const std::pair<const char*, const char*> names[] = {
        {"black", "000000FF"},  {"blue", "0000FFFF"},   {"green", "00FF00FF"},
        {"orange", "FF8000FF"}, {"purple", "A020F0FF"}, {"red", "FF0000FF"},
        {"white", "FFFFFFFF"},  {"yellow", "FFFF00FF"}, {"grey", "808080FF"},
    };
    // The tag is left open, so the colour must reach the end of the text without a close.
    for (const auto& [name, hex] : names)
        EXPECT_EQ(Describe(RichText::Parse(std::string("<color=") + name + ">x")),
                  std::string("T\"x\"{c=") + hex + "}")
            << name;
}

// An escaped text reads back as exactly itself, in the style around it, and opens no tag.
TEST(RichTextTest, EscapedTextsRoundTripAndNeverOpenATag)
{
    // Besides whole tags, the list has doubled brackets and a lone bracket at the end, where the
    // bracket would sit right before the </color> that follows.
    const std::string inputs[] = {
        "<b>hacker</b>",
        "<color=red>",
        "<sprite=0>",
        "a<<b>>c",
        "<",
        "x<",
        "<\u2060b>", // already holds a word joiner
        "plain",
        "",
        "</color></b>",
    };
    for (const std::string& input : inputs)
    {
        // The colour around the input gives it a style of its own, so it cannot merge with the
        // plain tail. An input that opened or closed a tag would change the number of runs, their
        // text or their style.
        auto runs = RichText::Parse("<color=#FFFFFF>" + RichText::Escape(input) + "</color>tail");
        ASSERT_FALSE(runs.empty()) << input;
        if (input.empty())
        {
            // Empty input leaves nothing between the colour tags, and no empty run is made for it,
            // so the tail comes first.
            EXPECT_EQ(Describe(runs), "T\"tail\"");
            continue;
        }
        // One run for the input and one for the tail; more would mean that the input was split.
        ASSERT_EQ(runs.size(), 2u) << input;
        EXPECT_EQ(runs[0].kind, RichTextRunKind::Text);
        EXPECT_EQ(runs[0].text, input);
        EXPECT_EQ(runs[0].style.color, (Color32{255, 255, 255, 255})) << input;
        EXPECT_FALSE(runs[0].style.bold) << input;
        // The tail has no attributes, which shows that the real </color> was still recognised
        // right after the escaped text.
        EXPECT_EQ(Describe({runs[1]}), "T\"tail\"") << input;
    }
}

} // namespace
