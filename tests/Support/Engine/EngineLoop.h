#pragma once

// The engine loop of tests: a running engine on a virtual frame clock that moves only when a test
// steps it, with the device's clock (`WallClock`) following the same clock from a fixed date, so
// game time and device time stay in step and no test waits on the wall clock. `EngineLoop` owns
// the engine for its lifetime; its end drains the posted work and destroys the engine (every
// object's OnDisable and OnDestroy run, pending waits end as canceled) and puts the previous
// device clock back. `EngineLoopTest` is the gtest fixture holding one.
//
// A root container given to the engine's scenes must outlive the loop: declare it before.

#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Support/Engine/ScopedEngineSettings.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace Support
{

class EngineLoop
{
public:
    static constexpr int DefaultFrameMs = 16;
    // Where the device clock starts: 2024-01-15 10:00:00 UTC.
    static Platform::DateTime StartUtc();

    // The options' clock is replaced by the loop's virtual clock.
    explicit EngineLoop(Platform::Engine::EngineOptions options = {});
    ~EngineLoop();
    EngineLoop(const EngineLoop&) = delete;
    EngineLoop& operator=(const EngineLoop&) = delete;

    Platform::Engine::Engine& Engine() const { return *_engine; }
    Platform::Engine::SceneManager& Scenes() const { return _engine->Scenes(); }
    Platform::VirtualClock& Clock() const { return *_clock; }
    Platform::Engine::VirtualWallClock& WallClock() const { return *_wallClock; }

    // Advances the clocks by `ms` and runs one frame.
    void Step(int ms = DefaultFrameMs) { _engine->Step(ms); }
    // Runs `count` frames of `ms` each.
    void Frames(int count, int ms = DefaultFrameMs);
    // Steps frames until `predicate` holds (checked before each frame and after the last);
    // false when it still does not after `maxFrames`.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 1000, int ms = DefaultFrameMs)
    {
        return _engine->RunUntil(predicate, maxFrames, ms);
    }
    // Queues a platform event and runs the frame that delivers it.
    void Deliver(Platform::Engine::PlatformEvent event, int ms = DefaultFrameMs);
    // Runs the main-thread queue until nothing more is posted, without advancing time.
    void DrainPending();

private:
    std::shared_ptr<Platform::VirtualClock> _clock;
    std::shared_ptr<Platform::Engine::VirtualWallClock> _wallClock;
    ScopedWallClock _deviceClock{_wallClock};
    std::unique_ptr<Platform::Engine::Engine> _engine;
};

class EngineLoopTest : public testing::Test
{
protected:
    EngineLoop loop;

    void Step(int ms = EngineLoop::DefaultFrameMs) { loop.Step(ms); }
    void Frames(int count, int ms = EngineLoop::DefaultFrameMs) { loop.Frames(count, ms); }
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 1000)
    {
        return loop.RunUntil(predicate, maxFrames);
    }
};

} // namespace Support
