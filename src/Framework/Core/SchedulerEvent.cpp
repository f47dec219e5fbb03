#include "Framework/Core/SchedulerEvent.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Rx/Timers.h"

#include <utility>

namespace Framework::Core
{

using Platform::DateTime;
using Platform::TimeSpan;

SchedulerEvent::SchedulerEvent(TimeSpan scheduleTime, CompleteAction onComplete, TickAction onTick,
                               float interval, std::shared_ptr<TimeSynchronizer::ITimeSync> timeSync)
    : _scheduleTime(scheduleTime), _onComplete(std::move(onComplete)), _onTick(std::move(onTick)),
      _interval(interval), _timeSync(std::move(timeSync))
{
}

SchedulerEvent::SchedulerEvent(DateTime end, DateTime current, CompleteAction onComplete, TickAction onTick,
                               float interval, std::shared_ptr<TimeSynchronizer::ITimeSync> timeSync)
    : SchedulerEvent(end - current, std::move(onComplete), std::move(onTick), interval, std::move(timeSync))
{
}

SchedulerEvent::~SchedulerEvent()
{
    Dispose();
}

DateTime SchedulerEvent::TimeUtcNow() const
{
    return _timeSync ? _timeSync->TimeUtcNow() : Platform::Engine::WallClock::UtcNow();
}

void SchedulerEvent::Schedule()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (_interval < 0.0f)
        throw Platform::ArgumentOutOfRangeException("The countdown's interval cannot be negative.");
    if (_stopped)
        return;
    _scheduled = true;
    _end = TimeUtcNow() + _scheduleTime;
    // A second call restarts rather than leaving a timer running unowned.
    std::exchange(_disposable, Platform::Rx::Disposable()).Dispose();
    // The timer's own failure (no frame loop, or its teardown) ends the countdown as an error of
    // the clock would. `this` is safe in the handlers: the subscription is the countdown's own
    // field, disposed by Stop, Dispose and the destructor.
    _disposable =
        Platform::Rx::Timer(TimeSpan::Zero(), TimeSpan::FromSeconds(_interval))
            .Subscribe([this](std::int64_t) { OnFiring(); }, [this](std::exception_ptr) { Stop(); });
}

void SchedulerEvent::OnFiring()
{
    if (_stopped)
        return;
    TimeSpan remaining;
    try
    {
        remaining = _end - TimeUtcNow();
    }
    catch (...)
    {
        Stop();
        return;
    }
    if (remaining > TimeSpan::Zero())
    {
        if (_onTick)
            _onTick(static_cast<std::int64_t>(remaining.TotalSeconds()));
        return;
    }
    Stop();
    // The action may destroy this countdown: take it out first and touch no member afterwards.
    if (auto onComplete = std::move(_onComplete))
        onComplete();
}

void SchedulerEvent::Stop()
{
    _stopped = true;
    auto disposable = std::exchange(_disposable, Platform::Rx::Disposable());
    disposable.Dispose();
}

void SchedulerEvent::Dispose()
{
    // Before any Schedule there is nothing to cancel, and a later Schedule still starts.
    if (!_scheduled)
        return;
    // The actions stay until destruction: Dispose may run inside one of them.
    Stop();
}

} // namespace Framework::Core
