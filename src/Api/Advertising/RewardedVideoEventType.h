#pragma once

#include <cstdint>

namespace Framework::Advertising::AdvertisingService
{

// The life-cycle events of one shown video. `ShowFailed`: the network could not show it, so no
// close and no reward follow; the screens that asked give their place back.
enum class RewardedVideoEventType : int32_t
{
    None = 0,
    Opened = 1,
    Closed = 2,
    Started = 3,
    Ended = 4,
    ShowFailed = 5,
};

} // namespace Framework::Advertising::AdvertisingService
