/*
 * Accessors that check the kind held in a JSON value's variant, and the traits that carry such a
 * value to and from JSON text. The As methods return the content or throw through WrongKind, while
 * Find answers a kind mismatch with nullptr. Write and Read walk the tree by recursion, one call
 * per nested value, and Write uses the accessors where they return the stored content unaltered.
 */
#include "Platform/Text/JsonValue.h"

#include <cmath>

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Json.h"

namespace Platform::Text
{

namespace
{
// Being noreturn, this lets the accessors below end in a call to it with no return statement after
// it.
[[noreturn]] void WrongKind(const char* expected)
{
    throw InvalidOperationException(std::string("The JSON value is not ") + expected + ".");
}
} // namespace

JsonValue JsonValue::Parse(std::string_view json)
{
    return Json::Deserialize<JsonValue>(json);
}

std::string JsonValue::ToJson(JsonOptions options) const
{
    return Json::Serialize(*this, options);
}

bool JsonValue::IsNumber() const
{
    switch (GetKind())
    {
    case Kind::Integer:
    case Kind::Unsigned:
    case Kind::Float:
    case Kind::Double:
    case Kind::Decimal: return true;
    default: return false;
    }
}

bool JsonValue::AsBool() const
{
    if (auto* value = std::get_if<bool>(&_value))
        return *value;
    WrongKind("a truth value");
}

// Converts only when nothing is lost: a Double of 3.0 gives 3, while 3.5 breaks out of the switch
// and reaches the throw at the end. An Unsigned value goes to that throw without a range check.
int64_t JsonValue::AsInt64() const
{
    switch (GetKind())
    {
    case Kind::Integer: return std::get<int64_t>(_value);
    case Kind::Unsigned: break;
    case Kind::Decimal:
    {
        const Platform::Decimal& d = std::get<Platform::Decimal>(_value);
        if (d.Truncate() == d)
            return d.ToInt64();
        break;
    }
    case Kind::Float:
    case Kind::Double:
    {
        double d = AsDouble();
        // The upper bound is exclusive because 2^63 is exact as a double but one more than the
        // largest int64_t, and casting it would be undefined. NaN fails the floor comparison; the
        // infinities pass it and are stopped by the range.
        if (std::floor(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<int64_t>(d);
        break;
    }
    default: break;
    }
    WrongKind("an integer in the 64-bit range");
}

// Accepts the same kinds as IsNumber. Integers beyond 2^53 may be rounded: 9007199254740993 comes
// back as 9007199254740992.
double JsonValue::AsDouble() const
{
    switch (GetKind())
    {
    case Kind::Integer: return static_cast<double>(std::get<int64_t>(_value));
    case Kind::Unsigned: return static_cast<double>(std::get<uint64_t>(_value));
    case Kind::Float: return std::get<float>(_value);
    case Kind::Double: return std::get<double>(_value);
    case Kind::Decimal: return std::get<Platform::Decimal>(_value).ToDouble();
    default: WrongKind("a number");
    }
}

const std::string& JsonValue::AsString() const
{
    if (auto* value = std::get_if<std::string>(&_value))
        return *value;
    WrongKind("a string");
}

const JsonArray& JsonValue::AsArray() const
{
    if (auto* value = std::get_if<JsonArray>(&_value))
        return *value;
    WrongKind("an array");
}

// The reference is to the stored array itself, so edits through it change this value; assigning a
// new value ends its validity.
JsonArray& JsonValue::AsArray()
{
    if (auto* value = std::get_if<JsonArray>(&_value))
        return *value;
    WrongKind("an array");
}

const JsonObject& JsonValue::AsObject() const
{
    if (auto* value = std::get_if<JsonObject>(&_value))
        return *value;
    WrongKind("an object");
}

JsonObject& JsonValue::AsObject()
{
    if (auto* value = std::get_if<JsonObject>(&_value))
        return *value;
    WrongKind("an object");
}

// A value that is not an object yields nullptr instead of an exception, so callers must test the
// result before using it.
const JsonValue* JsonValue::Find(std::string_view name) const
{
    auto* object = std::get_if<JsonObject>(&_value);
    return object ? object->TryGetValue(std::string(name)) : nullptr;
}

void JsonTraits<JsonValue, void>::Write(JsonWriter& writer, const JsonValue& value)
{
    switch (value.GetKind())
    {
    case JsonValue::Kind::Null: writer.Null(); break;
    case JsonValue::Kind::Bool: writer.Bool(value.AsBool()); break;
    case JsonValue::Kind::Integer: writer.Int64(value.AsInt64()); break;
    // Read straight from the variant, since AsInt64 throws for this kind.
    case JsonValue::Kind::Unsigned: writer.UInt64(std::get<uint64_t>(value._value)); break;
    // Passing the float itself keeps its single precision; through AsDouble, 0.1f would arrive as
    // about 0.100000001490116.
    case JsonValue::Kind::Float: writer.Float(std::get<float>(value._value)); break;
    case JsonValue::Kind::Double: writer.Double(std::get<double>(value._value)); break;
    case JsonValue::Kind::Decimal: writer.Number(std::get<Platform::Decimal>(value._value)); break;
    case JsonValue::Kind::String: writer.String(value.AsString()); break;
    case JsonValue::Kind::Array:
        writer.BeginArray();
        for (const auto& element : value.AsArray())
            Write(writer, element);
        writer.EndArray();
        break;
    case JsonValue::Kind::Object:
        writer.BeginObject();
        for (const auto& [name, member] : value.AsObject())
        {
            writer.MapKey(name);
            Write(writer, member);
        }
        writer.EndObject();
        break;
    }
}

// The next token's kind picks the branch. Containers are built in a local and moved into the
// target at the end, so an exception halfway through leaves the target as it was.
void JsonTraits<JsonValue, void>::Read(JsonReader& reader, JsonValue& value)
{
    switch (reader.Peek())
    {
    case JsonTokenKind::Null:
        reader.Skip();
        value = JsonValue();
        return;
    case JsonTokenKind::True:
    case JsonTokenKind::False: value = JsonValue(reader.ReadBool()); return;
    case JsonTokenKind::Integer: value = JsonValue(reader.ReadInteger(INT64_MIN, INT64_MAX)); return;
    case JsonTokenKind::Unsigned: value = JsonValue(reader.ReadUnsigned(UINT64_MAX)); return;
    // Fractional numbers are read as double, so a Float or Decimal that was written out does not
    // return in its former kind.
    case JsonTokenKind::Float: value = JsonValue(reader.ReadDouble()); return;
    case JsonTokenKind::String: value = JsonValue(std::string(reader.ReadString())); return;
    case JsonTokenKind::BeginArray:
    {
        JsonArray array;
        reader.BeginArray();
        // Each element is added as an empty value first and then filled in place. The nested call
        // does not touch this array, so the reference stays valid throughout.
        while (reader.NextElement())
            Read(reader, array.emplace_back());
        value = JsonValue(std::move(array));
        return;
    }
    case JsonTokenKind::BeginObject:
    {
        JsonObject object;
        reader.BeginObject();
        std::string_view name;
        while (reader.NextMember(name))
        {
            JsonValue member;
            Read(reader, member);
            object.Set(std::string(name), std::move(member));
        }
        value = JsonValue(std::move(object));
        return;
    }
    default: reader.FailUnexpected("a value");
    }
}

} // namespace Platform::Text
