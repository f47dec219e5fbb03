#pragma once

// A version text of two to four dotted parts ("1.2", "2.10.3", "1.0.0.7"), as the server sends
// minimum client versions. Versions compare part by part as numbers (2.10 is above 2.9), and a
// missing part ranks below any present one (1.2 < 1.2.0).

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Text
{

class Version
{
public:
    constexpr Version() = default;
    // Parts must not be negative (ArgumentOutOfRangeException).
    Version(int major, int minor);
    Version(int major, int minor, int build);
    Version(int major, int minor, int build, int revision);

    // Two to four parts of decimal digits, blanks around a part allowed; FormatException
    // otherwise (ArgumentOutOfRangeException for a part beyond the 32-bit range).
    static Version Parse(std::string_view text);
    static std::optional<Version> TryParse(std::string_view text);

    int Major() const { return _major; }
    int Minor() const { return _minor; }
    // -1 when absent.
    int Build() const { return _build; }
    int Revision() const { return _revision; }

    // The parts present, dotted.
    std::string ToString() const;

    constexpr bool operator==(const Version&) const = default;
    constexpr std::strong_ordering operator<=>(const Version&) const = default;

private:
    int _major = 0;
    int _minor = 0;
    int _build = -1;
    int _revision = -1;
};

} // namespace Platform::Text
