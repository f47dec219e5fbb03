#pragma once

#include "Platform/Engine/Color32.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Platform::Engine
{

// The style the rich-text tags give a run of a label.
struct TextStyle
{
    // `<b>`: drawn with the bold face.
    bool bold = false;
    // `<color=...>` or `<#...>`: the run's colour; none keeps the label's colour.
    std::optional<Color32> color;
    // `<alpha=#AA>`: replaces the alpha of the run's colour (whichever it is); none keeps it.
    std::optional<uint8_t> alpha;
    // `<size=N%>`: the run's font size as a fraction of the label's.
    float sizeScale = 1.0f;
    // `<voffset=Xem>`: the run's baseline raised by this many ems of its size (lowered when < 0).
    float verticalOffsetEm = 0.0f;

    bool operator==(const TextStyle&) const = default;
};

enum class RichTextRunKind
{
    Text,
    Sprite,
};

// A piece of a label: UTF-8 text in one style, or one inline sprite of the label's sprite sheet.
struct RichTextRun
{
    RichTextRunKind kind = RichTextRunKind::Text;
    std::string text;
    // Sprite runs: the sprite's index in the sheet, whether it is tinted with the run's text
    // colour (`tint`), and its own colour (`color=`) when given.
    int spriteIndex = 0;
    bool spriteTint = false;
    std::optional<Color32> spriteColor;
    TextStyle style;

    bool operator==(const RichTextRun&) const = default;
};

} // namespace Platform::Engine
