#pragma once

// Any JSON value: the members of a reply whose shape the client does not fix (maps of text keys to
// values of any kind) and the insertion-ordered heterogeneous payloads of analytics events.
// Objects keep their members in insertion (or received) order; numbers keep their kind (an
// integer stays an integer, a float is written as a float, a decimal with its scale).
//
//     JsonObject payload;
//     payload.Set("level", 7);
//     payload.Set("currency", "coin");
//     payload.Set("reward", Json::ToValue(rewardModel));

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "Platform/Core/Decimal.h"
#include "Platform/Text/JsonOptions.h"
#include "Platform/Text/OrderedMap.h"

namespace Platform::Text
{

class JsonValue;
class JsonReader;
class JsonWriter;
using JsonArray = std::vector<JsonValue>;
using JsonObject = OrderedMap<std::string, JsonValue>;

template <typename T, typename Enable>
struct JsonTraits;

class JsonValue
{
public:
    enum class Kind : uint8_t
    {
        Null,
        Bool,
        Integer,
        Unsigned,
        Float,
        Double,
        Decimal,
        String,
        Array,
        Object,
    };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : _value(value) {}
    template <typename I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
    JsonValue(I value)
    {
        if constexpr (std::is_signed_v<I>)
            _value = static_cast<int64_t>(value);
        else if (static_cast<uint64_t>(value) <= static_cast<uint64_t>(INT64_MAX))
            _value = static_cast<int64_t>(value);
        else
            _value = static_cast<uint64_t>(value);
    }
    JsonValue(float value) : _value(value) {}
    JsonValue(double value) : _value(value) {}
    JsonValue(const Platform::Decimal& value) : _value(value) {}
    JsonValue(std::string value) : _value(std::move(value)) {}
    JsonValue(std::string_view value) : _value(std::string(value)) {}
    JsonValue(const char* value) : _value(std::string(value)) {}
    JsonValue(JsonArray value) : _value(std::move(value)) {}
    JsonValue(JsonObject value) : _value(std::move(value)) {}

    // Throws JsonException for malformed text.
    static JsonValue Parse(std::string_view json);
    std::string ToJson(JsonOptions options = {}) const;

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const;

    // The accessors throw InvalidOperationException for a value of another kind.
    bool AsBool() const;
    // Any integral number in range (a whole float included).
    int64_t AsInt64() const;
    // Any number.
    double AsDouble() const;
    const std::string& AsString() const;
    const JsonArray& AsArray() const;
    JsonArray& AsArray();
    const JsonObject& AsObject() const;
    JsonObject& AsObject();

    // The member of an object by its exact name, or null when absent or not an object.
    const JsonValue* Find(std::string_view name) const;

    bool operator==(const JsonValue& other) const { return _value == other._value; }

private:
    friend struct JsonTraits<JsonValue, void>;

    std::variant<std::monostate, bool, int64_t, uint64_t, float, double, Platform::Decimal, std::string, JsonArray,
                 JsonObject>
        _value;
};

// Object members are written under their names in the writer's dialect, like the keys of any
// text-keyed map.
template <>
struct JsonTraits<JsonValue, void>
{
    static void Write(JsonWriter& writer, const JsonValue& value);
    static void Read(JsonReader& reader, JsonValue& value);
};

} // namespace Platform::Text
