#pragma once

// A forward reader over a document, the reading side of the record declarations. It walks the
// text once, front to back: each Read call consumes one value and checks its kind; a value of
// another kind, a number out of range or text that is not a date raises JsonException with the
// path of that value. Text that is not JSON raises it too, with the path of the place where it
// went wrong, also inside values that are skipped: `Skip` checks what it passes over. The
// reader is lenient where the server's serializer is: a number where text is expected reads as
// its text, a numeric string where a number is expected reads as the number, "true" in a string
// reads as a truth value.
//
//     reader.BeginObject();
//     std::string_view name;
//     while (reader.NextMember(name))
//         ...read the value, or reader.Skip();
//
//     reader.BeginArray();
//     while (reader.NextElement())
//         ...read one element;
//
//     reader.EnsureEnd();   // after the one value of the text: nothing else follows
//
// Texts handed out (strings, member names, raw values) stay valid while the reader and its
// document live.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Assert.h"

namespace Platform
{
class Decimal;
class Guid;
class DateTime;
class DateTimeOffset;
class TimeSpan;
} // namespace Platform

namespace Platform::Text
{

class JsonDocument;

// The kind of the next value.
enum class JsonTokenKind : uint8_t
{
    Null,
    False,
    True,
    Integer,  // fits a signed 64-bit integer
    Unsigned, // above the signed range, within the unsigned one
    Float,    // any other number; its exact text is kept
    String,
    BeginArray,
    BeginObject,
};

// What the next member of an object is, against the name its reader expects next.
enum class JsonMemberMatch : uint8_t
{
    End,      // no further member: the object is consumed
    Other,    // a member of another name (or spelt otherwise)
    Expected, // the member expected
};

namespace Detail
{
// One open container and the member or element being read in it.
struct JsonFrame
{
    bool Object = false;
    bool First = true;
    bool HasKey = false;
    bool HasIndex = false;
    size_t Index = 0;
    std::string_view Key;
};

// Where the reader's walk stands: the part of its state that the usual member and the usual
// integer are read with, here so that those reads run inline in the reading record's own loop
// (everything else is read out of line, by the reader's careful paths). The walk goes over the
// parser's token index: one entry per token (where a container opens or closes, a comma or
// colon, a string or a scalar), the token's offset in the text; the entry after the last holds
// the text's end, so a token reaches to the next entry (blanks included).
struct JsonCursor
{
    const uint32_t* Position = nullptr; // the next token
    const uint32_t* End = nullptr;      // past the last token
    const uint8_t* Base = nullptr;      // the text the index points into
    JsonFrame* Top = nullptr;           // the innermost open container; none at the top
    uint32_t FramesLeft = 0;            // containers that may still open (the nesting limit)
    bool HasNext = true;                // a value's token is next
    bool Classified = false;            // the next value was looked over by the careful reads

    bool TokensEnd() const { return Position == End; }

    // The usual member's name as it stands in the text (escapes not decoded), with nothing
    // changed: its separator (none before the first), its name with its closing quote just before
    // the colon, and a value after the colon, all within the index. False for anything else.
    [[gnu::always_inline]] bool FindPlainMember(const JsonFrame& frame, std::string_view& raw) const
    {
        const uint32_t* const p = Position;
        const ptrdiff_t separator = frame.First ? 0 : 1;
        if (End - p < separator + 3)
            return false;
        if (separator != 0 && Base[p[0]] != ',')
            return false;
        const uint32_t at = p[separator];
        const uint32_t colon = p[separator + 1];
        if (Base[at] != '"' || Base[colon] != ':' || colon < at + 2 || Base[colon - 1] != '"')
            return false;
        raw = std::string_view(reinterpret_cast<const char*>(Base) + at + 1, colon - at - 2);
        return true;
    }

    // Moves past the usual member's separator, name and colon, to its value.
    [[gnu::always_inline]] void TakePlainMember(JsonFrame& frame)
    {
        Position += frame.First ? 2 : 3;
        frame.First = false;
        HasNext = true;
    }

