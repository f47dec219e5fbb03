/*
 * Walks a parsed document's token index and turns its values into C++ values, checking the JSON
 * grammar on the way. Impl holds the position, the stack of open containers and the value that
 * comes next. BeginArray or BeginObject pushes a frame, NextElement or a member call then makes
 * the next child ready, and that child must be read or skipped before the following call. Classify
 * examines a value once and keeps its kind and text for the typed reads, which take it through
 * TakeScalar or TakeString. The frames also supply the path that failures report.
 */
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
#include "Platform/Text/Detail/Utf8.h"
#include "Platform/Text/IsoDateTime.h"
#include "Platform/Text/JsonDocument.h"
#include "Platform/Text/JsonException.h"
#include "Platform/Text/NumberText.h"

#include <charconv>
#include <deque>
#include <cstring>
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
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over here.
    if (first != last && *first == '+')
        ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    // An out-of-range number still leaves end after its last character, so leftover text is told
    // apart from a range error here.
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

// The common decimal forms ("12.5", "-0.25", "300"): at most as many digits as the type holds
// exactly and no exponent. The digits as an integer and the power of ten are then both exact, and
// one division rounds correctly: the same bits as the full parse. False for any other form.
template <typename F> bool ParseShortDecimal(std::string_view text, F& value)
{
    // 15 digits and 10^22 for a double, 7 digits and 10^10 for a float.
    constexpr size_t MaxDigits = sizeof(F) == sizeof(double) ? 15 : 7;
    // Indexed by the number of digits after the point. That is at most MaxDigits, so a float uses
    // the entries up to 1e7 and a double those up to 1e15, all of them exact in their type.
    static constexpr F Powers[] = {F(1e0), F(1e1), F(1e2), F(1e3), F(1e4), F(1e5), F(1e6), F(1e7),
                                   F(1e8), F(1e9), F(1e10), F(1e11), F(1e12), F(1e13), F(1e14), F(1e15)};
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    uint64_t digits = 0;
    size_t count = 0;
    size_t fraction = 0;
    bool point = false;
    for (; p != end; ++p)
    {
        const char c = *p;
        if (c >= '0' && c <= '9')
        {
            // A very long text can wrap this sum; the check on count below refuses such a text
            // before the sum is used.
            digits = digits * 10 + static_cast<uint64_t>(c - '0');
            ++count;
            fraction += point ? 1 : 0;
        }
        else if (c == '.' && !point && count > 0)
            point = true;
        else
            return false;
    }
    // Refuses a lone sign, too many digits, and a point with nothing after it, as in "12.".
    if (count == 0 || count > MaxDigits || (point && fraction == 0))
        return false;
    // For "-0.25" digits is 25 and fraction is 2, so 25 / 100 gives 0.25 and the sign is put back
    // afterwards.
    const F result = static_cast<F>(digits) / Powers[fraction];
    value = negative ? -result : result;
    return true;
}

// For numbers that arrive inside a string: it trims the text and accepts the names of the
// non-finite values, which JSON's own number grammar lacks. An empty text gives false, and value
// must not be used then.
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

