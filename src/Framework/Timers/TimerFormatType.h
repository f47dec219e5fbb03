#pragma once

#include <cstdint>

namespace Framework::Timers
{

// How a timeout label writes its time (see TimeoutView::Tick).
enum class TimerFormatType : int32_t
{
    Streaks = 1,
    Voting = 2,
    Bank = 3,
    Challenge = 4,
};

} // namespace Framework::Timers
