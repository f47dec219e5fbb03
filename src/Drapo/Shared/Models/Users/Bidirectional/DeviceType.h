#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Users::Bidirectional
{

// The kind of device. The shared set marks it obsolete in favour of the device flags
// (`DeviceTypes`), yet the client still sends it beside them.
enum class DeviceType : int32_t
{
    Undefined = 0,
    Tool = 1,
    iOS = 2,
    Android = 3,
    Both = 4,
    WebGL = 5,
};

constexpr auto EnumMembers(DeviceType)
{
    using enum DeviceType;
    return Platform::Text::Enumeration<DeviceType>({
        {Undefined, "Undefined"},
        {Tool, "Tool"},
        {iOS, "iOS"},
        {Android, "Android"},
        {Both, "Both"},
        {WebGL, "WebGL"},
    });
}

} // namespace Drapo::Shared::Models::Users::Bidirectional
