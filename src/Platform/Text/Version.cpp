/*
 * Reads dotted version text into up to four ints and writes them back. ParseParts cuts the text at
 * its dots and ParsePart reads each piece; TryParse turns a failure into none, Parse turns it into
 * an exception chosen by the PartResult. An absent part is held as -1, which is where ToString
 * stops.
 */
#include "Platform/Text/Version.h"

#include <charconv>

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Detail/Ascii.h"

namespace Platform::Text
{

namespace
{
// Run on each argument of the public constructors, so the -1 that marks an absent part cannot be
// passed in.
void CheckPart(int value)
{
    if (value < 0)
        throw ArgumentOutOfRangeException("Version's parameters must be greater than or equal to zero.");
}

enum class PartResult
{
    Ok,
    Malformed,
    TooLarge,
};

PartResult ParsePart(std::string_view text, int& value)
{
    // Blanks go before the sign: " +5 " reads as 5, but "+ 5" keeps a blank after the sign and is
    // malformed. The plus is removed by hand because from_chars does not accept one.
    text = Detail::TrimAscii(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return PartResult::Malformed;
    // from_chars would accept a leading minus; this loop refuses it, so parsed parts are never
    // negative.
    for (char c : text)
        if (!Detail::IsDigitAscii(c))
            return PartResult::Malformed;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
        return PartResult::TooLarge;
    return ec == std::errc() && end == text.data() + text.size() ? PartResult::Ok : PartResult::Malformed;
}

// Stops at the first bad part, whose result becomes that of the whole text.
PartResult ParseParts(std::string_view text, int (&parts)[4], int& count)
{
    count = 0;
    while (true)
    {
        size_t dot = text.find('.');
        // Tested before parts[count] is written, which keeps a fifth part out of the array.
        // "1.2.3.4." fails here as well, its last dot opening an empty fifth part.
        if (count == 4)
            return PartResult::Malformed;
        PartResult result = ParsePart(text.substr(0, dot), parts[count]);
        if (result != PartResult::Ok)
            return result;
        ++count;
        if (dot == std::string_view::npos)
            break;
        text = text.substr(dot + 1);
    }
    // A single number such as "7" is not a version.
    return count >= 2 ? PartResult::Ok : PartResult::Malformed;
}
} // namespace

Version::Version(int major, int minor) : _major(major), _minor(minor)
{
    CheckPart(major);
    CheckPart(minor);
}

Version::Version(int major, int minor, int build) : _major(major), _minor(minor), _build(build)
{
    CheckPart(major);
    CheckPart(minor);
    CheckPart(build);
}

Version::Version(int major, int minor, int build, int revision)
    : _major(major), _minor(minor), _build(build), _revision(revision)
{
    CheckPart(major);
    CheckPart(minor);
    CheckPart(build);
    CheckPart(revision);
}

std::optional<Version> Version::TryParse(std::string_view text)
{
    int parts[4] = {};
    int count = 0;
    if (ParseParts(text, parts, count) != PartResult::Ok)
        return std::nullopt;
    Version version;
    version._major = parts[0];
    version._minor = parts[1];
    version._build = count > 2 ? parts[2] : -1;
    version._revision = count > 3 ? parts[3] : -1;
    return version;
}

Version Version::Parse(std::string_view text)
{
    int parts[4] = {};
    int count = 0;
    switch (ParseParts(text, parts, count))
    {
    // The same text has just been read without error, so this second reading has a value.
    case PartResult::Ok: return *TryParse(text);
    case PartResult::TooLarge:
        throw ArgumentOutOfRangeException("Value was either too large or too small for an Int32.");
    case PartResult::Malformed: break;
    }
    throw FormatException("Version string portion was too short or too long, or a part is not a number: '" +
                          std::string(text) + "'.");
}

std::string Version::ToString() const
{
    std::string text = std::to_string(_major);
    // The first absent part ends the text: 1, 2, -1, -1 gives "1.2".
    for (int part : {_minor, _build, _revision})
    {
        if (part < 0)
            break;
        text += '.';
        text += std::to_string(part);
    }
    return text;
}

} // namespace Platform::Text
