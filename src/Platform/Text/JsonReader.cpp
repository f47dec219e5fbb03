#include "Platform/Text/JsonReader.h"

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Text/Detail/Ascii.h"
#include "Platform/Text/Detail/Base64.h"
#include "Platform/Text/IsoDateTime.h"
#include "Platform/Text/JsonException.h"
#include "Platform/Text/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Platform::Text
{

namespace
{
const char* KindName(JsonTokenKind kind)
{
    switch (kind)
    {
    case JsonTokenKind::Null:
        return "null";
    case JsonTokenKind::False:
    case JsonTokenKind::True:
        return "a truth value";
    case JsonTokenKind::Integer:
    case JsonTokenKind::Unsigned:
    case JsonTokenKind::Float:
        return "a number";
    case JsonTokenKind::String:
        return "a string";
    case JsonTokenKind::Key:
        return "a member name";
    case JsonTokenKind::BeginArray:
        return "an array";
    case JsonTokenKind::BeginObject:
        return "an object";
    case JsonTokenKind::EndArray:
        return "the end of an array";
    case JsonTokenKind::EndObject:
        return "the end of an object";
    }
    return "a value";
}

// Reads a floating-point text the way the runtime does: a value beyond the range becomes an
// infinity, one below it a zero.
template <typename F> bool ParseFloating(std::string_view text, F& value)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    if (end != last)
        return false;
    if (ec == std::errc::result_out_of_range)
    {
        bool negative = first != last && *first == '-';
        size_t e = text.find_first_of("eE");
        bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
        value = tiny ? F(0) : std::numeric_limits<F>::infinity();
        if (negative)
            value = -value;
        return true;
    }
    return ec == std::errc();
}

template <typename F> bool ParseFloatingText(std::string_view text, F& value)
{
    text = Detail::TrimAscii(text);
    if (text == "NaN")
    {
        value = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "∞")
    {
        value = std::numeric_limits<F>::infinity();
        return true;
    }
    if (text == "-Infinity" || text == "-∞")
    {
        value = -std::numeric_limits<F>::infinity();
        return true;
    }
    return !text.empty() && ParseFloating(text, value);
}
[[noreturn]] void FailOutOfRange(const JsonReader& reader, const std::string& text, const std::string& min,
                                 const std::string& max)
{
    reader.Fail("Value " + text + " is out of range for this integer (" + min + " to " + max + ")");
}
} // namespace

void JsonReader::Fail(const std::string& reason) const
{
    throw JsonException(reason, _document.PathOf(_valueIndex));
}

void JsonReader::FailAt(size_t index, const std::string& reason, std::exception_ptr inner) const
{
    throw JsonException(reason, _document.PathOf(index), std::move(inner));
}

void JsonReader::FailUnexpected(std::string_view expected)
{
    if (AtEnd())
        FailPastEnd();
    _valueIndex = _pos;
    Fail("Expected " + std::string(expected) + ", found " + KindName(Peek()));
}

void JsonReader::FailPastEnd() const
{
    throw JsonException("Unexpected end of the JSON text", _document.PathOf(_document.Size()));
}

bool JsonReader::ReadBool()
{
    const JsonToken& token = Take();
    switch (token.Kind)
    {
    case JsonTokenKind::True:
        return true;
    case JsonTokenKind::False:
        return false;
    case JsonTokenKind::Integer:
        return token.Payload != 0;
    case JsonTokenKind::String:
    {
        std::string_view text = Detail::TrimAscii(_document.TextOf(token));
        if (Detail::EqualsIgnoreCaseAscii(text, "true"))
            return true;
        if (Detail::EqualsIgnoreCaseAscii(text, "false"))
            return false;
        Fail("Could not convert string '" + std::string(text) + "' to a truth value");
    }
    default:
        break;
    }
    _pos = _valueIndex;
    FailUnexpected("a truth value");
}

