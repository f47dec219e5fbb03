#pragma once

namespace Platform
{

// Which clock a delay runs on. Scaled game time stands still at time scale 0 and during an
// application pause; unscaled time ignores the scale but stands still during a pause; real time
// always goes on (a real-time delay may end at the first frame after a resume).
enum class DelayType
{
    Scaled = 0,
    Unscaled = 1,
    Realtime = 2,
};

} // namespace Platform
