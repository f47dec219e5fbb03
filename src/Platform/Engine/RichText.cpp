/*
 * Turns a tagged label text into runs of one style each, in a single pass from left to right. The
 * parser cuts the text at each '<' and tries what follows as a tag. A style tag changes the stacks
 * from which the style of later text is read, a sprite tag adds a run of its own, and a bracket
 * that opens no valid tag is kept as text. No input makes the parser report an error. Escaping and
 * parsing share the word joiner as their signal, so the two must change together.
 */
#include "Platform/Engine/RichText.h"

#include "Platform/Engine/Detail/TextStorage.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Platform::Engine
{

namespace
{

// U+2060 WORD JOINER in UTF-8: invisible, and marks the '<' before it as plain text.
constexpr std::string_view WordJoiner = "\xE2\x81\xA0";
// Longer runs between angle brackets are never tags.
constexpr size_t MaxTagLength = 128;

struct NamedColor
{
    std::string_view name;
    Color32 color;
};

// The names the labels' colour tag knows. "grey" is among them: the system's own texts use it.
constexpr std::array<NamedColor, 9> NamedColors = {{
    {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"green", {0, 255, 0, 255}},
    {"grey", {128, 128, 128, 255}},
    {"orange", {255, 128, 0, 255}},
    {"purple", {160, 32, 240, 255}},
    {"red", {255, 0, 0, 255}},
    {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
}};

// Lowers ASCII letters only; the bytes of multi-byte UTF-8 characters pass through unchanged, and
// so does the length.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads two hex digits, "80" giving 128. The view must hold at least two characters, which the
// callers check first.
std::optional<uint8_t> HexByte(std::string_view two)
{
    int high = HexDigit(two[0]);
    int low = HexDigit(two[1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    return static_cast<uint8_t>(high * 16 + low);
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color32> HexColor(std::string_view text)
{
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    // Alpha starts at 255, so the form without alpha digits is opaque.
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    // Seven characters give three rounds, at offsets 1, 3 and 5; nine give a fourth at offset 7
    // for the alpha.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i)
    {
        auto byte = HexByte(text.substr(1 + i * 2, 2));
        if (!byte)
            return std::nullopt;
        channels[i] = *byte;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

// Names are compared exactly, which works for any case because ApplyTag has already lowered the
// tag.
std::optional<Color32> ColorValue(std::string_view value)
{
    if (auto hex = HexColor(value))
        return hex;
    for (const auto& named : NamedColors)
        if (named.name == value)
            return named.color;
    return std::nullopt;
}

// The whole text has to be one finite number: trailing characters, an empty text, and the "inf"
// and "nan" that from_chars accepts are refused.
std::optional<float> Number(std::string_view text)
{
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A whole, non-negative number that fits an int; "3x", "-1" and an overflowing value give none.
std::optional<int> Index(std::string_view text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// Holds the state of one parse: the runs so far and the styles open at the current position. Run
// moves the runs out, so a parser serves for one text.
class Parser
{
public:
    Parser() = default;
    // Takes over a caller's old vector and empties it, which keeps its capacity for the new runs.
    explicit Parser(std::vector<RichTextRun> storage) : _runs(std::move(storage)) { _runs.clear(); }

    std::vector<RichTextRun> Run(std::string_view text)
    {
        size_t i = 0;
        while (i < text.size())
        {
            size_t open = text.find('<', i);
            if (open == std::string_view::npos)
            {
                AppendText(text.substr(i));
                break;
            }
            AppendText(text.substr(i, open - i));
            i = open + 1;
            // The joiner is tested before any tag, so an escaped bracket cannot open one. "<",
            // joiner, "b>" comes out as the plain text "<b>", merged into one run when the style
            // is unchanged.
            if (text.substr(i, WordJoiner.size()) == WordJoiner)
            {
                AppendText("<"); // escaped
                i += WordJoiner.size();
                continue;
            }
            size_t close = text.find('>', i);
            // Another '<' before the '>' means this bracket is plain text. In "a < b <b>c" the
            // first one is kept and the second still opens the tag.
            size_t nextOpen = text.find('<', i);
            if (close != std::string_view::npos && close < nextOpen && close - i <= MaxTagLength &&
                ApplyTag(text.substr(i, close - i)))
            {
                i = close + 1;
                continue;
            }
            // Only the bracket is added, and `i` stands just after it, so the next round searches
            // the rest for tags again.
            AppendText("<"); // not a tag: the bracket and what follows are text
        }
        return std::move(_runs);
    }

private:
    // Takes the innermost open value of each kind; a kind with an empty stack keeps the default of
    // TextStyle.
    TextStyle Current() const
    {
        TextStyle style;
        style.bold = _boldDepth > 0;
        if (!_colors.empty())
            style.color = _colors.back();
        if (!_alphas.empty())
            style.alpha = _alphas.back();
        if (!_sizes.empty())
            style.sizeScale = _sizes.back();
        if (!_offsets.empty())
            style.verticalOffsetEm = _offsets.back();
        return style;
    }

    void AppendText(std::string_view text)
    {
        if (text.empty())
            return;
        TextStyle style = Current();
        // Text in an unchanged style is joined to the run before it, so "a<b></b>b" gives one run.
        // A sprite run is never extended, and text after it starts a new one.
        if (!_runs.empty() && _runs.back().kind == RichTextRunKind::Text && _runs.back().style == style)
        {
            _runs.back().text += text;
            return;
        }
        RichTextRun run;
        run.text = std::string(text);
        run.style = style;
        _runs.push_back(std::move(run));
    }

    // True even for an empty stack: a stray closing tag still counts as a tag, so it vanishes
    // instead of showing up as text.
    template <typename T> static bool Pop(std::vector<T>& stack)
    {
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    // Applies one tag (the text between the brackets); false when it is not a tag of ours.
    bool ApplyTag(std::string_view raw)
    {
        const std::string tag = Lower(raw);
        std::string_view t = tag;
        if (t == "b")
        {
            ++_boldDepth;
            return true;
        }
        if (t == "/b")
        {
            // The depth stays at zero or above; otherwise a stray "</b>" would cancel a later
            // "<b>".
            if (_boldDepth > 0)
                --_boldDepth;
            return true;
        }
        if (t == "/color")
            return Pop(_colors);
        if (t == "/alpha")
            return Pop(_alphas);
        if (t == "/size")
            return Pop(_sizes);
        if (t == "/voffset")
            return Pop(_offsets);
        if (t.starts_with("#"))
            return Push(_colors, HexColor(t));
        if (t.starts_with("color="))
            return Push(_colors, ColorValue(t.substr(6)));
        if (t.starts_with("alpha="))
        {
            auto value = t.substr(6);
            // Exactly "#" and two digits, which also gives HexByte the two characters it needs.
            if (value.size() != 3 || value[0] != '#')
                return false;
            return Push(_alphas, HexByte(value.substr(1)));
        }
        if (t.starts_with("size=") && t.ends_with("%"))
        {
            // The 6 is the length of "size=" plus the "%": "size=50%" has 8 characters, so 2 are
            // read from offset 5, and the scale is 0.5.
            auto percent = Number(t.substr(5, t.size() - 6));
            if (!percent || *percent < 0)
                return false;
            _sizes.push_back(*percent / 100.0f);
            return true;
        }
        // The 10 counts "voffset=" and "em": "voffset=0.5em" has 13 characters, leaving the 3 of
        // "0.5". Negative values are allowed and lower the text.
        if (t.starts_with("voffset=") && t.ends_with("em"))
            return Push(_offsets, Number(t.substr(8, t.size() - 10)));
        if (t.starts_with("sprite"))
            return Sprite(t.substr(6));
        return false;
    }

    // Opens a style when its value could be read. Without a value nothing is pushed and false
    // makes the caller keep the tag as text.
    template <typename T, typename U> static bool Push(std::vector<T>& stack, const std::optional<U>& value)
    {
        if (!value)
            return false;
        stack.push_back(*value);
        return true;
    }

    // `<sprite=N attributes>` or `<sprite index=N attributes>`; the attributes, separated by
    // blanks, are `index=N`, `tint`, `tint=0|1` and `color=#...`.
    bool Sprite(std::string_view rest)
    {
        // The run is built aside and added only at the end, so a tag refused halfway leaves
        // nothing behind.
        RichTextRun run;
        run.kind = RichTextRunKind::Sprite;
        run.style = Current();
        bool hasIndex = false;
        if (rest.starts_with("="))
        {
            size_t end = rest.find(' ');
            auto index =
                Index(rest.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1));
            if (!index)
                return false;
            run.spriteIndex = *index;
            hasIndex = true;
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        }
        else if (!rest.empty() && rest[0] != ' ')
            return false; // "<spritesheet>" and the like are text
        while (!rest.empty())
        {
            size_t begin = rest.find_first_not_of(' ');
            if (begin == std::string_view::npos)
                break;
            rest = rest.substr(begin);
            size_t end = rest.find(' ');
            // With no further blank `end` is npos, and the attribute is all that remains.
            std::string_view attribute = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
            if (attribute == "tint" || attribute == "tint=1")
                run.spriteTint = true;
            else if (attribute == "tint=0")
                run.spriteTint = false;
            else if (attribute.starts_with("index=") && !hasIndex)
            {
                auto index = Index(attribute.substr(6));
                if (!index)
                    return false;
                run.spriteIndex = *index;
                hasIndex = true;
            }
            else if (attribute.starts_with("color="))
            {
                auto color = HexColor(attribute.substr(6));
                if (!color)
                    return false;
                run.spriteColor = color;
            }
            else
                return false;
        }
        // A sprite without an index names nothing to draw, so "<sprite tint>" stays text.
        if (!hasIndex)
            return false;
        _runs.push_back(std::move(run));
        return true;
    }

    std::vector<RichTextRun> _runs;
    int _boldDepth = 0;
    std::vector<Color32> _colors;
    std::vector<uint8_t> _alphas;
    std::vector<float> _sizes;
    std::vector<float> _offsets;
};

} // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view text)
{
    return Parser().Run(text);
}

std::vector<RichTextRun> Detail::ParseRichText(std::string_view text, std::vector<RichTextRun> storage)
{
    return Parser(std::move(storage)).Run(text);
}

std::string RichText::Escape(std::string_view text)
{
    std::string out;
    // Leaves room for two joiners of three bytes each before the string has to grow.
    out.reserve(text.size() + 8);
    for (char c : text)
    {
        out += c;
        if (c == '<')
            out += WordJoiner;
    }
    return out;
}

} // namespace Platform::Engine
