#pragma once

// The runtime's composite formatting: "{index[,alignment][:format]}" items filled from the
// arguments, "{{" and "}}" for literal braces. The system's texts use it throughout ("{0}",
// "{0:N0}", "{0:F1}", "{0:D2}", "{0:X2}", "{0:yyyyMMdd}", "{0: 0.00}").
//
// Each argument formats as the runtime formats its type: numbers and dates with the format
// string and the culture (NumberFormatter.h, DateTimeFormatter.h); truth values as "True" and
// "False"; enumerations by name (G), number (D), hexadecimal (X) or flags (F); texts as they are
// (their format is ignored); GUIDs in the D, N, B or P form; an empty optional as nothing; any
// other type that has a `ToString()` by that. A positive alignment pads on the left, a negative
// one on the right. A malformed format string, an index without an argument or a format the
// argument's type does not take throws FormatException: an error of that call.
//
// Without a culture argument the current culture applies (CultureInfo::CurrentCulture()).

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Platform/Core/Forward.h"
#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/EnumTraits.h"

namespace Platform::Text
{

// One argument of a composite format. It refers to the caller's value, which must outlive it
// (as the arguments of one Format call do).
class FormatArg
{
public:
    enum class Kind : uint8_t
    {
        Null,
        Bool,
        Signed,
        Unsigned,
        Float,
        Double,
        Decimal,
        Text,
        Char,
        DateTime,
        DateTimeOffset,
        TimeSpan,
        Guid,
        Enum,
        Custom,
    };

    FormatArg(std::nullptr_t) {}
    FormatArg(bool value) : _kind(Kind::Bool) { _integer = value ? 1 : 0; }
    FormatArg(char value) : _kind(Kind::Char) { _integer = static_cast<unsigned char>(value); }
    template <typename I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
    FormatArg(I value) : _kind(std::is_signed_v<I> ? Kind::Signed : Kind::Unsigned), _width(sizeof(I))
    {
        if constexpr (std::is_signed_v<I>)
            _integer = static_cast<int64_t>(value);
        else
            _unsigned = static_cast<uint64_t>(value);
    }
    FormatArg(float value) : _kind(Kind::Float) { _float = value; }
    FormatArg(double value) : _kind(Kind::Double) { _double = value; }
    FormatArg(const Platform::Decimal& value) : _kind(Kind::Decimal), _pointer(&value) {}
    FormatArg(std::string_view value) : _kind(Kind::Text), _text(value) {}
    FormatArg(const std::string& value) : _kind(Kind::Text), _text(value) {}
    FormatArg(const char* value) : _kind(value ? Kind::Text : Kind::Null), _text(value ? value : "") {}
    FormatArg(const Platform::DateTime& value) : _kind(Kind::DateTime), _pointer(&value) {}
    FormatArg(const Platform::DateTimeOffset& value) : _kind(Kind::DateTimeOffset), _pointer(&value) {}
    FormatArg(const Platform::TimeSpan& value) : _kind(Kind::TimeSpan), _pointer(&value) {}
    FormatArg(const Platform::Guid& value) : _kind(Kind::Guid), _pointer(&value) {}

    template <typename E>
        requires std::is_enum_v<E>
    FormatArg(E value) : _kind(Kind::Enum), _width(sizeof(E)), _pointer(&DescribeEnum<E>())
    {
        _unsigned = Detail::EnumBits(value);
    }

    template <typename T>
    FormatArg(const std::optional<T>& value) : FormatArg(nullptr)
    {
        if (value)
            *this = FormatArg(*value);
    }

    // Any other type with a `ToString()` member.
    template <typename T>
        requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
                 requires(const T& value) {
                     { value.ToString() } -> std::convertible_to<std::string>;
                 })
    FormatArg(const T& value) : _kind(Kind::Custom), _pointer(&value)
    {
        _custom = [](const void* object) -> std::string { return static_cast<const T*>(object)->ToString(); };
    }

    Kind GetKind() const { return _kind; }

    // The argument's text for one format item; throws FormatException for a format its type
    // does not take.
    std::string ToString(std::string_view format, const CultureInfo& culture) const;

private:
    Kind _kind = Kind::Null;
    uint8_t _width = 8;
    union
    {
        int64_t _integer = 0;
        uint64_t _unsigned;
        float _float;
        double _double;
    };
    const void* _pointer = nullptr;
    std::string_view _text;
    std::string (*_custom)(const void*) = nullptr;
};

std::string FormatWith(const CultureInfo& culture, std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(const CultureInfo& culture, std::string_view format, const Args&... args)
{
    const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(nullptr)};
    return FormatWith(culture, format, std::span<const FormatArg>(list, sizeof...(Args)));
}

template <typename... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return Format(CultureInfo::CurrentCulture(), format, args...);
}

// One value's text, as a format item "{0:format}" gives it.
std::string ToString(const FormatArg& value, std::string_view format = {});
std::string ToString(const FormatArg& value, std::string_view format, const CultureInfo& culture);

} // namespace Platform::Text
