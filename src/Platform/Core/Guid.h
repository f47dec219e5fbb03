#pragma once

// A 128-bit identifier with the runtime's layout: the first three fields are little-endian in
// `ToByteArray`, and the text form is lower-case hyphenated ("D" form). Random v4 identifiers
// come from the crypto layer (`Platform::Crypto::NewGuid`).

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

class Guid
{
public:
    constexpr Guid() = default;
    // Bytes in the runtime's `ToByteArray` order.
    explicit Guid(const std::array<uint8_t, 16>& bytes);

    static Guid Empty() { return Guid(); }
    // Accepts the "D" (hyphenated), "N" (32 digits), "B" ({...}) and "P" ((...)) forms, any letter
    // case; throws FormatException otherwise.
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text);

    std::array<uint8_t, 16> ToByteArray() const;
    // "D": "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"; "N": 32 digits; "B" and "P" add braces/parens.
    std::string ToString(char format = 'D') const;
    bool IsEmpty() const { return *this == Guid(); }

    constexpr bool operator==(const Guid&) const = default;
    constexpr auto operator<=>(const Guid&) const = default;

    size_t Hash() const;

private:
    // Big-endian reading order of the text form.
    std::array<uint8_t, 16> _text{};
};

} // namespace Platform

template <>
struct std::hash<Platform::Guid>
{
    size_t operator()(const Platform::Guid& g) const noexcept { return g.Hash(); }
};
