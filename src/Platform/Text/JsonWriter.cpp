/*
 * Builds compact JSON text by appending to the caller's string. Value methods call Separate first,
 * which puts a comma when _needComma says a value came before, and they set that flag when done;
 * Key clears it so that the value follows its colon directly. Names and strings go through
 * AppendQuoted, which copies plain runs and escapes the rest. Base64, dates, durations and GUIDs
 * go through Quoted, which adds the quotes but escapes nothing. Floating-point and decimal values
 * get ".0" when their text would read as an integer.
 */
#include "Platform/Text/JsonWriter.h"

#include "Platform/Core/Decimal.h"
#include "Platform/Core/Guid.h"
#include "Platform/Text/CamelCase.h"
#include "Platform/Text/Detail/Base64.h"
#include "Platform/Text/Detail/JsonEscapes.h"
#include "Platform/Text/Detail/Utf8.h"
#include "Platform/Text/IsoDateTime.h"
#include "Platform/Text/NumberText.h"

#include <charconv>
#include <cmath>

namespace Platform::Text
{

namespace
{
constexpr char HexDigits[] = "0123456789abcdef";

// Writes one UTF-16 unit: bits above the low 16 are dropped, so a code point from U+10000 up must
// be split into surrogates first.
void AppendUnicodeEscape(std::string& out, uint32_t unit)
{
    out += "\\u";
    out += HexDigits[(unit >> 12) & 0xF];
    out += HexDigits[(unit >> 8) & 0xF];
    out += HexDigits[(unit >> 4) & 0xF];
    out += HexDigits[unit & 0xF];
}

// `start` is where the number begins in `out`; scanning from there keeps a point or an "e" in
// earlier output from counting as the number's own.
void AppendNumberWithPoint(std::string& out, size_t start)
{
    // A whole number gets ".0" so that it reads back as a floating-point value.
    for (size_t i = start; i < out.size(); ++i)
    {
        char c = out[i];
        if (c == '.' || c == 'E' || c == 'e')
            return;
    }
    out += ".0";
}
} // namespace

JsonWriter::JsonWriter(std::string& out, JsonOptions options) : _out(out), _options(options) {}

// Alternates between copying a run that needs no escape and handling the one character that
// stopped it. It leaves the comma state alone, so callers separate first.
void JsonWriter::AppendQuoted(std::string& out, std::string_view text, JsonEscaping escaping)
{
    out += '"';
    size_t pos = 0;
    const size_t size = text.size();
    while (pos < size)
    {
        // `run` is an index into `text`, not a length; it equals `pos` when the next character
        // already needs attention.
        size_t run = escaping == JsonEscaping::NonAscii ? Detail::PlainAsciiRun(text, pos) : Detail::PlainRun(text, pos);
        out.append(text.data() + pos, run - pos);
        pos = run;
        if (pos >= size)
            break;

        unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80)
        {
            // This branch steps over its byte itself, while the multi-byte branch below leaves
            // that to DecodeUtf8.
            ++pos;
            switch (c)
            {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                AppendUnicodeEscape(out, c);
                break;
            }
            continue;
        }

        // Keeps the first byte's position, so that valid text can be copied as it came. It also
        // tells a bad byte from a real U+FFFD: both decode to the same code point, but the real
        // one takes three bytes.
        size_t start = pos;
        char32_t cp = Detail::DecodeUtf8(text, pos);
        if (escaping == JsonEscaping::NonAscii)
        {
            if (cp >= 0x10000)
            {
                char32_t v = cp - 0x10000;
                AppendUnicodeEscape(out, 0xD800 + (v >> 10));
                AppendUnicodeEscape(out, 0xDC00 + (v & 0x3FF));
            }
            else
            {
                AppendUnicodeEscape(out, cp);
            }
            continue;
        }
        // The next line and the two Unicode line separators break JavaScript string literals,
        // so the server's writer escapes them even in its default mode.
        if (cp == 0x85 || cp == 0x2028 || cp == 0x2029)
            AppendUnicodeEscape(out, cp);
        else if (cp == Detail::ReplacementCharacter && pos - start == 1)
            Detail::AppendUtf8(out, cp);
        else
            out.append(text.data() + start, pos - start);
    }
    out += '"';
}