    // Up to eight digits at `p` (`count` of them, 1 to 8) read as one word, with the bytes after
    // them left out (the text is followed by the parser's padding, so the word stays within the
    // buffer). False when one of them is not a digit.
    [[gnu::always_inline]] static bool SmallDigits(const char* p, size_t count, uint64_t& value)
    {
        if constexpr (std::endian::native != std::endian::little)
            return false;
        uint64_t word;
        std::memcpy(&word, p, 8);
        // The digits in the high bytes, the first in the lowest of them; zero digits below.
        const unsigned shift = static_cast<unsigned>(8 - count) * 8;
        if (shift != 0)
            word = (word << shift) | (0x3030303030303030ull >> (64 - shift));
        if (((word & 0xF0F0F0F0F0F0F0F0ull) | (((word + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) >> 4)) !=
            0x3333333333333333ull)
            return false;
        word = ((word & 0x0F0F0F0F0F0F0F0Full) * 2561) >> 8;
        word = ((word & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
        value = ((word & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32;
        return true;
    }

    // The integer of up to 18 digits in [first, last) (no sign but a minus, no leading zero,
    // nothing but blanks after it); false for any other text.
    [[gnu::always_inline]] static bool PlainInteger(const char* c, const char* const last, int64_t& value)
    {
        // The usual one: up to eight digits and nothing after them.
        const ptrdiff_t length = last - c;
        uint64_t small = 0;
        if (length >= 1 && length <= 8 && (length == 1 || *c != '0') &&
            SmallDigits(c, static_cast<size_t>(length), small)) [[likely]]
        {
            value = static_cast<int64_t>(small);
            return true;
        }
        const bool negative = *c == '-';
        if (negative)
            ++c;
        const char* const digits = c;
        uint64_t magnitude = 0;
        while (c != last && static_cast<unsigned char>(*c - '0') <= 9)
            magnitude = magnitude * 10 + static_cast<uint64_t>(*c++ - '0');
        const ptrdiff_t count = c - digits;
        if (count == 0 || count > 18 || (count > 1 && *digits == '0'))
            return false;
        for (; c != last; ++c)
            if (*c != ' ' && *c != '\n' && *c != '\r' && *c != '\t')
                return false;
        value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
        return true;
    }

    // The next value when it is such an integer, left unread; false for any other value (and for
    // one the careful reads looked over already: they read it).
    [[gnu::always_inline]] bool PeekPlainInteger(int64_t& value) const
    {
        if (!HasNext || Classified || End - Position < 2)
            return false;
        return PlainInteger(reinterpret_cast<const char*>(Base) + Position[0],
                            reinterpret_cast<const char*>(Base) + Position[1], value);
    }

    // The next value's one token was read.
    void Consumed()
    {
        Classified = false;
        HasNext = false;
        ++Position;
    }
};

// Whether a member's name stands in the text as the expected name is spelt, or with its first
// letter in lower case (the hub's spelling).
[[gnu::always_inline]] inline bool SpeltAs(std::string_view raw, std::string_view expected)
{
    const size_t size = expected.size();
    if (raw.size() != size || size == 0)
        return false;
    const char first = expected[0];
    if (raw[0] != first && !(first >= 'A' && first <= 'Z' && raw[0] == first + ('a' - 'A')))
        return false;
    // The rest in two overlapping words (names are short), never reading past either text.
    const char* a = raw.data() + 1;
    const char* b = expected.data() + 1;
    const size_t rest = size - 1;
    if (rest >= 8)
    {
        if (rest > 16)
            return std::memcmp(a, b, rest) == 0;
        uint64_t x[4];
        std::memcpy(&x[0], a, 8);
        std::memcpy(&x[1], b, 8);
        std::memcpy(&x[2], a + rest - 8, 8);
        std::memcpy(&x[3], b + rest - 8, 8);
        return ((x[0] ^ x[1]) | (x[2] ^ x[3])) == 0;
    }
    if (rest >= 4)
    {
        uint32_t x[4];
        std::memcpy(&x[0], a, 4);
        std::memcpy(&x[1], b, 4);
        std::memcpy(&x[2], a + rest - 4, 4);
        std::memcpy(&x[3], b + rest - 4, 4);
        return ((x[0] ^ x[1]) | (x[2] ^ x[3])) == 0;
    }
    for (size_t i = 0; i < rest; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Whether a string's contents hold an escape: long ones by the library, short ones eight bytes at
// a time (the contents are followed by at least the closing quote and the parser's padding, so a
// word that reaches past them stays inside the buffer; bytes past the end are masked off).
[[gnu::always_inline]] inline bool HasBackslash(std::string_view text)
{
    if (text.size() > 64)
        return std::memchr(text.data(), '\\', text.size()) != nullptr;
    constexpr uint64_t Ones = 0x0101010101010101ull;
    constexpr uint64_t Highs = 0x8080808080808080ull;
    constexpr uint64_t Backslashes = Ones * static_cast<uint8_t>('\\');
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8)
    {
        uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        const uint64_t x = word ^ Backslashes;
        if (((x - Ones) & ~x & Highs) != 0)
            return true;
    }
    const size_t left = text.size() - i;
    if (left == 0)
        return false;
    // The last bytes in one word; a flag can only be wrong above a real match, and bytes above
    // the contents are masked off.
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    const uint64_t x = word ^ Backslashes;
    const uint64_t mask = (uint64_t{1} << (left * 8)) - 1;
    return ((x - Ones) & ~x & Highs & mask) != 0;
}

// The name of a string token at `quote` ending just before its colon at `colon`, spelt as expected.
[[gnu::always_inline]] inline bool NamedAs(const uint8_t* base, uint32_t quote, uint32_t colon, std::string_view expected)
{
    return colon >= quote + 2 && base[colon - 1] == '"' &&
           SpeltAs(std::string_view(reinterpret_cast<const char*>(base) + quote + 1, colon - quote - 2), expected);
}

// The integer token in [first, last) when plain and within [min, max].
[[gnu::always_inline]] inline bool PlainIntegerWithin(const uint8_t* first, const uint8_t* last, int64_t min, int64_t max,
                                                      int64_t& value)
{
    return JsonCursor::PlainInteger(reinterpret_cast<const char*>(first), reinterpret_cast<const char*>(last), value) &&
           value >= min && value <= max;
}
} // namespace Detail

class JsonReader
{
public:
    explicit JsonReader(const JsonDocument& document);
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // True when no value is there to read: the document's one value was read, or the container
    // being read has no next element or member yet (call NextElement or NextMember).
    bool AtEnd() const;
    // Kind of the next value; only valid when not at the end.
    JsonTokenKind Peek() const;
    bool PeekNull() const { return !AtEnd() && Peek() == JsonTokenKind::Null; }
    // Whether a string is next, without looking the value over.
    bool PeekString() const;

    // Consumes a null and returns true, or leaves any other value and returns false.
    bool TryReadNull();

    bool ReadBool();
    // Integral values within [min, max]; a number with a fraction or out of range fails.
    int64_t ReadInteger(int64_t min, int64_t max);
    uint64_t ReadUnsigned(uint64_t max);
    double ReadDouble();
    float ReadFloat();
    Decimal ReadDecimal();
    // A string value only.
    std::string_view ReadString();
    // A string, or the text of a number or truth value.
    std::string ReadText();
    // The same into a string of the caller's, whose room it reuses.
    void ReadText(std::string& into);
    // A Base64 string, or an array of byte values.
    std::vector<uint8_t> ReadBytes();
    Guid ReadGuid();
    DateTime ReadDateTime();
    DateTimeOffset ReadDateTimeOffset();
    TimeSpan ReadTimeSpan();
    // The next value's own text as it stands in the document (blanks around it left out),
    // checked whole: a value passed on byte for byte.
    std::string_view ReadRaw();

    void BeginArray();
    // True when another element follows; false (and the array is consumed) at its end.
    bool NextElement();

    void BeginObject();
    // True with the next member's name; false (and the object is consumed) at its end.
    bool NextMember(std::string_view& name);
    // NextMember for a reader that knows which member usually comes next (a record's next
    // declared one): Expected when the name stands in the text spelt as `expected` is, or with
    // its first letter in lower case; Other with the name as NextMember gives it; End at the
    // object's end. `expected` holds no backslash.
    JsonMemberMatch NextMember(std::string_view& name, std::string_view expected);

    // Consumes the next value whatever it holds, checking it as a read would.
    void Skip();

    // After the document's one value: fails unless only blanks follow it.
    void EnsureEnd();

    // The dotted path of the value read (or begun) last: "Items[3].Price".
    std::string Path() const;

    // Fails the read at that value, keeping the failure that caused it when given.
    [[noreturn]] void Fail(const std::string& reason, std::exception_ptr inner = nullptr) const;
    // Fails at the next value, which is of a kind the reader did not expect.
    [[noreturn]] void FailUnexpected(std::string_view expected);

    // An object of two integer members in its usual form ({"Key":1,"Value":2}: the names spelt
    // as NextMember expects them, in that order, plain integers within their ranges, no blank
    // before a colon) read whole in one step; false, with nothing read, for any other value,
    // which the reads one by one then read (or fail) as usual.
    bool TryReadIntegerPair(std::string_view firstName, int64_t firstMin, int64_t firstMax, int64_t& first,
                            std::string_view secondName, int64_t secondMin, int64_t secondMax, int64_t& second);

    // The reader's state (defined where the parser is).
    struct Impl;

private:
    // A member's read begun: the object's frame, whose place is the object's own until a name is kept.
    Detail::JsonFrame& BeginMember();
    // The member named `raw` is the one being read.
    static void KeepMember(Detail::JsonFrame& frame, std::string_view raw, std::string_view& name);
    // The object's end, or a member the careful path reads (and fails).
    JsonMemberMatch NextMemberOtherwise(std::string_view& name);
    // A member of another name than the one expected.
    JsonMemberMatch OtherMember(std::string_view raw, std::string_view& name);
    bool TryReadNullCarefully();
    bool ReadBoolCarefully();
    int64_t ReadIntegerCarefully(int64_t min, int64_t max);
    uint64_t ReadUnsignedCarefully(uint64_t max);

    std::unique_ptr<Impl> _impl;
    // The walk's place, within the state.
    Detail::JsonCursor* _cursor = nullptr;
};

[[gnu::always_inline]] inline Detail::JsonFrame& JsonReader::BeginMember()
{
    Detail::JsonCursor& c = *_cursor;
    PLATFORM_DEBUG_ASSERT(c.Top != nullptr && c.Top->Object, "NextMember outside an object");
    PLATFORM_DEBUG_ASSERT(!c.HasNext, "the previous member's value was not read");
    Detail::JsonFrame& frame = *c.Top;
    c.Classified = false;
    // Between two members the place is the object's own.
    frame.HasKey = false;
    return frame;
}

[[gnu::always_inline]] inline void JsonReader::KeepMember(Detail::JsonFrame& frame, std::string_view raw,
                                                          std::string_view& name)
{
    frame.Key = raw;
    frame.HasKey = true;
    name = raw;
}

[[gnu::always_inline]] inline JsonMemberMatch JsonReader::NextMember(std::string_view& name, std::string_view expected)
{
    Detail::JsonFrame& frame = BeginMember();
    std::string_view raw;
    if (!_cursor->FindPlainMember(frame, raw)) [[unlikely]]
        return NextMemberOtherwise(name);
    _cursor->TakePlainMember(frame);
    // The expected name holds no backslash: spelt as it is, the name holds no escape either.
    if (!Detail::SpeltAs(raw, expected)) [[unlikely]]
        return OtherMember(raw, name);
    KeepMember(frame, raw, name);
    return JsonMemberMatch::Expected;
}

[[gnu::always_inline]] inline bool JsonReader::NextMember(std::string_view& name)
{
    Detail::JsonFrame& frame = BeginMember();
    std::string_view raw;
    if (!_cursor->FindPlainMember(frame, raw) || Detail::HasBackslash(raw)) [[unlikely]]
        return NextMemberOtherwise(name) != JsonMemberMatch::End;
    _cursor->TakePlainMember(frame);
    KeepMember(frame, raw, name);
    return true;
}

[[gnu::always_inline]] inline bool JsonReader::TryReadIntegerPair(std::string_view firstName, int64_t firstMin,
                                                                  int64_t firstMax, int64_t& first,
                                                                  std::string_view secondName, int64_t secondMin,
                                                                  int64_t secondMax, int64_t& second)
{
    Detail::JsonCursor& c = *_cursor;
    // { "first" : 1 , "second" : 2 }: nine tokens, the last within the index.
    const uint32_t* const p = c.Position;
    if (!c.HasNext || c.Classified || c.End - p < 9 || c.FramesLeft == 0)
        return false;
    const uint8_t* const base = c.Base;
    if (base[p[0]] != '{' || base[p[1]] != '"' || base[p[2]] != ':' || base[p[4]] != ',' || base[p[5]] != '"' ||
        base[p[6]] != ':' || base[p[8]] != '}')
        return false;
    int64_t a = 0;
    int64_t b = 0;
    if (!Detail::NamedAs(base, p[1], p[2], firstName) || !Detail::NamedAs(base, p[5], p[6], secondName) ||
        !Detail::PlainIntegerWithin(base + p[3], base + p[4], firstMin, firstMax, a) ||
        !Detail::PlainIntegerWithin(base + p[7], base + p[8], secondMin, secondMax, b))
        return false;
    first = a;
    second = b;
    c.Position = p + 9;
    c.Classified = false;
    c.HasNext = false;
    return true;
}

[[gnu::always_inline]] inline bool JsonReader::TryReadNull()
{
    const Detail::JsonCursor& c = *_cursor;
    // A value that does not begin as null does not need looking at here: the read that follows
    // looks at it (and fails a broken one at the same place).
    if (c.HasNext && !c.Classified && c.Base[*c.Position] != 'n') [[likely]]
        return false;
    return TryReadNullCarefully();
}

[[gnu::always_inline]] inline bool JsonReader::ReadBool()
{
    Detail::JsonCursor& c = *_cursor;
    if (c.HasNext && !c.Classified) [[likely]]
    {
        // The literal alone (nothing after it up to the next token).
        const uint32_t at = c.Position[0];
        const uint32_t length = c.Position[1] - at;
        if (length == 4 && std::memcmp(c.Base + at, "true", 4) == 0)
        {
            c.Consumed();
            return true;
        }
        if (length == 5 && std::memcmp(c.Base + at, "false", 5) == 0)
        {
            c.Consumed();
            return false;
        }
    }
    return ReadBoolCarefully();
}

[[gnu::always_inline]] inline int64_t JsonReader::ReadInteger(int64_t min, int64_t max)
{
    Detail::JsonCursor& c = *_cursor;
    int64_t plain = 0;
    if (c.PeekPlainInteger(plain) && plain >= min && plain <= max) [[likely]]
    {
        c.Consumed();
        return plain;
    }
    return ReadIntegerCarefully(min, max);
}

[[gnu::always_inline]] inline uint64_t JsonReader::ReadUnsigned(uint64_t max)
{
    Detail::JsonCursor& c = *_cursor;
    int64_t plain = 0;
    if (c.PeekPlainInteger(plain) && plain >= 0 && static_cast<uint64_t>(plain) <= max) [[likely]]
    {
        c.Consumed();
        return static_cast<uint64_t>(plain);
    }
    return ReadUnsignedCarefully(max);
}

} // namespace Platform::Text
