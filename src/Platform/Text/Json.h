#pragma once

// The JSON layer of the platform: records, enumerations and values to and from JSON text in the
// two dialects of the system (see JsonRecord.h for declaring a record, JsonTraits.h for the types
// that travel, JsonOptions.h for the dialects).
//
// Contract:
//   - Writing never fails for the built-in types; its text is the server's compact text byte for
//     byte (JsonWriter.h), which the catalogue checksums rely on.
//   - Reading raises JsonException, and nothing else, for any bad input: malformed text, a value
//     of the wrong kind, a number out of range, a required value that arrived null, a failure of
//     a record's own constructor. The exception names the path of the value that failed.
//   - Everything here may run on any thread; nothing holds state beyond the call except the
//     per-record name tables, built once and never changed.
//
// The parser behind JsonDocument (simdjson) is used inside this room's sources only; no header
// outside Detail names it.

#include <string>
#include <string_view>
#include <typeinfo>

#include "Platform/Text/JsonDocument.h"
#include "Platform/Text/JsonException.h"
#include "Platform/Text/JsonOptions.h"
#include "Platform/Text/JsonReader.h"
#include "Platform/Text/JsonTraits.h"
#include "Platform/Text/JsonValue.h"
#include "Platform/Text/JsonWriter.h"

namespace Platform::Text::Json
{

namespace Detail
{
// Turns the exception in flight into a JsonException at the reader's last value.
[[noreturn]] void RethrowAsJsonException(const JsonReader& reader);
// The type's name without namespaces or template arguments ("ResourceMeta").
std::string ShortTypeName(const std::type_info& type);
} // namespace Detail

template <typename T>
void Write(JsonWriter& writer, const T& value)
{
    WriteJson(writer, value);
}

template <typename T>
void AppendSerialized(std::string& out, const T& value, JsonOptions options = {})
{
    JsonWriter writer(out, options);
    WriteJson(writer, value);
}

template <typename T>
std::string Serialize(const T& value, JsonOptions options = {})
{
    std::string out;
    AppendSerialized(out, value, options);
    return out;
}

// Reads a value from a reader; any failure becomes a JsonException.
template <typename T>
T Read(JsonReader& reader)
{
    try
    {
        return ReadJson<T>(reader);
    }
    catch (const JsonException&)
    {
        throw;
    }
    catch (...)
    {
        Detail::RethrowAsJsonException(reader);
    }
}

// The document's one value; only blanks may follow it.
template <typename T>
T Deserialize(const JsonDocument& document)
{
    JsonReader reader(document);
    T value = Read<T>(reader);
    reader.EnsureEnd();
    return value;
}

// The whole text must be one JSON value. An empty text is malformed: a caller that treats it as
// "no value" checks for it first, and reads std::optional<T> to accept "null".
template <typename T>
T Deserialize(std::string_view json)
{
    return Deserialize<T>(JsonDocument::Parse(json));
}

// Whether the text is exactly one JSON value (RFC 8259; blanks around it allowed, nesting within
// JsonDocument::MaxDepth), checked whole as every read checks it.
bool IsValid(std::string_view json);

// Any value as a JsonValue (for heterogeneous payloads), written in the declared dialect and read
// back: integers stay integers, other numbers become doubles.
template <typename T>
JsonValue ToValue(const T& value)
{
    return Deserialize<JsonValue>(Serialize(value));
}

// A value read from a JsonValue.
template <typename T>
T FromValue(const JsonValue& value)
{
    return Deserialize<T>(Serialize(value));
}

// The JSON text of a value for a log line. Never fails: a value that cannot be written gives
// "<failed to serialize " + its type's short name + " for log>".
template <typename T>
std::string ToJsonForLog(const T& value) noexcept
{
    try
    {
        return Serialize(value);
    }
    catch (...)
    {
    }
    try
    {
        return "<failed to serialize " + Detail::ShortTypeName(typeid(T)) + " for log>";
    }
    catch (...)
    {
        return {};
    }
}

} // namespace Platform::Text::Json
