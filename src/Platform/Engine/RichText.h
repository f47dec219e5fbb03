#pragma once

#include "Platform/Engine/RichTextRun.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine
{

// The rich-text tags of labels: `<b>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=name>`,
// `<#RRGGBB>`, `<#RRGGBBAA>`, `<alpha=#AA>`, `<size=N%>`, `<voffset=Xem>`, and the inline sprites
// `<sprite=N>` and `<sprite index=N>` with the attributes `tint`, `tint=0|1` and `color=#...`.
// Tag and colour names are case-insensitive. Each kind of tag keeps its own stack, so tags may
// be closed in any order (`</color>` closes both colour forms) or not at all; a closing tag with
// nothing open is dropped. Anything else between angle brackets is text, kept as written; so
// are all other characters, no-break spaces included.
//
// Texts from outside (player names, server titles) go through `Escape` before they are put into
// a label's text: the escaped text reads back as exactly the original and can never open a tag.
class RichText
{
public:
    // The runs of a tagged text; adjacent text of one style is one run.
    static std::vector<RichTextRun> Parse(std::string_view text);

    // Puts a word joiner (U+2060) after every '<'. `Parse` reads "<" + U+2060 as a plain '<' and
    // drops the joiner, so the escaped text parses as the original text in the current style.
    static std::string Escape(std::string_view text);
};

} // namespace Platform::Engine
