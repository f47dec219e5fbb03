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

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

    // The reader's state (defined where the parser is).
    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace Platform::Text
