#include "Platform/Text/CamelCase.h"

#include <vector>

#include "Platform/Text/Detail/Utf8.h"
#include "Platform/Text/TextCase.h"

namespace Platform::Text
{

std::string ToCamelCase(std::string_view name)
{
    if (name.empty())
        return {};
    // Fast path: names of records are ASCII and most start with a capital followed by a
    // lower-case letter.
    unsigned char first = static_cast<unsigned char>(name[0]);
    if (first < 0x80 && !(first >= 'A' && first <= 'Z'))
        return std::string(name);

    std::vector<char32_t> chars;
    chars.reserve(name.size());
    for (size_t pos = 0; pos < name.size();)
        chars.push_back(Detail::DecodeUtf8(name, pos));
    if (!IsUpperInvariant(chars[0]))
        return std::string(name);

    for (size_t i = 0; i < chars.size(); ++i)
    {
        if (i == 1 && !IsUpperInvariant(chars[i]))
            break;
        bool hasNext = i + 1 < chars.size();
        if (i > 0 && hasNext && !IsUpperInvariant(chars[i + 1]))
        {
            // "FOO bar" becomes "foo bar": a separator ends the run but the capital before it
            // is still part of it.
            if (IsSeparator(chars[i + 1]))
                chars[i] = ToLowerInvariant(chars[i]);
            break;
        }
        chars[i] = ToLowerInvariant(chars[i]);
    }

    std::string out;
    out.reserve(name.size());
    for (char32_t c : chars)
        Detail::AppendUtf8(out, c);
    return out;
}

} // namespace Platform::Text
