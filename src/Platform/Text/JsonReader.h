#pragma once

// A forward reader over a parsed document, the reading side of the record declarations.
// Each Read call consumes one value and checks its kind; a value of another kind, a number out
// of range or text that is not a date raises JsonException with the path of that value. The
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

#include "Platform/Core/Assert.h"
#include "Platform/Core/Forward.h"
#include "Platform/Text/JsonDocument.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Text
{

class JsonReader
{
public:
    explicit JsonReader(const JsonDocument& document) : _document(document) {}

    const JsonDocument& Document() const { return _document; }
    bool AtEnd() const { return _pos >= _document.Size(); }
    // Kind of the next token; only valid when not at the end.
    JsonTokenKind Peek() const { return _document[_pos].Kind; }
    bool PeekNull() const { return !AtEnd() && Peek() == JsonTokenKind::Null; }

    // Consumes a null and returns true, or leaves any other value and returns false.
    bool TryReadNull()
    {
        if (!PeekNull())
            return false;
        _valueIndex = _pos++;
        return true;
    }

    bool ReadBool();
    // Integral values within [min, max]; a number with a fraction or out of range fails.
    int64_t ReadInteger(int64_t min, int64_t max);
    uint64_t ReadUnsigned(uint64_t max);
    double ReadDouble();
    float ReadFloat();
    Decimal ReadDecimal();
    // A string token only.
    std::string_view ReadString();
    // A string, or the text of a number or truth value.
    std::string ReadText();
    // A Base64 string, or an array of byte values.
    std::vector<uint8_t> ReadBytes();
    Guid ReadGuid();
    DateTime ReadDateTime();
    DateTimeOffset ReadDateTimeOffset();
    TimeSpan ReadTimeSpan();

    void BeginArray();
    // True when another element follows; false (and the array is consumed) at its end.
    bool NextElement()
    {
        PLATFORM_DEBUG_ASSERT(_pos < _document.Size(), "read past the end of the JSON document");
        if (_document[_pos].Kind == JsonTokenKind::EndArray)
        {
            ++_pos;
            return false;
        }
        return true;
    }

    void BeginObject();
    // True with the next member's name; false (and the object is consumed) at its end.
    bool NextMember(std::string_view& name)
    {
        PLATFORM_DEBUG_ASSERT(_pos < _document.Size(), "read past the end of the JSON document");
        const JsonToken& token = _document[_pos];
        if (token.Kind == JsonTokenKind::EndObject)
        {
            ++_pos;
            return false;
        }
        PLATFORM_DEBUG_ASSERT(token.Kind == JsonTokenKind::Key, "the previous member's value was not read");
        name = _document.TextOf(token);
        ++_pos;
        return true;
    }

    // Consumes the next value whatever it holds.
    void Skip();

    // Index of the next token, and of the token of the value read (or begun) last.
    size_t Position() const { return _pos; }
    size_t ValueIndex() const { return _valueIndex; }
    std::string Path() const { return _document.PathOf(_valueIndex); }

    // Fails the read at the value read (or begun) last.
    [[noreturn]] void Fail(const std::string& reason) const;
    // Fails at the value whose token is at `index`, keeping the failure that caused it.
    [[noreturn]] void FailAt(size_t index, const std::string& reason,
                             std::exception_ptr inner = nullptr) const;
    // Fails at the next value, which is of a kind the reader did not expect.
    [[noreturn]] void FailUnexpected(std::string_view expected);

private:
    const JsonToken& Take()
    {
        if (AtEnd())
            FailPastEnd();
        _valueIndex = _pos;
        const JsonToken& token = _document[_pos];
        _pos = _document.After(_pos);
        return token;
    }
    [[noreturn]] void FailPastEnd() const;
    template <typename T> T ReadFloating();

    const JsonDocument& _document;
    size_t _pos = 0;
    size_t _valueIndex = 0;
};

} // namespace Platform::Text
