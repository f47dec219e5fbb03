#include "Platform/Engine/UI/Label.h"

#include "Platform/Engine/RichText.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

float VerticalShare(TextAnchor alignment)
{
    return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

class LineBuilder
{
public:
    LineBuilder(float maxWidth, bool wrap, float emptyLineHeight)
        : _maxWidth(maxWidth), _wrap(wrap), _emptyLineHeight(emptyLineHeight)
    {
    }

    void Add(const std::vector<Atom>& word)
    {
        float wordWidth = 0.0f;
        for (const Atom& atom : word)
            wordWidth += atom.width;
        float spacesWidth = 0.0f;
        for (const Atom& space : _pendingSpaces)
            spacesWidth += space.width;
        // NOTE: a small tolerance, so that a text laid out in its own preferred width does not
        // wrap over rounding.
        if (_wrap && _hasContent && _line.width + spacesWidth + wordWidth > _maxWidth + 0.01f)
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
        if (_line.height == 0.0f)
            _line.height = _emptyLineHeight;
        _lines.push_back(std::move(_line));
        _line = TextLine{};
        _hasContent = false;
    }

    std::vector<TextLine> Finish()
    {
        if (_hasContent || !_lines.empty() || !_line.pieces.empty())
            EndLine();
        return std::move(_lines);
    }

private:
    void Place(const Atom& atom)
    {
        // Text of one run stays one piece; a sprite is always a piece of its own.
        const bool merge =
            !_line.pieces.empty() && !atom.sprite && !_lastWasSprite && _line.pieces.back().run == atom.run;
        if (merge)
        {
            TextPiece& piece = _line.pieces.back();
            piece.text += atom.text;
            piece.width += atom.width;
        }
        else
        {
            _line.pieces.push_back(TextPiece{atom.run, atom.text, _line.width, atom.width, atom.fontSize});
        }
        _lastWasSprite = atom.sprite;
        _line.width += atom.width;
        _line.height = std::max(_line.height, Font::Metrics(atom.fontSize, atom.face).lineHeight);
    }

    float _maxWidth;
    bool _wrap;
    float _emptyLineHeight;
    std::vector<TextLine> _lines;
    TextLine _line;
    std::vector<Atom> _pendingSpaces;
    bool _hasContent = false;
    bool _lastWasSprite = false;
};

} // namespace

void Label::SetText(std::string value)
{
    if (_text == value)
        return;
    _text = std::move(value);
    _runs.reset();
    Changed();
}

void Label::SetFontSize(float value)
{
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
    _layout.reset();
    ++_revision;
}

void Label::SetOverflowMode(TextOverflowModes value)
{
    _overflowMode = value;
    ++_revision;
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
    _unwrapped.reset();
    _layout.reset();
    SetLayoutDirty();
}

const std::vector<RichTextRun>& Label::Runs() const
{
    if (!_runs)
        _runs = RichText::Parse(_text);
    return *_runs;
}

TextLayout Label::LayoutInWidth(float width) const
{
    const bool wrap = _wordWrapping && std::isfinite(width);
    LineBuilder builder(wrap ? width : std::numeric_limits<float>::infinity(), wrap,
                        _fontSize > 0.0f ? Font::Metrics(_fontSize, _fontStyle).lineHeight : 0.0f);
    const auto& runs = Runs();
    std::vector<Atom> word;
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
            const float chunkWidth = Font::MeasureWidth(chunk, size, face);
            word.push_back(Atom{index, std::move(chunk), chunkWidth, size, false, face});
            chunk.clear();
        };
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
        flushChunk();
    }
    flushWord();

    TextLayout layout;
    layout.lines = builder.Finish();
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
    TextLayout layout = LayoutInWidth(rect.width);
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
    return Layout().height;
}

void Label::OnRectTransformDimensionsChange()
{
    // Wrapped lines, and so the preferred height, follow the width.
    if (_wordWrapping && _layout && _layoutWidth != GetRectTransform().Rect().width)
        SetLayoutDirty();
}

} // namespace Platform::Engine
