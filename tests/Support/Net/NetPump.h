#pragma once

// Driving the frame loop while the network thread works: a test steps frames of virtual time
// and gives the loopback I/O a moment of real time between frames. Virtual time moves only
// with the frames, so every delay of the client (keep-alive, time-outs, retries) is exact; the
// real-time bound only keeps a broken test from hanging.

#include <chrono>
#include <functional>
#include <stdexcept>

#include "Platform/Tasks/Task.h"
#include "Support/Tasks/FrameLoop.h"

namespace Support
{

// Steps frames of `frameMs` until `predicate` holds; false when it still does not after
// `realTimeout` of wall time.
bool PumpUntil(FrameLoop& loop, const std::function<bool()>& predicate, int frameMs = 16,
               std::chrono::milliseconds realTimeout = std::chrono::seconds(20));

// Steps `count` frames of `frameMs`, pausing a little real time before each.
void PumpFrames(FrameLoop& loop, int count, int frameMs = 16);

// Pumps until the task ends, then gives its result (or rethrows its failure).
template <typename T>
T Await(FrameLoop& loop, const Platform::Task<T>& task, int frameMs = 16,
        std::chrono::milliseconds realTimeout = std::chrono::seconds(20))
{
    if (!PumpUntil(loop, [&] { return task.IsCompleted(); }, frameMs, realTimeout))
        throw std::runtime_error("the task did not end in time");
    if constexpr (std::is_void_v<T>)
        task.Result();
    else
        return task.Result();
}

} // namespace Support
