#include "Platform/Text/JsonReader.h"

#include "Platform/Core/Assert.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Text/Detail/Ascii.h"
#include "Platform/Text/Detail/Base64.h"
#include "Platform/Text/Detail/JsonParserState.h"
#include "Platform/Text/IsoDateTime.h"
#include "Platform/Text/JsonDocument.h"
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
    case JsonTokenKind::BeginArray:
        return "an array";
    case JsonTokenKind::BeginObject:
        return "an object";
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

[[noreturn]] void FailFound(const JsonReader& reader, const char* expected, JsonTokenKind found)
{
    reader.Fail("Expected " + std::string(expected) + ", found " + KindName(found));
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TrimEnd(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The number grammar of JSON: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view text)
{
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && text[i] == '-')
        ++i;
    if (i >= n)
        return false;
    if (text[i] == '0')
        ++i;
    else if (text[i] >= '1' && text[i] <= '9')
        while (i < n && IsDigit(text[i]))
            ++i;
    else
        return false;
    if (i < n && text[i] == '.')
    {
        const size_t start = ++i;
        while (i < n && IsDigit(text[i]))
            ++i;
        if (i == start)
            return false;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E'))
    {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        const size_t start = i;
        while (i < n && IsDigit(text[i]))
            ++i;
        if (i == start)
            return false;
    }
    return i == n;
}

// Whether a number in JSON's grammar lies beyond the range of a double (as the server's runtime
// would read it, an infinity): its decimal magnitude, from its digits and exponent, is positive
// when the parse runs out of range.
bool IsBeyondDouble(std::string_view text)
{
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc::result_out_of_range)
        return false;
    size_t i = text.front() == '-' ? 1 : 0;
    long magnitude = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++magnitude, ++i;
    if (text[text.front() == '-' ? 1 : 0] == '0')
    {
        // 0.000ddd: the zeros after the point lower it.
        magnitude = 0;
        if (i < text.size() && text[i] == '.')
            for (++i; i < text.size() && text[i] == '0'; ++i)
                --magnitude;
    }
    size_t e = text.find_first_of("eE");
    long exponent = 0;
    if (e != std::string_view::npos)
    {
        std::string_view digits = text.substr(e + 1);
        bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        for (char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 100000L);
        if (negative)
            exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

std::string DescribeParserError(simdjson::error_code error)
{
    switch (error)
    {
    case simdjson::TAPE_ERROR:
        return "the structure is broken (a missing or extra comma, colon, bracket or member name)";
    case simdjson::STRING_ERROR:
        return "a string holds an invalid escape";
    case simdjson::INCOMPLETE_ARRAY_OR_OBJECT:
        return "the text ends inside an array or object, or something follows its value";
    case simdjson::INCORRECT_TYPE:
        return "a value is not valid";
    default:
        return simdjson::error_message(error);
    }
}
} // namespace

// The next value as the reads see it: its kind, its text (a string's contents, a number's or a
// literal's spelling) and, for integers, its bits.
struct Token
{
    JsonTokenKind Kind;
    std::string_view Text;
    uint64_t Payload = 0;
};

namespace
{
// One open container: where its iteration stands and the member or element being read.
struct Frame
{
    bool Object = false;
    bool Started = false;
    bool HasKey = false;
    bool HasIndex = false;
    size_t Index = 0;
    std::string_view Key;
    OnDemand::object_iterator ObjectAt;
    OnDemand::object_iterator ObjectEnd;
    OnDemand::array_iterator ArrayAt;
    OnDemand::array_iterator ArrayEnd;
    OnDemand::field Field;
    OnDemand::value Element;
};
} // namespace

struct JsonReader::Impl
{
    explicit Impl(JsonDocument::State& state) : State(state) { Frames.reserve(16); }

    JsonDocument::State& State;
    std::vector<Frame> Frames;
    OnDemand::value Root;
    // The value to read next: an element, a member's value or the root container.
    OnDemand::value* Pending = nullptr;
    // The document is one scalar, not yet read.
    bool RootScalar = false;
    bool ScalarPending = false;
    // The root scalar's token with the blanks after it.
    std::string_view ScalarExtent;

    // The next value, once looked at.
    bool Classified = false;
    Token Next{JsonTokenKind::Null, {}, 0};

    bool AtEnd() const { return Pending == nullptr && !ScalarPending; }

    std::string Path() const
    {
        std::string path;
        for (const Frame& frame : Frames)
        {
            if (frame.Object)
            {
                if (!frame.HasKey)
                    break;
                Detail::AppendJsonName(path, frame.Key);
            }
            else
            {
                if (!frame.HasIndex)
                    break;
                Detail::AppendJsonIndex(path, frame.Index);
            }
        }
        return path;
    }

    [[noreturn]] void FailSyntax(simdjson::error_code error) const
    {
        // The parser sees a container cut short (or followed by more) when it opens the root: the
        // place is where the text ends.
        const std::string path = error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT
                                     ? Detail::JsonPathAt(State.Text(), State.Length)
                                     : Path();
        throw JsonException("Invalid JSON: " + DescribeParserError(error), path);
    }

    [[noreturn]] void FailSyntax(const char* reason) const
    {
        throw JsonException(std::string("Invalid JSON: ") + reason, Path());
    }

    template <typename F> auto OnPending(F&& f)
    {
        if (ScalarPending)
            return f(State.Document);
        return f(*Pending);
    }

    std::string_view RawToken()
    {
        if (ScalarPending)
        {
            std::string_view raw;
            if (auto error = State.Document.raw_json_token().get(raw))
                FailSyntax(error);
            return raw;
        }
        return Pending->raw_json_token();
    }

    // Looks at the next value once: its kind, and for numbers and literals their checked text.
    void Classify()
    {
        if (Classified)
            return;
        OnDemand::json_type type{};
        if (auto error = OnPending([](auto& v) { return v.type(); }).get(type))
            FailSyntax(error);
        Next = Token{JsonTokenKind::Null, {}, 0};
        switch (type)
        {
        case OnDemand::json_type::array:
            Next.Kind = JsonTokenKind::BeginArray;
            break;
        case OnDemand::json_type::object:
            Next.Kind = JsonTokenKind::BeginObject;
            break;
        case OnDemand::json_type::string:
            Next.Kind = JsonTokenKind::String;
            if (ScalarPending)
                ScalarExtent = RawToken();
            break;
        case OnDemand::json_type::boolean:
        case OnDemand::json_type::null:
        case OnDemand::json_type::number:
        {
            const std::string_view raw = RawToken();
            if (ScalarPending)
                ScalarExtent = raw;
            const std::string_view text = TrimEnd(raw);
            Next.Text = text;
            if (type == OnDemand::json_type::boolean)
            {
                if (text == "true")
                    Next.Kind = JsonTokenKind::True;
                else if (text == "false")
                    Next.Kind = JsonTokenKind::False;
                else
                    FailSyntax("a literal is misspelt");
            }
            else if (type == OnDemand::json_type::null)
            {
                if (text != "null")
                    FailSyntax("a literal is misspelt");
                Next.Kind = JsonTokenKind::Null;
            }
            else
            {
                ClassifyNumber(text);
            }
            break;
        }
        }
        Classified = true;
    }

    void ClassifyNumber(std::string_view text)
    {
        if (!IsJsonNumber(text))
            FailSyntax("a number is not valid");
        if (text.find_first_of(".eE") == std::string_view::npos)
        {
            int64_t value = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (ec == std::errc())
            {
                Next.Kind = JsonTokenKind::Integer;
                Next.Payload = static_cast<uint64_t>(value);
                return;
            }
            uint64_t unsignedValue = 0;
            if (text.front() != '-' &&
                std::from_chars(text.data(), text.data() + text.size(), unsignedValue).ec == std::errc())
            {
                Next.Kind = JsonTokenKind::Unsigned;
                Next.Payload = unsignedValue;
                return;
            }
        }
        // Any other number keeps its exact text; one beyond the range of a double is refused,
        // as the server's own reader refuses it.
        if (IsBeyondDouble(text))
            FailSyntax("a number is beyond the range of a double");
        Next.Kind = JsonTokenKind::Float;
    }

    void Consumed()
    {
        Classified = false;
        if (ScalarPending)
            ScalarPending = false;
        else
            Pending = nullptr;
    }

    std::string_view TakeString(const JsonReader&)
    {
        std::string_view text;
        if (auto error = OnPending([](auto& v) { return v.get_string(); }).get(text))
            FailSyntax(error);
        Consumed();
        return text;
    }

    Token TakeScalar(const JsonReader& reader, const char* expected)
    {
        if (AtEnd())
            throw JsonException("Unexpected end of the JSON text", Path());
        Classify();
        if (Next.Kind == JsonTokenKind::BeginArray || Next.Kind == JsonTokenKind::BeginObject)
            FailFound(reader, expected, Next.Kind);
        if (Next.Kind == JsonTokenKind::String)
        {
            std::string_view text = TakeString(reader);
            return Token{JsonTokenKind::String, text, 0};
        }
        Token token = Next;
        Consumed();
        return token;
    }

    void CheckDepth() const
    {
        if (Frames.size() >= static_cast<size_t>(JsonDocument::MaxDepth))
            throw JsonException("JSON nesting is deeper than " + std::to_string(JsonDocument::MaxDepth) + " levels",
                                Path());
    }
};

JsonReader::JsonReader(const JsonDocument& document)
{
    PLATFORM_ASSERT(document.IsParsed(), "a reader needs a parsed document");
    JsonDocument::State& state = document.GetState();
    _impl = std::make_unique<Impl>(state);
    if (state.Walked)
        state.Document.rewind();
    state.Walked = true;
    OnDemand::json_type type{};
    if (auto error = state.Document.type().get(type))
        _impl->FailSyntax(error);
    if (type == OnDemand::json_type::array || type == OnDemand::json_type::object)
    {
        if (auto error = state.Document.get_value().get(_impl->Root))
            _impl->FailSyntax(error);
        _impl->Pending = &_impl->Root;
    }
    else
    {
        _impl->RootScalar = true;
        _impl->ScalarPending = true;
    }
}

JsonReader::~JsonReader() = default;

bool JsonReader::AtEnd() const
{
    return _impl->AtEnd();
}

JsonTokenKind JsonReader::Peek() const
{
    PLATFORM_DEBUG_ASSERT(!_impl->AtEnd(), "peeked past the end of the JSON value");
    _impl->Classify();
    return _impl->Next.Kind;
}

bool JsonReader::TryReadNull()
{
    if (AtEnd() || Peek() != JsonTokenKind::Null)
        return false;
    _impl->Consumed();
    return true;
}

std::string JsonReader::Path() const
{
    return _impl->Path();
}

void JsonReader::Fail(const std::string& reason, std::exception_ptr inner) const
{
    throw JsonException(reason, _impl->Path(), std::move(inner));
}

void JsonReader::FailUnexpected(std::string_view expected)
{
    if (AtEnd())
        throw JsonException("Unexpected end of the JSON text", _impl->Path());
    Fail("Expected " + std::string(expected) + ", found " + KindName(Peek()));
}

void JsonReader::BeginArray()
{
    Impl& r = *_impl;
    if (AtEnd() || Peek() != JsonTokenKind::BeginArray)
        FailUnexpected("an array");
    r.CheckDepth();
    OnDemand::array array;
    if (auto error = r.Pending->get_array().get(array))
        r.FailSyntax(error);
    Frame frame;
    frame.Object = false;
    if (auto error = array.begin().get(frame.ArrayAt))
        r.FailSyntax(error);
    if (auto error = array.end().get(frame.ArrayEnd))
        r.FailSyntax(error);
    r.Consumed();
    r.Frames.push_back(std::move(frame));
}

bool JsonReader::NextElement()
{
    Impl& r = *_impl;
    PLATFORM_DEBUG_ASSERT(!r.Frames.empty() && !r.Frames.back().Object, "NextElement outside an array");
    Frame& frame = r.Frames.back();
    r.Pending = nullptr;
    r.Classified = false;
    if (frame.Started)
        ++frame.ArrayAt;
    frame.Started = true;
    frame.Index = frame.HasIndex ? frame.Index + 1 : 0;
    frame.HasIndex = true;
    if (!(frame.ArrayAt != frame.ArrayEnd))
    {
        r.Frames.pop_back();
        return false;
    }
    auto element = *frame.ArrayAt;
    if (element.error())
        r.FailSyntax(element.error());
    frame.Element = std::move(element).value_unsafe();
    r.Pending = &frame.Element;
    return true;
}

void JsonReader::BeginObject()
{
    Impl& r = *_impl;
    if (AtEnd() || Peek() != JsonTokenKind::BeginObject)
        FailUnexpected("an object");
    r.CheckDepth();
    OnDemand::object object;
    if (auto error = r.Pending->get_object().get(object))
        r.FailSyntax(error);
    Frame frame;
    frame.Object = true;
    if (auto error = object.begin().get(frame.ObjectAt))
        r.FailSyntax(error);
    if (auto error = object.end().get(frame.ObjectEnd))
        r.FailSyntax(error);
    r.Consumed();
    r.Frames.push_back(std::move(frame));
}

bool JsonReader::NextMember(std::string_view& name)
{
    Impl& r = *_impl;
    PLATFORM_DEBUG_ASSERT(!r.Frames.empty() && r.Frames.back().Object, "NextMember outside an object");
    Frame& frame = r.Frames.back();
    r.Pending = nullptr;
    r.Classified = false;
    if (frame.Started)
        ++frame.ObjectAt;
    frame.Started = true;
    // Between two members the place is the object's own.
    frame.HasKey = false;
    if (!(frame.ObjectAt != frame.ObjectEnd))
    {
        r.Frames.pop_back();
        return false;
    }
    // Where the member begins: a failure after a whole name is the member's, as a reader that
    // went token by token would place it.
    auto at = r.State.Document.current_location();
    auto field = *frame.ObjectAt;
    if (field.error())
    {
        if (!at.error() && *at.value_unsafe() == '"')
        {
            const char* raw = at.value_unsafe() + 1;
            const char* end = r.State.Data + r.State.Length;
            const char* close = raw;
            while (close < end && *close != '"')
                close += *close == '\\' ? 2 : 1;
            if (close < end)
            {
                frame.Key = std::string_view(raw, static_cast<size_t>(close - raw));
                frame.HasKey = true;
            }
        }
        r.FailSyntax(field.error());
    }
    frame.Field = std::move(field).value_unsafe();
    // The name as it stands in the text, unless it holds an escape.
    const char* raw = reinterpret_cast<const char*>(frame.Field.key().raw());
    size_t length = 0;
    bool escaped = false;
    while (raw[length] != '"')
    {
        if (raw[length] == '\\')
        {
            escaped = true;
            length += 2;
        }
        else
        {
            ++length;
        }
    }
    if (!escaped)
    {
        frame.Key = std::string_view(raw, length);
    }
    else
    {
        std::string_view unescaped;
        if (auto error = frame.Field.unescaped_key().get(unescaped))
            r.FailSyntax(error);
        frame.Key = unescaped;
    }
    frame.HasKey = true;
    name = frame.Key;
    r.Pending = &frame.Field.value();
    return true;
}

void JsonReader::Skip()
{
    if (AtEnd())
        throw JsonException("Unexpected end of the JSON text", _impl->Path());
    switch (Peek())
    {
    case JsonTokenKind::BeginArray:
        BeginArray();
        while (NextElement())
            Skip();
        return;
    case JsonTokenKind::BeginObject:
    {
        BeginObject();
        std::string_view name;
        while (NextMember(name))
            Skip();
        return;
    }
    case JsonTokenKind::String:
        _impl->TakeString(*this);
        return;
    default:
        _impl->Consumed();
        return;
    }
}

std::string_view JsonReader::ReadRaw()
{
    Impl& r = *_impl;
    if (AtEnd())
        throw JsonException("Unexpected end of the JSON text", r.Path());
    const JsonTokenKind kind = Peek();
    if (kind != JsonTokenKind::BeginArray && kind != JsonTokenKind::BeginObject)
    {
        const std::string_view raw = TrimEnd(r.RawToken());
        Skip();
        return raw;
    }
    const char* start = r.Pending->raw_json_token().data();
    Skip();
    const char* end = r.State.Data + r.State.Length;
    if (auto location = r.State.Document.current_location(); !location.error())
        end = location.value_unsafe();
    while (end > start && IsBlank(end[-1]))
        --end;
    return std::string_view(start, static_cast<size_t>(end - start));
}

void JsonReader::EnsureEnd()
{
    Impl& r = *_impl;
    const char* textEnd = r.State.Data + r.State.Length;
    if (r.RootScalar)
    {
        PLATFORM_DEBUG_ASSERT(!r.ScalarPending, "EnsureEnd before the value was read");
        if (r.ScalarExtent.data() + r.ScalarExtent.size() != textEnd)
            throw JsonException("Invalid JSON: something follows the value", "");
        return;
    }
    PLATFORM_DEBUG_ASSERT(r.Frames.empty() && r.Pending == nullptr, "EnsureEnd before the value was read");
    if (!r.State.Document.current_location().error())
        throw JsonException("Invalid JSON: something follows the value", "");
}

namespace
{
template <typename T> T ReadFloatingValue(JsonReader& reader, const Token& token)
{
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
        if (!ParseFloating(token.Text, value))
            reader.Fail("Value " + std::string(token.Text) + " is not a number");
        return value;
    }
    case JsonTokenKind::String:
    {
        T value = 0;
        if (!ParseFloatingText(token.Text, value))
            reader.Fail("Could not convert string '" + std::string(token.Text) + "' to a number");
        return value;
    }
    default:
        break;
    }
    reader.Fail(std::string("Expected a number, found ") + KindName(token.Kind));
}

} // namespace

