#pragma once

// The frame loop of tests: a frame driver on a virtual clock that only moves when a test steps
// it, so timing is exact and no test waits on the wall clock. `FrameLoop` owns the driver for its
// lifetime; tearing it down drains the posted work and ends every pending wait as canceled, so a
// test leaves nothing behind. `FrameLoopTest` is the gtest fixture holding one.

#include <functional>

#include <gtest/gtest.h>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/VirtualClock.h"

namespace Support
{

class FrameLoop
{
public:
    static constexpr int DefaultFrameMs = 16;

    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    Platform::FrameDriver& Driver() { return *_driver; }
    Platform::VirtualClock& Clock() { return *_clock; }

    // Advances the clock by `ms` and runs one frame.
    void Step(int ms = DefaultFrameMs);
    void Step(Platform::TimeSpan delta);
    // Runs `count` frames of `ms` each.
    void Frames(int count, int ms = DefaultFrameMs);
    // Steps frames until `predicate` holds (checked before each frame and after the last);
    // false when it still does not after `maxFrames`.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 1000, int ms = DefaultFrameMs);
    // Runs the main-thread queue until nothing more is posted, without advancing time (work
    // posted from other threads that has already arrived).
    void DrainPending();

private:
    std::shared_ptr<Platform::VirtualClock> _clock;
    std::unique_ptr<Platform::FrameDriver> _driver;
};

class FrameLoopTest : public testing::Test
{
protected:
    FrameLoop loop;

    void Step(int ms = FrameLoop::DefaultFrameMs) { loop.Step(ms); }
    void Frames(int count, int ms = FrameLoop::DefaultFrameMs) { loop.Frames(count, ms); }
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 1000)
    {
        return loop.RunUntil(predicate, maxFrames);
    }
    void DrainPending() { loop.DrainPending(); }
    Platform::FrameDriver& Driver() { return loop.Driver(); }
};

} // namespace Support
