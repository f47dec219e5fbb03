#include "Support/Tasks/FrameLoop.h"

#include "Platform/Tasks/MainThreadQueue.h"
#include "Platform/Tasks/UnobservedExceptions.h"
#include "Support/GlobalResets.h"

namespace Support
{

namespace
{
// A test that replaces the unobserved-failure handler gets the default back after it.
const GlobalReset g_unobservedHandlerReset{[] { Platform::SetUnobservedExceptionHandler(nullptr); }};

// The drain bound of DrainPending: work that keeps posting work is a bug the test should see.
constexpr int MaxDrainRounds = 10'000;
} // namespace

FrameLoop::FrameLoop()
    : _clock(std::make_shared<Platform::VirtualClock>()),
      _driver(std::make_unique<Platform::FrameDriver>(_clock))
{
}

FrameLoop::~FrameLoop()
{
    DrainPending();
    _driver.reset();
}

void FrameLoop::Step(int ms)
{
    _driver->Step(ms);
}

void FrameLoop::Step(Platform::TimeSpan delta)
{
    _driver->Step(delta);
}

void FrameLoop::Frames(int count, int ms)
{
    for (int i = 0; i < count; ++i)
        _driver->Step(ms);
}

bool FrameLoop::RunUntil(const std::function<bool()>& predicate, int maxFrames, int ms)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (predicate())
            return true;
        _driver->Step(ms);
    }
    return predicate();
}

void FrameLoop::DrainPending()
{
    if (_driver->IsApplicationPaused())
        return;
    for (int round = 0; round < MaxDrainRounds; ++round)
    {
        _driver->DrainQueue();
        if (Platform::Detail::MainThreadQueue::Instance().Empty())
            return;
    }
    ADD_FAILURE() << "posted work kept posting more work";
}

} // namespace Support