int64_t JsonReader::ReadInteger(int64_t min, int64_t max)
{
    const JsonToken& token = Take();
    auto outOfRange = [&](const std::string& text)
    { FailOutOfRange(*this, text, std::to_string(min), std::to_string(max)); };
    switch (token.Kind)
    {
    case JsonTokenKind::Integer:
    {
        int64_t value = static_cast<int64_t>(token.Payload);
        if (value < min || value > max)
            outOfRange(std::to_string(value));
        return value;
    }
    case JsonTokenKind::Unsigned:
        outOfRange(std::to_string(token.Payload));
        break;
    case JsonTokenKind::Float:
    {
        std::string_view text = _document.TextOf(token);
        double value = 0;
        if (!ParseFloating(text, value) || std::floor(value) != value)
            Fail("Value " + std::string(text) + " is not an integer");
        // 2^63 is the first double beyond the signed range.
        if (value < static_cast<double>(min) || value >= 9223372036854775808.0 ||
            static_cast<int64_t>(value) > max)
            outOfRange(std::string(text));
        return static_cast<int64_t>(value);
    }
    case JsonTokenKind::String:
    {
        std::string_view text = Detail::TrimAscii(_document.TextOf(token));
        std::string_view digits = !text.empty() && text.front() == '+' ? text.substr(1) : text;
        int64_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || end != digits.data() + digits.size() ||
            (ec != std::errc() && ec != std::errc::result_out_of_range))
            Fail("Could not convert string '" + std::string(text) + "' to an integer");
        if (ec == std::errc::result_out_of_range || value < min || value > max)
            outOfRange(std::string(text));
        return value;
    }
    default:
        break;
    }
    _pos = _valueIndex;
    FailUnexpected("an integer");
}

uint64_t JsonReader::ReadUnsigned(uint64_t max)
{
    const JsonToken& token = Take();
    auto outOfRange = [&](const std::string& text) { FailOutOfRange(*this, text, "0", std::to_string(max)); };
    switch (token.Kind)
    {
    case JsonTokenKind::Integer:
    {
        int64_t value = static_cast<int64_t>(token.Payload);
        if (value < 0 || static_cast<uint64_t>(value) > max)
            outOfRange(std::to_string(value));
        return static_cast<uint64_t>(value);
    }
    case JsonTokenKind::Unsigned:
        if (token.Payload > max)
            outOfRange(std::to_string(token.Payload));
        return token.Payload;
    case JsonTokenKind::Float:
    {
        std::string_view text = _document.TextOf(token);
        double value = 0;
        if (!ParseFloating(text, value) || std::floor(value) != value)
            Fail("Value " + std::string(text) + " is not an integer");
        if (value < 0 || value >= 18446744073709551616.0 || static_cast<uint64_t>(value) > max)
            outOfRange(std::string(text));
        return static_cast<uint64_t>(value);
    }
    case JsonTokenKind::String:
    {
        std::string_view text = Detail::TrimAscii(_document.TextOf(token));
        std::string_view digits = !text.empty() && text.front() == '+' ? text.substr(1) : text;
        uint64_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || end != digits.data() + digits.size() ||
            (ec != std::errc() && ec != std::errc::result_out_of_range))
            Fail("Could not convert string '" + std::string(text) + "' to an integer");
        if (ec == std::errc::result_out_of_range || value > max)
            outOfRange(std::string(text));
        return value;
    }
    default:
        break;
    }
    _pos = _valueIndex;
    FailUnexpected("an integer");
}

template <typename T> T JsonReader::ReadFloating()
{
    const JsonToken& token = Take();
    switch (token.Kind)
    {
    case JsonTokenKind::Integer:
        return static_cast<T>(static_cast<int64_t>(token.Payload));
    case JsonTokenKind::Unsigned:
        return static_cast<T>(token.Payload);
    case JsonTokenKind::Float:
    {
        // Straight from the text to the type read: a float going through double could round twice.
        T value = 0;
        if (!ParseFloating(_document.TextOf(token), value))
            Fail("Value " + std::string(_document.TextOf(token)) + " is not a number");
        return value;
    }
    case JsonTokenKind::String:
    {
        T value = 0;
        if (!ParseFloatingText(_document.TextOf(token), value))
            Fail("Could not convert string '" + std::string(_document.TextOf(token)) + "' to a number");
        return value;
    }
    default:
        break;
    }
    _pos = _valueIndex;
    FailUnexpected("a number");
}

