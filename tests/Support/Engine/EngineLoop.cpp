/*
 * Drives one engine from a virtual clock that the wall clock shares. Frames and Deliver move time
 * through the engine's Step, while DrainPending runs posted work at a standstill and is also the
 * first step of destruction.
 */
#include "Support/Engine/EngineLoop.h"

#include "Platform/Tasks/MainThreadQueue.h"

namespace Support
{

namespace
{
// The drain bound of DrainPending: work that keeps posting work is a bug the test should see.
constexpr int MaxDrainRounds = 10'000;
} // namespace

Platform::DateTime EngineLoop::StartUtc()
{
    return Platform::DateTime(2024, 1, 15, 10, 0, 0, Platform::DateTimeKind::Utc);
}

EngineLoop::EngineLoop(Platform::Engine::EngineOptions options)
    : _clock(std::make_shared<Platform::VirtualClock>()),
      _wallClock(std::make_shared<Platform::Engine::VirtualWallClock>(StartUtc(), _clock))
{
    options.clock = _clock;
    _engine = std::make_unique<Platform::Engine::Engine>(std::move(options));
}

EngineLoop::~EngineLoop()
{
    DrainPending();
    // Destroyed here, before the members go, so that its shutdown still runs under the virtual
    // device clock.
    _engine.reset();
}

void EngineLoop::Frames(int count, int ms)
{
    for (int i = 0; i < count; ++i)
        _engine->Step(ms);
}

void EngineLoop::Deliver(Platform::Engine::PlatformEvent event, int ms)
{
    _engine->QueuePlatformEvent(std::move(event));
    _engine->Step(ms);
}

void EngineLoop::DrainPending()
{
    // A paused engine is left with its queue untouched, also when the loop is being destroyed.
    if (_engine->IsPaused())
        return;
    for (int round = 0; round < MaxDrainRounds; ++round)
    {
        _engine->Driver().DrainQueue();
        if (Platform::Detail::MainThreadQueue::Instance().Empty())
            return;
    }
    // Not fatal: the caller goes on, but the test is marked failed.
    ADD_FAILURE() << "posted work kept posting more work";
}

} // namespace Support