bool JsonReader::ReadBool()
{
    const Token token = _impl->TakeScalar(*this, "a truth value");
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
        std::string_view text = Detail::TrimAscii(token.Text);
        if (Detail::EqualsIgnoreCaseAscii(text, "true"))
            return true;
        if (Detail::EqualsIgnoreCaseAscii(text, "false"))
            return false;
        Fail("Could not convert string '" + std::string(text) + "' to a truth value");
    }
    default:
        break;
    }
    FailFound(*this, "a truth value", token.Kind);
}

int64_t JsonReader::ReadInteger(int64_t min, int64_t max)
{
    const Token token = _impl->TakeScalar(*this, "an integer");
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
        std::string_view text = token.Text;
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
        std::string_view text = Detail::TrimAscii(token.Text);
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
    FailFound(*this, "an integer", token.Kind);
}

uint64_t JsonReader::ReadUnsigned(uint64_t max)
{
    const Token token = _impl->TakeScalar(*this, "an integer");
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
        std::string_view text = token.Text;
        double value = 0;
        if (!ParseFloating(text, value) || std::floor(value) != value)
            Fail("Value " + std::string(text) + " is not an integer");
        if (value < 0 || value >= 18446744073709551616.0 || static_cast<uint64_t>(value) > max)
            outOfRange(std::string(text));
        return static_cast<uint64_t>(value);
    }
    case JsonTokenKind::String:
    {
        std::string_view text = Detail::TrimAscii(token.Text);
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
    FailFound(*this, "an integer", token.Kind);
}

