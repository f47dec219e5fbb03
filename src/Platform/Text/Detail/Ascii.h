/*
 * Character tests and comparisons that depend on neither locale nor the sign of char, all usable
 * at compile time.
 */
#pragma once

// Small ASCII helpers shared by the room's own sources.

#include <cstddef>
#include <string_view>

namespace Platform::Text::Detail
{

// Bytes outside A to Z pass unchanged, so UTF-8 text stays intact.
constexpr char ToLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsDigitAscii(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b)
{
    // Equal sizes keep b[i] in range below.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i]))
            return false;
    return true;
}

constexpr bool IsBlankAscii(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Returns a view into the caller's text, which must stay alive; text of blanks alone gives an
// empty view.
constexpr std::string_view TrimAscii(std::string_view text)
{
    while (!text.empty() && IsBlankAscii(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankAscii(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace Platform::Text::Detail
