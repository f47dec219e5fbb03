#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Common::Bidirectional
{

// The device flags: one bit per platform, with the groups of the mobile bits (0 to 7) and the
// tool bits (24 to 31).
enum class DeviceTypes : uint32_t
{
    None = 0,
    iOS = 1,
    Android = 2,
    WebGL = 256,
    LudorEditor = 16777216,
    UnitTest = 33554432,
    Mobile = 255,
    Tools = 4278190080u,
    All = 4294967295u,
};

constexpr DeviceTypes operator|(DeviceTypes a, DeviceTypes b)
{
    return static_cast<DeviceTypes>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

constexpr DeviceTypes operator&(DeviceTypes a, DeviceTypes b)
{
    return static_cast<DeviceTypes>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

// Whether every flag of `flags` is set in `value`.
constexpr bool HasFlag(DeviceTypes value, DeviceTypes flags)
{
    return (value & flags) == flags;
}

constexpr auto EnumMembers(DeviceTypes)
{
    using enum DeviceTypes;
    return Platform::Text::FlagsEnumeration<DeviceTypes>({
        {None, "None"},
        {iOS, "iOS"},
        {Android, "Android"},
        {WebGL, "WebGL"},
        {LudorEditor, "LudorEditor"},
        {UnitTest, "UnitTest"},
        {Mobile, "Mobile"},
        {Tools, "Tools"},
        {All, "All"},
    });
}

} // namespace Drapo::Shared::Models::Common::Bidirectional
