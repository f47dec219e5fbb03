/*
 * Steps frames of virtual time with a millisecond of real sleep before each, so that other threads
 * can progress.
 */
#include "Support/Net/NetPump.h"

#include <thread>

namespace Support
{

bool PumpUntil(FrameLoop& loop, const std::function<bool()>& predicate, int frameMs, std::chrono::milliseconds realTimeout)
{
    auto deadline = std::chrono::steady_clock::now() + realTimeout;
    // The predicate is tested before the deadline, so one that already holds returns true without
    // a frame.
    while (!predicate())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        loop.Step(frameMs);
    }
    return true;
}

void PumpFrames(FrameLoop& loop, int count, int frameMs)
{
    for (int i = 0; i < count; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        loop.Step(frameMs);
    }
}

} // namespace Support
