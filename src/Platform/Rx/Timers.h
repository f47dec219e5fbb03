#pragma once

// Timers on the frame clock: streams that count firings (0, 1, 2, ...) on the frame driver's
// scaled game time, so they stand still at time scale 0 and during an application pause, and
// tests drive them by stepping frames.
//
// - A firing comes on the first frame whose time has reached its due moment (see Waits.h for
//   Delay); a zero delay fires on the next frame, never inside Subscribe. Due moments are
//   counted from the frame time at Subscribe: the first after `dueTime`, each later one a
//   `period` after the one before, so frame rounding does not add up over a long countdown.
//   Moments that a long frame has already passed are skipped rather than fired in a burst.
// - Disposing the subscription stops the timer at once, also from inside its own firing: no
//   firing comes after it. A one-shot timer completes after its firing; a periodic one never
//   completes.
// - Without a frame driver, or when the driver is torn down, the stream fails with the wait's
//   error (InvalidOperationException, or a cancellation).
// Main thread only.

#include <cstdint>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Rx/Observable.h"

namespace Platform::Rx
{

// One firing (0) after `dueTime`, then the completion. A negative due time counts as zero.
Observable<std::int64_t> Timer(TimeSpan dueTime);
// A firing after `dueTime`, then one every `period`. A negative period throws
// ArgumentOutOfRangeException; a zero period fires on every frame.
Observable<std::int64_t> Timer(TimeSpan dueTime, TimeSpan period);
// A firing every `period`, the first one a period after Subscribe.
Observable<std::int64_t> Interval(TimeSpan period);

} // namespace Platform::Rx
