/*
 * Parses a label's rich text into runs, breaks them into lines and caches the results until
 * something they depend on changes. `Runs` feeds `LayoutInWidth`, which gathers atoms into words
 * for a `LineBuilder`; `Layout` then aligns the lines in the rectangle. The caches are filled on
 * first read by const methods and dropped by the setters. Dropped storage goes to a per-thread
 * shelf, from which the next parse or layout takes it.
 */
#include "Platform/Engine/UI/Label.h"

#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/Detail/TextStorage.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Platform::Engine
{

namespace
{

// The smallest unit of line breaking: a word's part in one run, a space, or a sprite.
struct Atom
{
    std::size_t run = 0;
    std::string text;
    float width = 0.0f;
    float fontSize = 0.0f;
    bool sprite = false;
    FontStyle face = FontStyle::Normal;
};

float HorizontalShare(TextAnchor alignment)
{
    // The anchors are numbered in rows of three. Value 5 gives 5 % 3 = 2, a share of 1 (all free
    // width before the line, so flush right), and 5 / 3 = 1, a vertical share of 0.5 (middle).
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

float VerticalShare(TextAnchor alignment)
{
    return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

// The storage that laid-out texts leave behind when their label changes, for the next layout to
// fill again (labels are laid out on the main thread only): the runs of a few texts, a few
// layouts, and the words and spaces of the one layout in progress. The shelves are fixed, so
// keeping costs nothing either.
constexpr std::size_t Kept = 4;

// Both shelves work as stacks: slots below the count hold storage to hand out, the others are free
// to be filled.
struct Spare
{
    std::array<std::vector<RichTextRun>, Kept> runs;
    std::size_t runCount = 0;
    std::array<TextLayout, Kept> layouts;
    std::size_t layoutCount = 0;
    std::vector<Atom> word;
    std::vector<Atom> spaces;
};

Spare& Spares()
{
    thread_local Spare spare;
    return spare;
}

void KeepRuns(std::optional<std::vector<RichTextRun>>& runs)
{
    Spare& spare = Spares();
    if (runs && spare.runCount < Kept)
        spare.runs[spare.runCount++] = std::move(*runs);
    // Reset even when the shelf is full: the empty optional is what makes `Runs` parse again.
    runs.reset();
}

std::vector<RichTextRun> TakeRuns()
{
    Spare& spare = Spares();
    return spare.runCount > 0 ? std::move(spare.runs[--spare.runCount]) : std::vector<RichTextRun>();
}

void KeepLayout(std::optional<TextLayout>& layout)
{
    Spare& spare = Spares();
    if (layout && spare.layoutCount < Kept)
        spare.layouts[spare.layoutCount++] = std::move(*layout);
    layout.reset();
}

TextLayout TakeLayout()
{
    Spare& spare = Spares();
    // The layout comes with its old lines and sizes, which `LineBuilder` and the end of
    // `LayoutInWidth` overwrite.
    return spare.layoutCount > 0 ? std::move(spare.layouts[--spare.layoutCount]) : TextLayout{};
}

// Lines are made in `lines` (what it held is overwritten, its room kept): line by line, each
// line's pieces in that line's own vector.
class LineBuilder
{
public:
    LineBuilder(std::vector<TextLine>& lines, std::vector<Atom>& pendingSpaces, float maxWidth, bool wrap,
                float emptyLineHeight)
        : _lines(lines), _pendingSpaces(pendingSpaces), _maxWidth(maxWidth), _wrap(wrap),
          _emptyLineHeight(emptyLineHeight)
    {
        _pendingSpaces.clear();
        Open();
    }

    void Add(const std::vector<Atom>& word)
    {
        // The word is measured whole before any of it is placed, so its parts in different runs
        // wrap together. In a width of 100, a line of 60 with a space of 5 keeps a word of 35 but
        // sends one of 40 to the next line, and the space is dropped. A word too wide for any line
        // is still placed when the line has no content.
        float wordWidth = 0.0f;
        for (const Atom& atom : word)
            wordWidth += atom.width;
        float spacesWidth = 0.0f;
        for (const Atom& space : _pendingSpaces)
            spacesWidth += space.width;
        // NOTE: a small tolerance, so that a text laid out in its own preferred width does not
        // wrap over rounding.
        if (_wrap && _hasContent && Line().width + spacesWidth + wordWidth > _maxWidth + 0.01f)
        {
            EndLine();
            _pendingSpaces.clear();
        }
        for (const Atom& space : _pendingSpaces)
            Place(space);
        _pendingSpaces.clear();
        for (const Atom& atom : word)
            Place(atom);
        _hasContent = true;
    }

    void AddSpace(Atom space) { _pendingSpaces.push_back(std::move(space)); }

    void EndLine()
    {
        // Spaces at the end of a line take no room.
        _pendingSpaces.clear();
        // Nothing was placed on this line, so "a\n\nb" still gets a middle line of full height.
        if (Line().height == 0.0f)
            Line().height = _emptyLineHeight;
        ++_count;
        Open();
        _hasContent = false;
    }

    void Finish()
    {
        // Empty text yields no lines, while "a\n" yields two, because the line after a break
        // counts. `EndLine` opens one slot too many; the resize cuts it off, along with lines left
        // from a longer earlier layout.
        if (_hasContent || _count > 0 || !Line().pieces.empty())
            EndLine();
        _lines.resize(_count);
    }

private:
    // The slot at `_count` exists from the constructor on, as `Open` runs after each finished
    // line. `Open` may reallocate the vector, so don't hold this reference across it.
    TextLine& Line() { return _lines[_count]; }

    // The next line, empty, in the storage's next slot.
    void Open()
    {
        if (_count == _lines.size())
        {
            _lines.emplace_back();
            return;
        }
        TextLine& line = _lines[_count];
        // Cleared field by field, so that the pieces vector keeps its room.
        line.pieces.clear();
        line.x = 0.0f;
        line.y = 0.0f;
        line.width = 0.0f;
        line.height = 0.0f;
    }

    void Place(const Atom& atom)
    {
        TextLine& line = Line();
        // Text of one run stays one piece; a sprite is always a piece of its own.
        const bool merge =
            !line.pieces.empty() && !atom.sprite && !_lastWasSprite && line.pieces.back().run == atom.run;
        if (merge)
        {
            TextPiece& piece = line.pieces.back();
            piece.text += atom.text;
            piece.width += atom.width;
        }
        else
        {
            // `line.width` is still the width before this atom, which is where the piece starts,
            // so it may grow only afterwards.
            line.pieces.push_back(TextPiece{atom.run, atom.text, line.width, atom.width, atom.fontSize});
        }
        _lastWasSprite = atom.sprite;
        line.width += atom.width;
        line.height = std::max(line.height, Font::Metrics(atom.fontSize, atom.face).lineHeight);
    }

    std::vector<TextLine>& _lines;
    std::vector<Atom>& _pendingSpaces;
    float _maxWidth;
    bool _wrap;
    float _emptyLineHeight;
    std::size_t _count = 0;
    bool _hasContent = false;
    bool _lastWasSprite = false;
};

} // namespace

void Label::SetText(std::string value)
{
    if (_text == value)
        return;
    _text = std::move(value);
    // Only the text decides the runs; the other setters keep them and lay out again without
    // parsing.
    KeepRuns(_runs);
    Changed();
}

void Label::SetFontSize(float value)
{
    // A NaN let through would also never equal the stored size, making every call count as a
    // change.
    value = std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
    if (_fontSize == value)
        return;
    _fontSize = value;
    Changed();
}

void Label::SetFontStyle(::Platform::Engine::FontStyle value)
{
    if (_fontStyle == value)
        return;
    _fontStyle = value;
    Changed();
}

void Label::SetAlignment(TextAnchor value)
{
    if (_alignment == value)
        return;
    _alignment = value;
    // Alignment moves lines without changing their sizes, so `_unwrapped` stays and the layout is
    // not dirtied.
    KeepLayout(_layout);
    ++_revision;
    Detail::ChangeStamps::Mark(*this);
}

void Label::SetOverflowMode(TextOverflowModes value)
{
    // The mode plays no part in breaking lines here, so both cached layouts stay.
    _overflowMode = value;
    ++_revision;
    Detail::ChangeStamps::Mark(*this);
}

void Label::SetWordWrapping(bool value)
{
    if (_wordWrapping == value)
        return;
    _wordWrapping = value;
    Changed();
}

void Label::SetSpriteSheet(std::vector<::Platform::Engine::Sprite> value)
{
    _spriteSheet = std::move(value);
    Changed();
}

void Label::Changed()
{
    ++_revision;
    Detail::ChangeStamps::Mark(*this);
    KeepLayout(_unwrapped);
    KeepLayout(_layout);
    SetLayoutDirty();
}

const std::vector<RichTextRun>& Label::Runs() const
{
    // The returned reference holds only until the text is next changed.
    if (!_runs)
        _runs = Detail::ParseRichText(_text, TakeRuns());
    return *_runs;
}

TextLayout Label::LayoutInWidth(float width) const
{
    const bool wrap = _wordWrapping && std::isfinite(width);
    TextLayout layout = TakeLayout();
    // The word and space buffers are shared by all labels of the thread, so a second layout must
    // not start before this one is done.
    Spare& spare = Spares();
    LineBuilder builder(layout.lines, spare.spaces, wrap ? width : std::numeric_limits<float>::infinity(), wrap,
                        _fontSize > 0.0f ? Font::Metrics(_fontSize, _fontStyle).lineHeight : 0.0f);
    const auto& runs = Runs();
    std::vector<Atom>& word = spare.word;
    word.clear();
    auto flushWord = [&]
    {
        if (word.empty())
            return;
        builder.Add(word);
        word.clear();
    };

    for (std::size_t index = 0; index < runs.size(); ++index)
    {
        const RichTextRun& run = runs[index];
        const float size = _fontSize * run.style.sizeScale;
        const auto face = run.style.bold ? ::Platform::Engine::FontStyle::Bold : _fontStyle;
        if (run.kind == RichTextRunKind::Sprite)
        {
            // A sprite is as high as the font size: 32 by 16 pixels at size 20 becomes 40 wide. An
            // index outside the sheet gives a square. It joins the current word, so text touching
            // it wraps with it.
            float aspect = 1.0f;
            if (run.spriteIndex >= 0 && static_cast<std::size_t>(run.spriteIndex) < _spriteSheet.size())
            {
                const Rect rect = _spriteSheet[static_cast<std::size_t>(run.spriteIndex)].Rect();
                aspect = rect.width / rect.height;
            }
            word.push_back(Atom{index, std::string(), size * aspect, size, true, face});
            continue;
        }
        std::string chunk;
        auto flushChunk = [&]
        {
            if (chunk.empty())
                return;
            // Measured before the move takes the text away.
            const float chunkWidth = Font::MeasureWidth(chunk, size, face);
            word.push_back(Atom{index, std::move(chunk), chunkWidth, size, false, face});
            chunk.clear();
        };
        // Going byte by byte cannot split a UTF-8 character wrongly, since the bytes of a
        // multi-byte one are all 0x80 or above.
        for (char c : run.text)
        {
            if (c == ' ')
            {
                flushChunk();
                flushWord();
                builder.AddSpace(Atom{index, " ", Font::MeasureWidth(" ", size, face), size, false, face});
            }
            else if (c == '\n')
            {
                flushChunk();
                flushWord();
                builder.EndLine();
            }
            else
            {
                chunk += c;
            }
        }
        // Only the chunk ends with the run; the word stays open, so a half-bold word is two atoms
        // but wraps as one.
        flushChunk();
    }
    flushWord();
    builder.Finish();

    layout.width = 0.0f;
    layout.height = 0.0f;
    for (const TextLine& line : layout.lines)
    {
        layout.width = std::max(layout.width, line.width);
        layout.height += line.height;
    }
    return layout;
}

const TextLayout& Label::Layout() const
{
    const Rect rect = GetRectTransform().Rect();
    if (_layout && _layoutWidth == rect.width && _layoutHeight == rect.height)
        return *_layout;
    // Shelved before the new layout starts, so that `LayoutInWidth` can take the same storage
    // back.
    KeepLayout(_layout);
    TextLayout layout = LayoutInWidth(rect.width);
    // Text of height 40 in a rectangle of 100, aligned to the middle, starts at 30. Text of height
    // 140 starts at -20 and sticks out equally at both ends.
    const float top = (rect.height - layout.height) * VerticalShare(_alignment);
    float y = top;
    for (TextLine& line : layout.lines)
    {
        line.x = (rect.width - line.width) * HorizontalShare(_alignment);
        line.y = y;
        y += line.height;
    }
    _layout = std::move(layout);
    _layoutWidth = rect.width;
    _layoutHeight = rect.height;
    return *_layout;
}

float Label::PreferredWidth() const
{
    // Independent of the rectangle, so this layout survives resizing.
    if (!_unwrapped)
        _unwrapped = LayoutInWidth(std::numeric_limits<float>::infinity());
    return _unwrapped->width;
}

float Label::PreferredHeight() const
{
    if (!_wordWrapping)
    {
        if (!_unwrapped)
            _unwrapped = LayoutInWidth(std::numeric_limits<float>::infinity());
        return _unwrapped->height;
    }
    // The wrapped height depends on the current width, so the width must be set before this is
    // read for a layout.
    return Layout().height;
}

// A change of height alone dirties nothing here; `Layout` notices it at the next read and places
// the lines again.
void Label::OnRectTransformDimensionsChange()
{
    // Wrapped lines, and so the preferred height, follow the width.
    if (_wordWrapping && _layout && _layoutWidth != GetRectTransform().Rect().width)
        SetLayoutDirty();
}

} // namespace Platform::Engine
