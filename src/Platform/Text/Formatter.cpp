/*
 * Fills composite format strings in one pass from left to right. FormatWith copies literal text,
 * parses each item's index, alignment and format, and hands the format to FormatArg::ToString,
 * which switches on the argument's kind. Numbers and dates go on to their own formatters, while
 * enumeration and GUID specifiers are chosen here. Padding comes last, so no formatter has to know
 * the alignment. Syntax errors leave by FormatException, and the partly built text is lost with
 * them.
 */
#include "Platform/Text/Formatter.h"

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Text/DateTimeFormatter.h"
#include "Platform/Text/NumberFormatter.h"

namespace Platform::Text
{

namespace
{
[[noreturn]] void BadFormatString()
{
    throw FormatException("Input string was not in a correct format.");
}

// Marked noreturn so that a call can end a function or a switch case that would otherwise have to
// return a string.
[[noreturn]] void BadSpecifier()
{
    throw FormatException("Format specifier was invalid.");
}

// Digit loops stop once the value reaches this, so a long run of digits cannot overflow size_t.
constexpr int MaxIndexOrWidth = 1'000'000;

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. "é" takes
// two bytes but counts once; padding by bytes would leave it one column short.
size_t CodePoints(std::string_view text)
{
    size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

// Here width is the size of the underlying type in bytes, and only the hexadecimal form uses it.
// Specifiers are compared whole, so "D2" is refused.
std::string FormatEnum(const EnumDescriptor& descriptor, uint64_t bits, int width, std::string_view format)
{
    if (format.empty() || format == "G" || format == "g")
        return descriptor.ToString(bits);
    if (format == "F" || format == "f")
        return descriptor.FlagsText(bits);
    if (format == "D" || format == "d")
        return descriptor.NumberText(bits);
    if (format == "X" || format == "x")
    {
        // All the hexadecimal digits of the underlying type, as the runtime writes them.
        static constexpr char Upper[] = "0123456789ABCDEF";
        static constexpr char Lower[] = "0123456789abcdef";
        const char* hex = format == "X" ? Upper : Lower;
        std::string text(static_cast<size_t>(width) * 2, '0');
        // Fills from the last digit backwards, four bits at a time: width 1 with bits 0x2A writes
        // A, then 2, giving "2A". Bits above the width are not read, so sign extension adds no
        // digits.
        for (size_t i = text.size(); i-- > 0;)
        {
            text[i] = hex[bits & 0xF];
            bits >>= 4;
        }
        return text;
    }
    BadSpecifier();
}
} // namespace

std::string FormatArg::ToString(std::string_view format, const CultureInfo& culture) const
{
    // The kind alone tells which union member or pointer is valid, so each case must read just
    // what that kind's constructor set.
    switch (_kind)
    {
    case Kind::Null: return {};
    case Kind::Bool: return _integer != 0 ? "True" : "False";
    // The constructor widened the value to 64 bits, so the original size has to travel separately.
    case Kind::Signed: return FormatInteger(_integer, _width, format, culture);
    case Kind::Unsigned: return FormatUnsigned(_unsigned, format, culture);
    case Kind::Float: return FormatFloat(_float, format, culture);
    case Kind::Double: return FormatDouble(_double, format, culture);
    case Kind::Decimal: return FormatDecimal(*static_cast<const Platform::Decimal*>(_pointer), format, culture);
    case Kind::Text: return std::string(_text);
    case Kind::Char: return std::string(1, static_cast<char>(_integer));
    case Kind::DateTime: return FormatDateTime(*static_cast<const Platform::DateTime*>(_pointer), format, culture);
    case Kind::DateTimeOffset:
        return FormatDateTimeOffset(*static_cast<const Platform::DateTimeOffset*>(_pointer), format, culture);
    case Kind::TimeSpan: return FormatTimeSpan(*static_cast<const Platform::TimeSpan*>(_pointer), format, culture);
    case Kind::Guid:
    {
        const auto& guid = *static_cast<const Platform::Guid*>(_pointer);
        if (format.empty())
            return guid.ToString('D');
        if (format.size() == 1)
        {
            switch (format[0])
            {
            case 'D':
            case 'd': return guid.ToString('D');
            case 'N':
            case 'n': return guid.ToString('N');
            case 'B':
            case 'b': return guid.ToString('B');
            case 'P':
            case 'p': return guid.ToString('P');
            default: break;
            }
        }
        // Unknown letters and longer formats both end here. The call must not return, or control
        // would run into the enumeration case and read the GUID as a descriptor.
        BadSpecifier();
    }
    case Kind::Enum: return FormatEnum(*static_cast<const EnumDescriptor*>(_pointer), _unsigned, _width, format);
    // The function pointer was made for the argument's own type and casts the untyped pointer back
    // to it. The format is not passed on, so it has no effect here.
    case Kind::Custom: return _custom(_pointer);
    }
    return {};
}

std::string FormatWith(const CultureInfo& culture, std::string_view format, std::span<const FormatArg> args)
{
    std::string out;
    out.reserve(format.size() + args.size() * 8);
    size_t pos = 0;
    const size_t length = format.size();
    while (true)
    {
        // Literal text up to the next item.
        while (pos < length)
        {
            char ch = format[pos++];
            if (ch == '}')
            {
                if (pos < length && format[pos] == '}')
                    ++pos;
                else
                    BadFormatString();
            }
            else if (ch == '{')
            {
                if (pos < length && format[pos] == '{')
                {
                    ++pos;
                }
                else
                {
                    // Steps back onto the brace so that the check after the loop sees an
                    // unfinished item. Otherwise a lone brace as the last character would look
                    // like the normal end of the text.
                    --pos;
                    break;
                }
            }
            out += ch;
        }
        if (pos >= length)
            break;

        ++pos; // the opening brace
        // Every read inside an item goes through this, so an unclosed item throws at whichever
        // step meets the end of the string.
        auto at = [&]() -> char {
            if (pos >= length)
                BadFormatString();
            return format[pos];
        };
        char ch = at();
        if (ch < '0' || ch > '9')
            BadFormatString();
        size_t index = 0;
        do
        {
            index = index * 10 + static_cast<size_t>(ch - '0');
            ++pos;
            ch = at();
        } while (ch >= '0' && ch <= '9' && index < MaxIndexOrWidth);
        if (index >= args.size())
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");

        while (ch == ' ')
        {
            ++pos;
            ch = at();
        }
        bool leftAlign = false;
        size_t width = 0;
        if (ch == ',')
        {
            ++pos;
            ch = at();
            while (ch == ' ')
            {
                ++pos;
                ch = at();
            }
            // The sign is kept as a flag because width is unsigned: "{0,-5}" gives width 5 with
            // leftAlign set.
            if (ch == '-')
            {
                leftAlign = true;
                ++pos;
                ch = at();
            }
            if (ch < '0' || ch > '9')
                BadFormatString();
            do
            {
                width = width * 10 + static_cast<size_t>(ch - '0');
                ++pos;
                ch = at();
            } while (ch >= '0' && ch <= '9' && width < MaxIndexOrWidth);
        }
        while (ch == ' ')
        {
            ++pos;
            ch = at();
        }

        std::string_view itemFormat;
        if (ch == ':')
        {
            // Blanks after the colon belong to the format, so "{0: 0.00}" passes " 0.00" on. An
            // empty format, as in "{0:}", acts like "{0}".
            ++pos;
            size_t start = pos;
            while (true)
            {
                ch = at();
                if (ch == '}')
                    break;
                if (ch == '{')
                    BadFormatString(); // braces inside an item are not supported
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
        }
        else if (ch != '}')
        {
            BadFormatString();
        }
        ++pos; // the closing brace

        std::string text = args[index].ToString(itemFormat, culture);
        // The alignment is a minimum, and longer text is added uncut. For "ab", "{0,5}" puts three
        // blanks in front and "{0,-5}" three behind.
        size_t shown = CodePoints(text);
        if (!leftAlign && width > shown)
            out.append(width - shown, ' ');
        out += text;
        if (leftAlign && width > shown)
            out.append(width - shown, ' ');
    }
    return out;
}

std::string ToString(const FormatArg& value, std::string_view format)
{
    return value.ToString(format, CultureInfo::CurrentCulture());
}

std::string ToString(const FormatArg& value, std::string_view format, const CultureInfo& culture)
{
    return value.ToString(format, culture);
}

} // namespace Platform::Text
