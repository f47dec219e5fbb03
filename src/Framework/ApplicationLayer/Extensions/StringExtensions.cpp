/*
 * Builds a copy of a text in which each digit gets its own bold tag pair.
 */
#include "Framework/ApplicationLayer/Extensions/StringExtensions.h"

namespace Drapo::ApplicationLayer::Extensions
{

std::string StringExtensions::MakeDigitsBold(std::string_view text)
{
    std::string result;
    // A lower bound only: each digit adds seven more characters, so the string may still grow.
    result.reserve(text.size());
    for (char c : text)
    {
        if (c >= '0' && c <= '9')
        {
            result += "<b>";
            result += c;
            result += "</b>";
        }
        else
        {
            result += c;
        }
    }
    return result;
}

} // namespace Drapo::ApplicationLayer::Extensions