void JsonWriter::Key(std::string_view name)
{
    Separate();
    AppendQuoted(_out, name, _options.Escaping);
    _out += ':';
    // The colon is already out, so the member's value must not put a comma before itself.
    _needComma = false;
}

void JsonWriter::Name(std::string_view declaredName)
{
    if (_options.Names == JsonNames::CamelCase)
        Key(ToCamelCase(declaredName));
    else
        Key(declaredName);
}

void JsonWriter::MapKey(std::string_view key)
{
    if (_options.Names == JsonNames::CamelCase && _options.MapKeys == JsonMapKeys::FollowNames)
        Key(ToCamelCase(key));
    else
        Key(key);
}

// T stays float for a float, so AppendRoundTrip sees the value unwidened. NaN and the infinities
// are quoted because JSON has no number literal for them, and they skip the ".0" step.
template <typename T> void JsonWriter::Floating(T value)
{
    Separate();
    if (std::isnan(value) || std::isinf(value))
    {
        _out += '"';
        AppendRoundTrip(_out, value);
        _out += '"';
    }
    else
    {
        size_t start = _out.size();
        AppendRoundTrip(_out, value);
        AppendNumberWithPoint(_out, start);
    }
    _needComma = true;
}

void JsonWriter::Double(double value)
{
    Floating(value);
}

void JsonWriter::Float(float value)
{
    Floating(value);
}

void JsonWriter::Number(const Decimal& value)
{
    Separate();
    size_t start = _out.size();
    // ToString brings the scale along, so 12.50 stays as it is, and a decimal of scale 0 such as 3
    // becomes 3.0.
    _out += value.ToString();
    AppendNumberWithPoint(_out, start);
    _needComma = true;
}

void JsonWriter::String(std::string_view utf8)
{
    Separate();
    AppendQuoted(_out, utf8, _options.Escaping);
    _needComma = true;
}

void JsonWriter::Bytes(std::span<const uint8_t> bytes)
{
    // The Base64 alphabet holds no quote, backslash or control character, so the text can go
    // between the quotes unescaped.
    Quoted([&](std::string& out) { Detail::AppendBase64(out, bytes); });
}

void JsonWriter::IsoDate(const DateTime& value)
{
    Quoted([&](std::string& out) { AppendIso(out, value); });
}

void JsonWriter::IsoDate(const DateTimeOffset& value)
{
    Quoted([&](std::string& out) { AppendIso(out, value); });
}

void JsonWriter::Duration(const TimeSpan& value)
{
    Quoted([&](std::string& out) { AppendConstant(out, value); });
}

void JsonWriter::GuidText(const Guid& value)
{
    // The runtime's byte order keeps the first three fields little-endian; the text reads them
    // big-endian.
    static constexpr int TextOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    // Entry i of TextOrder is the index of the byte printed i-th: an array starting 33 22 11 00
    // (hex) prints as 00112233.
    auto bytes = value.ToByteArray();
    Quoted(
        [&](std::string& out)
        {
            for (int i = 0; i < 16; ++i)
            {
                // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping of hex digits.
                if (i == 4 || i == 6 || i == 8 || i == 10)
                    out += '-';
                uint8_t b = bytes[static_cast<size_t>(TextOrder[i])];
                out += HexDigits[b >> 4];
                out += HexDigits[b & 0xF];
            }
        });
}

// Counts as one value for the commas whatever it holds, so `json` must be exactly one complete
// value.
void JsonWriter::RawValue(std::string_view json)
{
    Separate();
    _out += json;
    _needComma = true;
}

} // namespace Platform::Text