double JsonReader::ReadDouble()
{
    return ReadFloating<double>();
}

float JsonReader::ReadFloat()
{
    return ReadFloating<float>();
}

Decimal JsonReader::ReadDecimal()
{
    const JsonToken& token = Take();
    switch (token.Kind)
    {
    case JsonTokenKind::Integer:
        return Decimal(static_cast<int64_t>(token.Payload));
    case JsonTokenKind::Unsigned:
        return Decimal(static_cast<Decimal::Magnitude>(token.Payload), 0, false);
    case JsonTokenKind::Float:
    case JsonTokenKind::String:
    {
        // From the text itself, so that the scale stays ("12.50").
        std::string_view text = Detail::TrimAscii(_document.TextOf(token));
        std::optional<Decimal> value;
        try
        {
            value = Decimal::TryParse(text);
        }
        catch (const ArgumentException&)
        {
            Fail("Value " + std::string(text) + " is out of range for a decimal");
        }
        if (!value)
            Fail("Could not convert '" + std::string(text) + "' to a decimal");
        return *value;
    }
    default:
        break;
    }
    _pos = _valueIndex;
    FailUnexpected("a number");
}

std::string_view JsonReader::ReadString()
{
    if (AtEnd() || Peek() != JsonTokenKind::String)
        FailUnexpected("a string");
    return _document.TextOf(Take());
}

std::string JsonReader::ReadText()
{
    const JsonToken& token = Take();
    switch (token.Kind)
    {
    case JsonTokenKind::String:
        return std::string(_document.TextOf(token));
    case JsonTokenKind::Integer:
        return std::to_string(static_cast<int64_t>(token.Payload));
    case JsonTokenKind::Unsigned:
        return std::to_string(token.Payload);
    case JsonTokenKind::Float:
    {
        double value = 0;
        if (ParseFloating(_document.TextOf(token), value))
            return RoundTripString(value);
        return std::string(_document.TextOf(token));
    }
    case JsonTokenKind::True:
        return "True";
    case JsonTokenKind::False:
        return "False";
    default:
        break;
    }
    _pos = _valueIndex;
    FailUnexpected("a string");
}

std::vector<uint8_t> JsonReader::ReadBytes()
{
    if (!AtEnd() && Peek() == JsonTokenKind::BeginArray)
    {
        std::vector<uint8_t> bytes;
        BeginArray();
        while (NextElement())
            bytes.push_back(static_cast<uint8_t>(ReadUnsigned(255)));
        return bytes;
    }
    std::string_view text = ReadString();
    auto bytes = Detail::DecodeBase64(text);
    if (!bytes)
        Fail("The string is not valid Base64");
    return std::move(*bytes);
}

Guid JsonReader::ReadGuid()
{
    std::string_view text = ReadString();
    auto value = Guid::TryParse(text);
    if (!value)
        Fail("Could not convert string '" + std::string(text) + "' to a GUID");
    return *value;
}

DateTime JsonReader::ReadDateTime()
{
    std::string_view text = ReadString();
    auto value = TryParseIsoDateTime(text);
    if (!value)
        Fail("Could not convert string '" + std::string(text) + "' to a date and time");
    return *value;
}

DateTimeOffset JsonReader::ReadDateTimeOffset()
{
    std::string_view text = ReadString();
    auto value = TryParseIsoDateTimeOffset(text);
    if (!value)
        Fail("Could not convert string '" + std::string(text) + "' to a date and time with offset");
    return *value;
}

TimeSpan JsonReader::ReadTimeSpan()
{
    std::string_view text = ReadString();
    auto value = TryParseTimeSpan(text);
    if (!value)
        Fail("Could not convert string '" + std::string(text) + "' to a time span");
    return *value;
}

void JsonReader::BeginArray()
{
    if (AtEnd() || Peek() != JsonTokenKind::BeginArray)
        FailUnexpected("an array");
    _valueIndex = _pos++;
}

void JsonReader::BeginObject()
{
    if (AtEnd() || Peek() != JsonTokenKind::BeginObject)
        FailUnexpected("an object");
    _valueIndex = _pos++;
}

void JsonReader::Skip()
{
    Take();
}

} // namespace Platform::Text
