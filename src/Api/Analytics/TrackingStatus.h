#pragma once

#include <cstdint>

namespace Drapo::Api::Analytics
{

// The player's answer to the tracking-consent prompt. This platform has no prompt: only
// `PlatformNotSupport` is ever produced.
enum class TrackingStatus : int32_t
{
    PlatformNotSupport = -1,
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};

} // namespace Drapo::Api::Analytics
