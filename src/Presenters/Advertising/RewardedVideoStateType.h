#pragma once

#include <cstdint>

namespace Drapo::PresentationLayer::Presenters::Advertising
{

// What a rewarded-video button offers now.
enum class RewardedVideoStateType : int32_t
{
    Disable = 0,  // no video can be offered
    Inactive = 1, // a video is loaded but the button waits (pacing countdown, or a video on screen)
    Active = 2,   // a video can be asked for now
};

} // namespace Drapo::PresentationLayer::Presenters::Advertising