// These four are the blanks JSON allows between tokens, a narrower set than the usual notion of
// white space.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A token's text is taken up to the start of the next token, so it may end in blanks that do not
// belong to it. This removes them before the text is compared or parsed.
std::string_view TrimEnd(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether a number in JSON's grammar lies beyond the range of a double (as the server's runtime
// would read it, an infinity): its decimal magnitude, from its digits and exponent, is positive
// when the parse runs out of range.
bool IsBeyondDouble(std::string_view text)
{
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An out-of-range result can mean too large or too small; the code below finds out which.
    if (ec != std::errc::result_out_of_range)
        return false;
    size_t i = text.front() == '-' ? 1 : 0;
    // Counts the digits before the point. For 12e400 it is 2, and 2 + 400 is positive, so the
    // number is too large.
    long magnitude = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++magnitude, ++i;
    // A leading zero does not count as a digit of magnitude. For 0.001e-400 the two zeros after
    // the point give -2, and -2 - 400 is negative, so the number is too small rather than beyond
    // the range.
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
        // The cap keeps an exponent with very many digits from overflowing the long.
        for (char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 100000L);
        if (negative)
            exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

// The value of four hexadecimal digits, or -1.
int HexQuad(const char* p)
{
    int value = 0;
    for (int i = 0; i < 4; ++i)
    {
        const char c = p[i];
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Decodes the escapes of a string's contents (valid UTF-8, without its quotes) as JSON defines
// them; false for an unknown escape, a \u without four hexadecimal digits or a surrogate that is
// not one half of a pair.
bool Unescape(std::string_view raw, std::string& out)
{
    // Decoding never makes the text longer: an escape of six characters becomes at most three
    // bytes, a pair of twelve becomes four. One reservation is therefore enough.
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
    {
        const char c = raw[i];
        if (c != '\\')
        {
            out += c;
            continue;
        }
        if (++i >= raw.size())
            return false;
        switch (raw[i])
        {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u':
        {
            // Here i stands on the u and the digits are at i + 1 to i + 4, so i + 4 must still lie
            // inside raw.
            const int unit = i + 4 < raw.size() ? HexQuad(raw.data() + i + 1) : -1;
            if (unit < 0)
                return false;
            i += 4;
            char32_t cp = static_cast<char32_t>(unit);
            if (unit >= 0xDC00 && unit <= 0xDFFF)
                return false; // a low half alone
            if (unit >= 0xD800 && unit <= 0xDBFF)
            {
                // After the step above, i stands on the last digit of the first half. The second
                // half takes the next six characters, up to i + 6.
                if (i + 6 >= raw.size() || raw[i + 1] != '\\' || raw[i + 2] != 'u')
                    return false;
                const int low = HexQuad(raw.data() + i + 3);
                // HexQuad's -1 for bad digits also falls below the lower bound, so this one test
                // covers both errors.
                if (low < 0xDC00 || low > 0xDFFF)
                    return false;
                i += 6;
                // Each half carries ten bits. For D83D and DE00 this is 0x10000 + (0x3D << 10) +
                // 0x200, which is 0x1F600.
                cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
            }
            Detail::AppendUtf8(out, cp);
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

} // namespace

// The next value as the reads see it: its kind, its text (a string's contents, a number's or a
// literal's spelling) and, for integers, its bits.
struct Token
{
    JsonTokenKind Kind;
    std::string_view Text;
    // Its meaning depends on Kind. An integer has its 64 bits here, in two's complement when
    // negative. A string that Classify has looked at has a non-zero value when it holds a
    // backslash, which tells TakeString to decode it.
    uint64_t Payload = 0;
};

namespace
{
using Frame = Detail::JsonFrame;
} // namespace

// The reader walks the parser's token index itself (the cursor's position in it) and checks
// what the grammar asks between the tokens.
struct JsonReader::Impl : Detail::JsonCursor
{
    explicit Impl(JsonDocument::State& state) : State(state)
    {
        Position = state.Start.position();
        End = state.Start.End();
        Base = reinterpret_cast<const uint8_t*>(state.Data);
        // Counts down as containers open, so the depth check in Open is a comparison with zero.
        FramesLeft = static_cast<uint32_t>(JsonDocument::MaxDepth);
        Frames.reserve(16);
    }

    JsonDocument::State& State;
    // The open containers, outermost first. Top points at the last one, and Path goes through them
    // in order.
    std::vector<Frame> Frames;
    // A deque, because adding a string at its end does not move those already there. Views of
    // decoded names and values stay valid as more are added; in a vector, growth would leave them
    // dangling.
    std::deque<std::string> Decoded;

    // The next value, once looked at (Classified).
    Token Next{JsonTokenKind::Null, {}, 0};

    // True when no value is waiting to be read. That is also the case between two children of a
    // container, until NextElement or a member call makes the next one ready.
    bool AtEnd() const { return !HasNext; }

    // The token at the position (with the blanks after it) and the one before it.
    std::string_view Current() const
    {
        return {reinterpret_cast<const char*>(Base) + Position[0], Position[1] - Position[0]};
    }
    std::string_view Previous() const
    {
        return {reinterpret_cast<const char*>(Base) + Position[-1], Position[0] - Position[-1]};
    }
    // Returns the first byte of the current token and moves past it. Callers make sure that a
    // token is there before they call it.
    char Advance() { return static_cast<char>(Base[*Position++]); }

    Frame& PushFrame()
    {
        // Adding a frame may move the others in memory, so Top is set again on each push, and a
        // reference to an older frame must not be used after it.
        Frame& frame = Frames.emplace_back();
        Top = &frame;
        --FramesLeft;
        return frame;
    }
    void PopFrame()
    {
        // Destroys the frame that callers may still hold a reference to, so they return right
        // after this call without touching it.
        Frames.pop_back();
        ++FramesLeft;
        Top = Frames.empty() ? nullptr : &Frames.back();
    }

    // Joins the places reached in the open containers: an object at member Items that holds an
    // array at index 3 gives Items[3]. A frame with no name or index yet ends the path, since
    // nothing inside that container has been reached and the failure belongs to the container
    // itself.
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

    [[noreturn]] void FailSyntax(const char* reason) const
    {
        throw JsonException(std::string("Invalid JSON: ") + reason, Path());
    }
    [[noreturn]] void FailCutShort() const { FailSyntax("the text ends before its value does"); }
    [[noreturn]] void FailStructure() const
    {
        FailSyntax("the structure is broken (a missing or extra comma, colon, bracket or member name)");
    }

    // Looks at the next value once: its kind, and for strings, numbers and literals their
    // checked text.
    void Classify()
    {
        // A Peek followed by a read comes here twice; the second call finds the result ready.
        if (Classified)
            return;
        const std::string_view token = TrimEnd(Current());
        // Text begins as the whole token. The string case narrows it to the contents, and numbers
        // keep it so that later reads can parse the exact spelling.
        Next = Token{JsonTokenKind::Null, token, 0};
        switch (token.front())
        {
        case '[':
            Next.Kind = JsonTokenKind::BeginArray;
            break;
        case '{':
            Next.Kind = JsonTokenKind::BeginObject;
            break;
        case '"':
        {
            // A string without an escape is read where it stands (the first pass checked its
            // bytes); one with escapes is decoded, and checked, when it is taken.
            Next.Kind = JsonTokenKind::String;
            // Drops the two quotes. Both are there, because the first pass refuses a text with an
            // unclosed string.
            Next.Text = token.substr(1, token.size() - 2);
            Next.Payload = Detail::HasBackslash(Next.Text);
            break;
        }
        case 't':
            // The whole token is compared, so both tru and truex fail.
            if (token != "true")
                FailSyntax("a literal is misspelt");
            Next.Kind = JsonTokenKind::True;
            break;
        case 'f':
            if (token != "false")
                FailSyntax("a literal is misspelt");
            Next.Kind = JsonTokenKind::False;
            break;
        case 'n':
            if (token != "null")
                FailSyntax("a literal is misspelt");
            Next.Kind = JsonTokenKind::Null;
            break;
        default:
            // A comma, colon or closing bracket in the place of a value ends up here. This is what
            // refuses the trailing comma in [1,], because NextElement does not look at the token
            // after a comma.
            if (token.front() != '-' && !IsDigit(token.front()))
                FailStructure();
            ClassifyNumber(token);
            break;
        }
        // Set last, so a failure above does not leave a half-examined value marked as classified.
        Classified = true;
    }

    // One pass over a number's text: its grammar, and for an integer (no fraction, no exponent)
    // its value when it fits 64 bits.
    void ClassifyNumber(std::string_view text)
    {
        const char* p = text.data();
        const char* const end = p + text.size();
        const bool negative = *p == '-';
        if (negative)
            ++p;
        if (p == end || !IsDigit(*p))
            FailSyntax("a number is not valid");
        const char* const digits = p;
        uint64_t value = 0;
        // A leading zero must stand alone. In 01 the 1 is left over, matches neither a point nor
        // an exponent, and is refused by the final check for leftover text.
        if (*p == '0')
            ++p;
        else
            while (p != end && IsDigit(*p))
                value = value * 10 + static_cast<uint64_t>(*p++ - '0');
        const size_t count = static_cast<size_t>(p - digits);
        if (p == end)
        {
            // Up to 19 digits never overflow; 20 may, and more always do.
            bool fits = count <= 19;
            // The sum above may have wrapped, so from_chars decides: 18446744073709551615 still
            // fits and 18446744073709551616 does not.
            if (count == 20)
            {
                uint64_t checked = 0;
                fits = std::from_chars(digits, end, checked).ec == std::errc();
                value = checked;
            }
            if (fits && !negative)
            {
                // Integer is preferred whenever the value fits the signed type, so Unsigned means
                // a value above INT64_MAX. ReadAnyInteger relies on this when it refuses Unsigned
                // outright.
                Next.Kind = value <= static_cast<uint64_t>(INT64_MAX) ? JsonTokenKind::Integer : JsonTokenKind::Unsigned;
                Next.Payload = value;
                return;
            }
            // 2^63 is allowed as a magnitude because -9223372036854775808 is the smallest int64_t.
            // A negative integer beyond it goes on as Float.
            if (fits && value <= uint64_t{1} << 63)
            {
                Next.Kind = JsonTokenKind::Integer;
                Next.Payload = ~value + 1; // the two's complement of -value
                return;
            }
        }
        else
        {
            if (*p == '.')
            {
                const char* start = ++p;
                while (p != end && IsDigit(*p))
                    ++p;
                if (p == start)
                    FailSyntax("a number is not valid");
            }
            if (p != end && (*p == 'e' || *p == 'E'))
            {
                ++p;
                if (p != end && (*p == '+' || *p == '-'))
                    ++p;
                const char* start = p;
                while (p != end && IsDigit(*p))
                    ++p;
                if (p == start)
                    FailSyntax("a number is not valid");
            }
            if (p != end)
                FailSyntax("a number is not valid");
        }
        // Any other number keeps its exact text; one beyond the range of a double is refused,
        // as the server's own reader refuses it.
        if (IsBeyondDouble(text))
            FailSyntax("a number is beyond the range of a double");
        // Integers too wide for 64 bits get this kind as well, so Float does not imply a fraction
        // or an exponent.
        Next.Kind = JsonTokenKind::Float;
    }

    // The first byte of the next value's token (one is there: not at the end).
    char FirstByte() const { return static_cast<char>(Base[*Position]); }
    // Whether the next value is a container that opens with `bracket`.
    bool NextOpens(char bracket) const
    {
        // When the value has not been classified its first byte is enough to decide, which lets a
        // container open without a call to Classify.
        if (!HasNext)
            return false;
        if (Classified)
            return Next.Kind == (bracket == '{' ? JsonTokenKind::BeginObject : JsonTokenKind::BeginArray);
        return FirstByte() == bracket;
    }

    std::string_view TakeString(const JsonReader&)
    {
        // The next value must be a string, and callers establish that first: for a number Payload
        // holds its bits, and the test below would mistake them for the backslash mark.
        Classify();
        if (Next.Payload == 0)
        {
            Consumed();
            return Next.Text;
        }
        // Decoding comes before Consumed, so an invalid escape throws while the string is still
        // the next value.
        const std::string_view text = Decode(Next.Text);
        Consumed();
        return text;
    }

    // The common way in for reads that expect a single value. Containers are refused here, with
    // expected used for the message, and strings come back decoded. A null is handed back like any
    // other literal, so each caller has to refuse it, which they do in their default case.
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

    // A string with escapes, decoded into storage that lives as long as the reader.
    std::string_view Decode(std::string_view raw)
    {
        std::string& text = Decoded.emplace_back();
        if (!Unescape(raw, text))
            FailSyntax("a string holds an invalid escape");
        return text;
    }

    void Open(bool object)
    {
        // With MaxDepth at 256, the container that would be the 257th open at once is refused,
        // before it is taken. The recursion in Skip is bounded by this same check.
        if (FramesLeft == 0)
            throw JsonException("JSON nesting is deeper than " + std::to_string(JsonDocument::MaxDepth) + " levels",
                                Path());
        Consumed();
        Frame& frame = PushFrame();
        frame.Object = object;
    }
};

JsonReader::JsonReader(const JsonDocument& document)
{
    // The reader keeps a reference to the document's state and does not own it, so the document
    // must outlive the reader and the views taken from its text.
    PLATFORM_ASSERT(document.IsParsed(), "a reader needs a parsed document");
    _impl = std::make_unique<Impl>(document.GetState());
    // Both pointers lead to the same object, so a step made through one is seen through the other.
    _cursor = _impl.get();
}

JsonReader::~JsonReader() = default;

bool JsonReader::AtEnd() const
{
    return _impl->AtEnd();
}

// Looking at a value also checks its spelling, so this can throw for a misspelt literal or an
// invalid number. The result is kept in Impl, which a const method can still change through the
// pointer.
JsonTokenKind JsonReader::Peek() const
{
    PLATFORM_DEBUG_ASSERT(!_impl->AtEnd(), "peeked past the end of the JSON value");
    _impl->Classify();
    return _impl->Next.Kind;
}

// Decides from the first byte when the value has not been classified, so unlike Peek it does not
// throw for a malformed value.
bool JsonReader::PeekString() const
{
    const Impl& r = *_impl;
    if (r.AtEnd())
        return false;
    return r.Classified ? r.Next.Kind == JsonTokenKind::String : r.FirstByte() == '"';
}

// A true result has taken the null; a false one leaves the value in place for the next read.
bool JsonReader::TryReadNullCarefully()
{
    // Any other first byte settles the question without classifying the value, so an error in its
    // spelling is left for the read that follows.
    if (!_impl->AtEnd() && !_impl->Classified && _impl->FirstByte() != 'n')
        return false;
    // A token such as nul starts like a null but fails inside Peek as a misspelt literal instead
    // of giving false.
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

// Peek may be the first to classify the value here. If its spelling is wrong, that syntax error is
// thrown in place of the message about the expected kind.
void JsonReader::FailUnexpected(std::string_view expected)
{
    if (AtEnd())
        throw JsonException("Unexpected end of the JSON text", _impl->Path());
    Fail("Expected " + std::string(expected) + ", found " + KindName(Peek()));
}

void JsonReader::BeginArray()
{
    if (_impl->NextOpens('['))
    {
        _impl->Open(false);
        return;
    }
    if (AtEnd() || Peek() != JsonTokenKind::BeginArray)
        FailUnexpected("an array");
    _impl->Open(false);
}

// Call it after BeginArray and again once each element has been read, until it returns false. By
// then the closing bracket has been taken and the frame removed, so the reader stands after the
// whole array.
bool JsonReader::NextElement()
{
    Impl& r = *_impl;
    PLATFORM_DEBUG_ASSERT(!r.Frames.empty() && !r.Frames.back().Object, "NextElement outside an array");
    PLATFORM_DEBUG_ASSERT(!r.HasNext, "the previous element was not read");
    Frame& frame = r.Frames.back();
    r.Classified = false;
    // The index moves on before the separator is checked, so a failure names the element being
    // looked for: a text that stops after [1 fails at [1], the second place.
    frame.Index = frame.HasIndex ? frame.Index + 1 : 0;
    frame.HasIndex = true;
    if (r.TokensEnd())
        r.FailCutShort();
    if (frame.First)
    {
        frame.First = false;
        // The token after the opening bracket is either the closing one or the first element
        // itself. It is therefore only looked at, and taken just when the array is empty.
        if (r.Current().front() == ']')
        {
            r.Advance();
            r.PopFrame();
            return false;
        }
    }
    else
    {
        // From the second call on, the token after an element must be a comma or the closing
        // bracket, so it can be taken at once.
        const char separator = r.Advance();
        if (separator == ']')
        {
            r.PopFrame();
            return false;
        }
        if (separator != ',')
            r.FailStructure();
        if (r.TokensEnd())
            r.FailCutShort();
    }
    r.HasNext = true;
    return true;
}

void JsonReader::BeginObject()
{
    if (_impl->NextOpens('{'))
    {
        _impl->Open(true);
        return;
    }
    if (AtEnd() || Peek() != JsonTokenKind::BeginObject)
        FailUnexpected("an object");
    _impl->Open(true);
}

namespace
{
// Every other member, and the object's end, with the grammar's checks one token at a time.
[[gnu::noinline]] bool NextMemberCarefully(JsonReader&, JsonReader::Impl& r, Frame& frame,
                                           std::string_view& name)
{
    if (r.TokensEnd())
        r.FailCutShort();
    char token = r.Advance();
    if (frame.First)
    {
        // An empty object ends here. A comma before the first name is not accepted, because it
        // fails the test for a quote below.
        frame.First = false;
        if (token == '}')
        {
            r.PopFrame();
            return false;
        }
    }
    else
    {
        if (token == '}')
        {
            r.PopFrame();
            return false;
        }
        if (token != ',')
            r.FailStructure();
        if (r.TokensEnd())
            r.FailCutShort();
        // After a comma a name is required, so the closing brace in {"a":1,} reaches the test for
        // a quote and is refused.
        token = r.Advance();
    }
    if (token != '"')
        r.FailStructure();
    // The name as it stands in the text, unless it holds an escape.
    const std::string_view quoted = TrimEnd(r.Previous());
    const std::string_view raw = quoted.substr(1, quoted.size() - 2);
    if (!Detail::HasBackslash(raw))
    {
        frame.Key = raw;
    }
    else
    {
        // The decoded name lives in Decoded, so Key can remain a view and Path can use it later.
        frame.Key = r.Decode(raw);
    }
    frame.HasKey = true;
    if (r.TokensEnd())
        r.FailCutShort();
    if (r.Advance() != ':')
        r.FailStructure();
    if (r.TokensEnd())
        r.FailCutShort();
    // The caller's view points into the document's text or into Decoded, so it stays valid after
    // the next member is read, as long as the document and the reader exist.
    name = frame.Key;
    // Set only after the colon was found and a token follows it, so a read can rely on a value
    // being there.
    r.HasNext = true;
    return true;
}
} // namespace

// A member of another name than the one expected (its value next): its name decoded when it
// holds an escape (a broken escape fails at the object's own place, as NextMember fails it).
JsonMemberMatch JsonReader::OtherMember(std::string_view raw, std::string_view& name)
{
    Impl& r = *_impl;
    Frame& frame = *r.Top;
    frame.Key = Detail::HasBackslash(raw) ? r.Decode(raw) : raw;
    frame.HasKey = true;
    name = frame.Key;
    return JsonMemberMatch::Other;
}

JsonMemberMatch JsonReader::NextMemberOtherwise(std::string_view& name)
{
    Impl& r = *_impl;
    // A closing brace is correct here both right after the opening one and after a member's value,
    // so this shortcut needs no look at First. A brace after a comma does not reach it: the comma
    // is still the current token then.
    if (!r.TokensEnd() && r.Base[*r.Position] == '}')
    {
        ++r.Position;
        r.PopFrame();
        return JsonMemberMatch::End;
    }
    return NextMemberCarefully(*this, r, *r.Top, name) ? JsonMemberMatch::Other : JsonMemberMatch::End;
}

// Goes through the value with the same calls that a real read uses, so malformed text in a part
// nobody wants still fails. A container is left only when its closing bracket has been taken.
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
        // The name is not used, but fetching it checks its escapes and the colon after it.
        std::string_view name;
        while (NextMember(name))
            Skip();
        return;
    }
    case JsonTokenKind::String:
        // Taken like a value that is wanted, because an invalid escape is found only by decoding
        // the string.
        _impl->TakeString(*this);
        return;
    default:
        // Peek has already checked the spelling of the number or literal, so nothing is left to
        // examine.
        _impl->Consumed();
        return;
    }
}

// Returns the value as it is written, with its escapes and inner blanks, as a view into the
// document's text. The value is still checked in full by Skip.
std::string_view JsonReader::ReadRaw()
{
    Impl& r = *_impl;
    if (AtEnd())
        throw JsonException("Unexpected end of the JSON text", r.Path());
    // Must be noted before Skip moves the position.
    const char* start = r.Current().data();
    Skip();
    // The value's end is not recorded anywhere, so the start of the next token serves as the
    // limit, or the end of the text after the last one. The loop below then drops the blanks
    // between: for 12 , the view is 12.
    const char* end = r.TokensEnd() ? r.State.Data + r.State.Length : r.Current().data();
    while (end > start && IsBlank(end[-1]))
        --end;
    return std::string_view(start, static_cast<size_t>(end - start));
}

void JsonReader::EnsureEnd()
{
    Impl& r = *_impl;
    PLATFORM_DEBUG_ASSERT(r.Frames.empty() && !r.HasNext, "EnsureEnd before the value was read");
    // A token left over after the value is an error: in [1] 2 the array is read and the 2 remains.
    // No container is open at this point, hence the empty path.
    if (!r.TokensEnd())
        throw JsonException("Invalid JSON: something follows the value", "");
}

namespace
{
template <typename T> T ReadFloatingValue(JsonReader& reader, const Token& token)
{
    switch (token.Kind)
    {
    case JsonTokenKind::Integer:
        // The step through int64_t restores the sign. Converted straight from Payload, -1 would
        // become 18446744073709551615.
        return static_cast<T>(static_cast<int64_t>(token.Payload));
    case JsonTokenKind::Unsigned:
        return static_cast<T>(token.Payload);
    case JsonTokenKind::Float:
    {
        // Straight from the text to the type read: a float going through double could round twice.
        T value = 0;
        // Covers the common spellings; an exponent or too many digits gives false and leaves the
        // number to ParseFloating.
        if (ParseShortDecimal(token.Text, value))
            return value;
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

bool JsonReader::ReadBoolCarefully()
{
    // Settles a plain literal without Classify. Anything else, a misspelt literal included, goes
    // on to TakeScalar, which reports it.
    if (!_impl->AtEnd() && !_impl->Classified)
    {
        // The literal with blanks after it (alone it was read inline).
        const std::string_view literal = TrimEnd(_impl->Current());
        if (literal == "true" || literal == "false")
        {
            _impl->Consumed();
            // Only the two literals get here, and true is the one with four letters.
            return literal.size() == 4;
        }
    }
    const Token token = _impl->TakeScalar(*this, "a truth value");
    switch (token.Kind)
    {
    case JsonTokenKind::True:
        return true;
    case JsonTokenKind::False:
        return false;
    case JsonTokenKind::Integer:
        // Zero is false and any other Integer is true, -1 included. Numbers classified as Unsigned
        // or Float are refused below.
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

namespace
{
int64_t ReadAnyInteger(JsonReader& reader, JsonReader::Impl& r, int64_t min, int64_t max)
{
    const Token token = r.TakeScalar(reader, "an integer");
    auto outOfRange = [&](const std::string& text)
    { FailOutOfRange(reader, text, std::to_string(min), std::to_string(max)); };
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
        // This kind starts above INT64_MAX, so the value is too large whatever max is.
        outOfRange(std::to_string(token.Payload));
        break;
    case JsonTokenKind::Float:
    {
        std::string_view text = token.Text;
        double value = 0;
        // Equality with its own floor means there is no fraction: 1e3 passes as 1000 and 1.5 is
        // refused.
        if (!ParseFloating(text, value) || std::floor(value) != value)
            reader.Fail("Value " + std::string(text) + " is not an integer");
        // 2^63 is the first double beyond the signed range.
        if (value < static_cast<double>(min) || value >= 9223372036854775808.0 ||
            static_cast<int64_t>(value) > max)
            outOfRange(std::string(text));
        // Converting a double that int64_t cannot hold is undefined, so this must stay after the
        // range checks.
        return static_cast<int64_t>(value);
    }
    case JsonTokenKind::String:
    {
        std::string_view text = Detail::TrimAscii(token.Text);
        std::string_view digits = !text.empty() && text.front() == '+' ? text.substr(1) : text;
        int64_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // On overflow from_chars still moves past all the digits. The string
        // "99999999999999999999" is therefore reported as out of range, and "12x", which leaves
        // text over, as not an integer.
        if (digits.empty() || end != digits.data() + digits.size() ||
            (ec != std::errc() && ec != std::errc::result_out_of_range))
            reader.Fail("Could not convert string '" + std::string(text) + "' to an integer");
        if (ec == std::errc::result_out_of_range || value < min || value > max)
            outOfRange(std::string(text));
        return value;
    }
    default:
        break;
    }
    FailFound(reader, "an integer", token.Kind);
}
} // namespace

int64_t JsonReader::ReadIntegerCarefully(int64_t min, int64_t max)
{
    return ReadAnyInteger(*this, *_impl, min, max);
}

namespace
{
// The unsigned counterpart of ReadAnyInteger. The lower bound is always zero, so only max is
// passed.
uint64_t ReadAnyUnsigned(JsonReader& reader, JsonReader::Impl& r, uint64_t max)
{
    const Token token = r.TakeScalar(reader, "an integer");
    auto outOfRange = [&](const std::string& text)
    { FailOutOfRange(reader, text, "0", std::to_string(max)); };
    switch (token.Kind)
    {
    case JsonTokenKind::Integer:
    {
        int64_t value = static_cast<int64_t>(token.Payload);
        // The sign is tested before the cast, because -1 as uint64_t is the largest value and
        // would pass when max is just as large.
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
            reader.Fail("Value " + std::string(text) + " is not an integer");
        // The constant is 2^64, the first double beyond the type. The two tests before the cast
        // keep it from being applied to a value uint64_t cannot hold.
        if (value < 0 || value >= 18446744073709551616.0 || static_cast<uint64_t>(value) > max)
            outOfRange(std::string(text));
        return static_cast<uint64_t>(value);
    }
    case JsonTokenKind::String:
    {
        std::string_view text = Detail::TrimAscii(token.Text);
        std::string_view digits = !text.empty() && text.front() == '+' ? text.substr(1) : text;
        uint64_t value = 0;
        // For an unsigned type from_chars takes no minus, so the string "-5" fails as not an
        // integer, whereas the number -5 is reported as out of range above.
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || end != digits.data() + digits.size() ||
            (ec != std::errc() && ec != std::errc::result_out_of_range))
            reader.Fail("Could not convert string '" + std::string(text) + "' to an integer");
        if (ec == std::errc::result_out_of_range || value > max)
            outOfRange(std::string(text));
        return value;
    }
    default:
        break;
    }
    FailFound(reader, "an integer", token.Kind);
}
} // namespace

uint64_t JsonReader::ReadUnsignedCarefully(uint64_t max)
{
    return ReadAnyUnsigned(*this, *_impl, max);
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
    // Float includes integers too wide for 64 bits, whose digits are all still in the text.
    case JsonTokenKind::Float:
    case JsonTokenKind::String:
    {
        // From the text itself, so that the scale stays ("12.50").
        std::string_view text = Detail::TrimAscii(token.Text);
        std::optional<Decimal> value;
        // Two outcomes are told apart: an ArgumentException is reported as a number too large for
        // the type, and an empty result as text that is not a decimal.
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

// Accepts strings alone, so null and numbers fail here, also for the reads below that build on it.
// The view stays valid while the document and the reader exist.
std::string_view JsonReader::ReadString()
{
    if (AtEnd() || Peek() != JsonTokenKind::String)
        FailUnexpected("a string");
    return _impl->TakeString(*this);
}

// The lenient counterpart of ReadString: numbers and truth values are turned into text, while null
// and containers are refused. The result is a copy that does not depend on the reader.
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
        // The number goes through a double, so the result has the spelling RoundTripString gives
        // it, not the one in the document.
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

// Assigning into the caller's string can reuse its buffer when many texts are read in turn. If the
// read fails, into keeps its old contents, because both paths throw before the assignment.
void JsonReader::ReadText(std::string& into)
{
    Impl& r = *_impl;
    if (!r.AtEnd() && !r.Classified && r.FirstByte() == '"')
    {
        into.assign(r.TakeString(*this));
        return;
    }
    into = ReadText();
}

std::vector<uint8_t> JsonReader::ReadBytes()
{
    // Bytes may come as an array of numbers or as one Base64 string. In an array such as [1,255]
    // each element is read with 255 as the limit, so 256 fails instead of being cut to a byte.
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
    // Moves the bytes out of the result; returning *bytes alone would copy them.
    return std::move(*bytes);
}

Guid JsonReader::ReadGuid()
{
    // The view is still valid once the string has been taken, so the failure message can quote it.
    std::string_view text = ReadString();
    auto value = Guid::TryParse(text);
    if (!value)
        Fail("Could not convert string '" + std::string(text) + "' to a GUID");
    return *value;
}

DateTime JsonReader::ReadDateTime()
{
    // A null or a number already fails in this call, so the parser below sees nothing but the
    // decoded contents of a string.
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
    // Text that the parser does not accept gives an empty result, which must be tested before it
    // is dereferenced.
    auto value = TryParseTimeSpan(text);
    if (!value)
        Fail("Could not convert string '" + std::string(text) + "' to a time span");
    return *value;
}

} // namespace Platform::Text
