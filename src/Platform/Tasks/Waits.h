#pragma once

// Waits on the frame driver's clock and frames. Each returns a task that ends in a later phase
// of the frame loop (see FrameDriver.h for the phases and their order):
// - Delay ends on the first frame whose clock (scaled, unscaled or real time) has reached the
//   start plus the duration; the start is the current frame's time (real time: the clock read at
//   the call). A zero delay ends on the next frame.
// - NextFrame ends in the next frame's AdvanceTime phase; WaitUntil polls its predicate once per
//   frame in that phase, from the next frame on (a predicate that throws ends the wait with its
//   exception); WaitForEndOfFrame ends in the next EndOfFrame phase; Yield at the next drain of
//   the main-thread queue.
// - A cancelled wait ends inside the Cancel call (on the main thread) with
//   OperationCanceledException; a token already cancelled ends it at once. Destroying the frame
//   driver ends every pending wait the same way.
// - Without a frame driver the task fails with InvalidOperationException.
// Main-thread only.

#include <functional>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/DelayType.h"
#include "Platform/Tasks/Task.h"

namespace Platform
{

// A negative duration fails with ArgumentOutOfRangeException.
Task<> Delay(TimeSpan duration, DelayType type = DelayType::Scaled, CancellationToken cancellationToken = {});
Task<> Delay(TimeSpan duration, CancellationToken cancellationToken);
Task<> Delay(int milliseconds, DelayType type = DelayType::Scaled, CancellationToken cancellationToken = {});
Task<> Delay(int milliseconds, CancellationToken cancellationToken);

Task<> NextFrame(CancellationToken cancellationToken = {});
Task<> Yield();
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken cancellationToken = {});
Task<> WaitForEndOfFrame(CancellationToken cancellationToken = {});

} // namespace Platform
