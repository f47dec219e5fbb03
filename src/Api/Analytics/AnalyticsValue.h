#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Text/EnumTraits.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/NumberText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Drapo::Api::Analytics
{

// One value of an analytics event's parameters, keeping the kind that the sinks tell apart: a
// sink that sends numbers as numbers needs to know a 32-bit integer from a 64-bit one and a float
// from a double, and one that sends texts needs each kind's own text form (`ToText`):
//   null                  "" (a sink decides whether to send it at all)
//   integers              invariant decimal digits
//   float, double         the invariant round-trip text ("2.5", "1E+20")
//   boolean               "True" or "False"
//   text                  the text itself
//   enumeration           the member's name (its number when it has none)
//   GUID                  lower-case, hyphenated
//   arrays                compact JSON ("[1,2,3]", "[\"a\",\"b\"]"), never a type name
//   nullable integer      its digits, or null when it has no value
//   nullable integers     compact JSON with null for an element without a value ("[2,null]")
// Immutable value type.
class AnalyticsValue
{
public:
    enum class Kind
    {
        Null,
        Int32,
        Int64,
        Float,
        Double,
        Bool,
        Text,
        Enum,
        Guid,
        Int32Array,
        TextArray,
        NullableInt32,
        NullableInt32Array,
    };

    // An enumeration's number with its member name.
    struct EnumValue
    {
        int64_t Number = 0;
        std::string Name;
        bool operator==(const EnumValue&) const = default;
    };

    AnalyticsValue() = default;
    AnalyticsValue(std::nullptr_t) {}
    AnalyticsValue(int32_t value) : _kind(Kind::Int32), _value(static_cast<int64_t>(value)) {}
    AnalyticsValue(int64_t value) : _kind(Kind::Int64), _value(value) {}
    AnalyticsValue(float value) : _kind(Kind::Float), _value(static_cast<double>(value)), _float(value) {}
    AnalyticsValue(double value) : _kind(Kind::Double), _value(value) {}
    AnalyticsValue(bool value) : _kind(Kind::Bool), _value(value) {}
    AnalyticsValue(std::string value) : _kind(Kind::Text), _value(std::move(value)) {}
    AnalyticsValue(const char* value) : _kind(Kind::Text), _value(std::string(value)) {}
    AnalyticsValue(const Platform::Guid& value) : _kind(Kind::Guid), _value(value) {}
    AnalyticsValue(std::vector<int32_t> values) : _kind(Kind::Int32Array), _value(std::move(values)) {}
    AnalyticsValue(std::vector<std::string> values) : _kind(Kind::TextArray), _value(std::move(values)) {}
    AnalyticsValue(std::vector<std::optional<int32_t>> values)
        : _kind(Kind::NullableInt32Array), _value(std::move(values))
    {
    }
    AnalyticsValue(std::optional<int32_t> value) : _kind(Kind::NullableInt32)
    {
        if (value)
            _value = static_cast<int64_t>(*value);
    }
    template <typename E>
        requires std::is_enum_v<E>
    AnalyticsValue(E value)
        : _kind(Kind::Enum),
          _value(EnumValue{static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)),
                           Platform::Text::EnumToString(value)})
    {
    }

    Kind GetKind() const { return _kind; }
    // Null, or a nullable integer without a value.
    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }

    // The accessors of each kind; reading another kind is a caller error (std::bad_variant_access).
    int64_t AsInteger() const { return std::get<int64_t>(_value); }
    double AsDouble() const { return std::get<double>(_value); }
    float AsFloat() const { return _float; }
    bool AsBool() const { return std::get<bool>(_value); }
    const std::string& AsText() const { return std::get<std::string>(_value); }
    const EnumValue& AsEnum() const { return std::get<EnumValue>(_value); }
    const Platform::Guid& AsGuid() const { return std::get<Platform::Guid>(_value); }
    const std::vector<int32_t>& AsInt32Array() const { return std::get<std::vector<int32_t>>(_value); }
    const std::vector<std::string>& AsTextArray() const { return std::get<std::vector<std::string>>(_value); }
    const std::vector<std::optional<int32_t>>& AsNullableInt32Array() const
    {
        return std::get<std::vector<std::optional<int32_t>>>(_value);
    }

    std::string ToText() const
    {
        switch (_kind)
        {
        case Kind::Null:
            return {};
        case Kind::Int32:
        case Kind::Int64:
            return std::to_string(AsInteger());
        case Kind::NullableInt32:
            return IsNull() ? std::string() : std::to_string(AsInteger());
        case Kind::Float:
            return Platform::Text::RoundTripString(_float);
        case Kind::Double:
            return Platform::Text::RoundTripString(AsDouble());
        case Kind::Bool:
            return AsBool() ? "True" : "False";
        case Kind::Text:
            return AsText();
        case Kind::Enum:
            return AsEnum().Name;
        case Kind::Guid:
            return AsGuid().ToString('D');
        case Kind::Int32Array:
            return Platform::Text::Json::Serialize(AsInt32Array());
        case Kind::TextArray:
            return Platform::Text::Json::Serialize(AsTextArray());
        case Kind::NullableInt32Array:
            return Platform::Text::Json::Serialize(AsNullableInt32Array());
        }
        return {};
    }

    bool operator==(const AnalyticsValue& other) const = default;

private:
    Kind _kind = Kind::Null;
    std::variant<std::monostate, int64_t, double, bool, std::string, EnumValue, Platform::Guid, std::vector<int32_t>,
                 std::vector<std::string>, std::vector<std::optional<int32_t>>>
        _value;
    // The float as given (the double above is its widened value).
    float _float = 0;
};

} // namespace Drapo::Api::Analytics
