// Label texts with rich-text tags, as the server's titles and the translation sheet carry them.
// Any text parses (nothing is refused); an escaped text parses back to exactly itself as plain
// text in the label's own style, so that no text from outside can open a tag.

#include "Platform/Engine/RichText.h"
#include "Support/FuzzSupport.h"

#include <string>

using Platform::Engine::RichText;
using Platform::Engine::RichTextRunKind;
using Platform::Engine::TextStyle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Fuzz::AsText(data, size);
    (void)RichText::Parse(text);

    std::string plain;
    for (const auto& run : RichText::Parse(RichText::Escape(text)))
    {
        Fuzz::Require(run.kind == RichTextRunKind::Text, "an escaped text made a sprite");
        Fuzz::Require(run.style == TextStyle{}, "an escaped text changed the style");
        plain += run.text;
    }
    Fuzz::Require(plain == text, "an escaped text does not parse back to itself");
    return 0;
}
