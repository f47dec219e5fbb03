#pragma once

#include "Platform/Engine/Font.h"
#include "Platform/Engine/RichTextRun.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/ILayoutElement.h"
#include "Platform/Engine/UI/TextAnchor.h"
#include "Platform/Engine/UI/TextOverflowModes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine
{

// A part of one laid-out line: consecutive text of one run, or one inline sprite.
struct TextPiece
{
    // The run it comes from (Label::Runs()).
    std::size_t run = 0;
    std::string text;
    // From the line's start, in canvas units.
    float x = 0.0f;
    float width = 0.0f;
    // The run's font size (the label's size scaled by the run's `<size>`).
    float fontSize = 0.0f;
};

struct TextLine
{
    std::vector<TextPiece> pieces;
    // From the rectangle's left edge, by the horizontal alignment.
    float x = 0.0f;
    // From the rectangle's top edge down to the line's top, by the vertical alignment.
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The lines of a label laid out in a width.
struct TextLayout
{
    std::vector<TextLine> lines;
    float width = 0.0f;  // of the widest line
    float height = 0.0f; // of all lines
};

// A text in its rectangle, in the DejaVu faces at a font size in canvas units, with the rich-text
// tags of RichText parsed into styled runs (tags closed in any order or not at all; anything else
// is text, no-break spaces included). Inline sprites (`<sprite=N>`) come from the label's own
// sprite sheet and take the run's font size in height. With wrapping on, lines break at spaces
// and line ends so that they fit the rectangle's width (never at a no-break space; a word wider
// than the rectangle overflows); off, only at line ends.
//
// Drawing (the canvas renderer's): each run takes the label's colour unless a `<color>` tag gives
// its own, `<alpha>` replaces the run's alpha, and the label colour's alpha fades every run; the
// text overflows its rectangle, is cut at its edges or loses the lines that do not fit, by
// `OverflowMode`. The renderer keeps the rendered runs of a label while its `Revision` and its
// rectangle's size stay; a colour change costs no new rendering.
//
// As a layout element the label asks for the width of its longest line unwrapped and the height
// of its lines wrapped in its current width, so a group that sets its width first gets the height
// that width needs. Texts from outside go through RichText::Escape before they are set. Measuring
// needs the fonts (an IOException without them).
class Label : public Graphic, public ILayoutElement
{
public:
    Detail::CanvasRole GetCanvasRole() const override { return Detail::CanvasRole::Label; }
    static constexpr float DefaultFontSize = 36.0f;

    const std::string& Text() const { return _text; }
    void SetText(std::string value);
    float FontSize() const { return _fontSize; }
    // Not below 0.
    void SetFontSize(float value);
    // The face of the whole label (`<b>` makes runs bold on their own).
    ::Platform::Engine::FontStyle FontStyle() const { return _fontStyle; }
    void SetFontStyle(::Platform::Engine::FontStyle value);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor value);
    bool WordWrapping() const { return _wordWrapping; }
    void SetWordWrapping(bool value);
    TextOverflowModes OverflowMode() const { return _overflowMode; }
    void SetOverflowMode(TextOverflowModes value);
    // The sprites of `<sprite=N>`, by index.
    const std::vector<::Platform::Engine::Sprite>& SpriteSheet() const { return _spriteSheet; }
    void SetSpriteSheet(std::vector<::Platform::Engine::Sprite> value);

    // Grows at every change of what the label's text looks like (text, size, face, alignment,
    // wrapping, overflow, sprite sheet); its colour does not count.
    std::uint64_t Revision() const { return _revision; }

    // The text's runs (parsed once per text).
    const std::vector<RichTextRun>& Runs() const;
    // The lines in the rectangle's current width (wrapped when wrapping is on).
    const TextLayout& Layout() const;
    // The lines in a given width (unwrapped when wrapping is off or the width is not finite).
    TextLayout LayoutInWidth(float width) const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

protected:
    void OnRectTransformDimensionsChange() override;

private:
    void Changed();

    std::string _text;
    float _fontSize = DefaultFontSize;
    ::Platform::Engine::FontStyle _fontStyle = ::Platform::Engine::FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wordWrapping = true;
    TextOverflowModes _overflowMode = TextOverflowModes::Overflow;
    std::vector<::Platform::Engine::Sprite> _spriteSheet;
    std::uint64_t _revision = 0;

    // Caches, dropped by every change of what they depend on.
    mutable std::optional<std::vector<RichTextRun>> _runs;
    mutable std::optional<TextLayout> _unwrapped;
    mutable std::optional<TextLayout> _layout;
    mutable float _layoutWidth = 0.0f;
    mutable float _layoutHeight = 0.0f;
};

} // namespace Platform::Engine
