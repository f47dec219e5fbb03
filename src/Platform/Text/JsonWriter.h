#pragma once

// The compact JSON writer. Its text is byte-identical to what the server's serializer writes
// with its default settings, which the catalogue checksums depend on: no blanks or line breaks;
// strings escaped as the options say (see JsonEscaping), \u escapes in lower-case hex; integers
// in decimal; a double in its shortest round-trip text and a float in the shortest text of the
// float itself, a whole value with ".0" ("2.0", "1E+20"); NaN and the infinities as the strings
// "NaN", "Infinity" and "-Infinity"; a decimal with its scale ("12.50", "3.0"); byte arrays as
// Base64 strings. Text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes.
//
// The writer appends to a string the caller owns. It puts the commas; the caller keeps the
// nesting right (a name before each member value, every begin matched by an end).

#include "Platform/Core/Forward.h"
#include "Platform/Text/JsonOptions.h"

#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Text
{

class JsonWriter
{
public:
    explicit JsonWriter(std::string& out, JsonOptions options = {});

    const JsonOptions& Options() const { return _options; }

    void BeginObject()
    {
        Separate();
        _out += '{';
        _needComma = false;
    }
    void EndObject()
    {
        _out += '}';
        _needComma = true;
    }
    void BeginArray()
    {
        Separate();
        _out += '[';
        _needComma = false;
    }
    void EndArray()
    {
        _out += ']';
        _needComma = true;
    }

    // A member name exactly as given.
    void Key(std::string_view name);
    // A member name in the writer's dialect: camel-cased for the hub.
    void Name(std::string_view declaredName);
    // A key of a text- or enumeration-keyed map: camel-cased for the hub unless the options keep
    // map keys as they are.
    void MapKey(std::string_view key);
    // A member name already quoted, escaped and followed by its colon ("\"Id\":"); the record
    // tables prepare these once.
    void QuotedKey(std::string_view quotedNameWithColon)
    {
        Separate();
        _out += quotedNameWithColon;
        _needComma = false;
    }

    void Null()
    {
        Separate();
        _out += "null";
        _needComma = true;
    }
    void Bool(bool value)
    {
        Separate();
        _out += value ? std::string_view("true") : std::string_view("false");
        _needComma = true;
    }
    void Int64(int64_t value) { Integer(value); }
    void UInt64(uint64_t value) { Integer(value); }
    void Double(double value);
    void Float(float value);
    void Number(const Decimal& value);
    void String(std::string_view utf8);
    void Bytes(std::span<const uint8_t> bytes);
    // The wire texts of the platform's value types (see IsoDateTime.h), written in place.
    void IsoDate(const DateTime& value);
    void IsoDate(const DateTimeOffset& value);
    void Duration(const TimeSpan& value);
    void GuidText(const Guid& value);
    // A value that is JSON text already (a payload written earlier); it is copied unchecked.
    void RawValue(std::string_view json);

    // Whether enumeration values are written by their member names rather than as numbers;
    // a record sets it around the members it marks so.
    bool EnumsByName() const { return _enumsByName; }
    void SetEnumsByName(bool byName) { _enumsByName = byName; }

    // The text of `utf8` as a JSON string, quotes included.
    static void AppendQuoted(std::string& out, std::string_view utf8, JsonEscaping escaping);

private:
    void Separate()
    {
        if (_needComma)
            _out += ',';
    }
    // One value in quotes; `append` writes its text into the output.
    template <typename Append> void Quoted(Append&& append)
    {
        Separate();
        _out += '"';
        append(_out);
        _out += '"';
        _needComma = true;
    }
    template <typename T> void Integer(T value)
    {
        Separate();
        char buffer[24];
        const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        _out.append(buffer, static_cast<size_t>(end - buffer));
        _needComma = true;
    }
    template <typename T> void Floating(T value);

    std::string& _out;
    JsonOptions _options;
    bool _needComma = false;
    bool _enumsByName = false;
};

} // namespace Platform::Text