double JsonReader::ReadDouble()
{
    return ReadFloatingValue<double>(*this, _impl->TakeScalar(*this, "a number"));
}

float JsonReader::ReadFloat()
{
    return ReadFloatingValue<float>(*this, _impl->TakeScalar(*this, "a number"));
}

Decimal JsonReader::ReadDecimal()
{
    const Token token = _impl->TakeScalar(*this, "a number");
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
        std::string_view text = Detail::TrimAscii(token.Text);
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
    FailFound(*this, "a number", token.Kind);
}

std::string_view JsonReader::ReadString()
{
    if (AtEnd() || Peek() != JsonTokenKind::String)
        FailUnexpected("a string");
    return _impl->TakeString(*this);
}

std::string JsonReader::ReadText()
{
    const Token token = _impl->TakeScalar(*this, "a string");
    switch (token.Kind)
    {
    case JsonTokenKind::String:
        return std::string(token.Text);
    case JsonTokenKind::Integer:
        return std::to_string(static_cast<int64_t>(token.Payload));
    case JsonTokenKind::Unsigned:
        return std::to_string(token.Payload);
    case JsonTokenKind::Float:
    {
        double value = 0;
        if (ParseFloating(token.Text, value))
            return RoundTripString(value);
        return std::string(token.Text);
    }
    case JsonTokenKind::True:
        return "True";
    case JsonTokenKind::False:
        return "False";
    default:
        break;
    }
    FailFound(*this, "a string", token.Kind);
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

} // namespace Platform::Text
