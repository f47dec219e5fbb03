#pragma once

// Culture-independent letter case. The system lowers names it sends (currency names in analytics
// keys, tags) with the runtime's invariant rules, so the text never depends on the device's
// language: "I" lowers to "i" on a Turkish phone too. The table covers Latin (with its extended
// blocks), Greek, Cyrillic, Armenian and full-width Latin; other characters are left as they are.

#include <string>
#include <string_view>

namespace Platform::Text
{

// The invariant lower case of one character (itself when it has none).
char32_t ToLowerInvariant(char32_t c);
// True for a character that has an invariant lower case other than itself.
bool IsUpperInvariant(char32_t c);
// Space separators, line and paragraph separators (the runtime's char.IsSeparator).
bool IsSeparator(char32_t c);

// The UTF-8 text with every character lowered; invalid bytes become U+FFFD.
std::string ToLowerInvariant(std::string_view utf8);

} // namespace Platform::Text
