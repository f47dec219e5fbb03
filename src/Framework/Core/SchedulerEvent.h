#pragma once

#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Framework/Core/ISchedulerEvent.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Framework::Core
{

// The countdown behind the client's timers: counts down to an end moment on the server clock (the
// device's UTC clock when none is given), reports the remaining whole seconds every `interval`
// and calls the completion action once at the end.
//
// `Schedule` fixes the end moment and starts a periodic frame timer whose first firing comes on
// the next frame. Each firing reads the clock: while time remains, the tick action receives the
// remaining seconds truncated toward zero (so the last tick reports 0); once none remains, the
// timer stops and the completion action runs, with no tick at that firing. A failing clock ends
// the countdown silently (no tick, no completion). After `Dispose`, which may be called from
// inside the tick or the completion action, neither runs again; destroying the countdown disposes
// it. `Dispose` before any `Schedule` does nothing. An ended or disposed countdown is not
// restarted: make a new one. Main thread only.
//
// Ownership: the countdown is a handle in the sense of Platform/Core/Disposable.h. Its owner keeps
// it as a field (destroying the countdown ends it) or, when it is shared, hands it to an owner:
// `Platform::Disposable(countdown).AddTo(*this)` from a component or a presenter ends it with
// them.
class SchedulerEvent : public ISchedulerEvent, public Platform::IDisposable
{
public:
    using CompleteAction = std::function<void()>;
    using TickAction = std::function<void(std::int64_t)>;

    SchedulerEvent(Platform::TimeSpan scheduleTime, CompleteAction onComplete, TickAction onTick,
                   float interval, std::shared_ptr<TimeSynchronizer::ITimeSync> timeSync);
    // The span runs from `current` to `end`; callers pass the server clock's current time.
    SchedulerEvent(Platform::DateTime end, Platform::DateTime current, CompleteAction onComplete,
                   TickAction onTick, float interval, std::shared_ptr<TimeSynchronizer::ITimeSync> timeSync);
    ~SchedulerEvent() override;

    SchedulerEvent(const SchedulerEvent&) = delete;
    SchedulerEvent& operator=(const SchedulerEvent&) = delete;

    // Throws ArgumentOutOfRangeException for a negative interval.
    void Schedule() override;
    void Dispose() override;

    // The server clock's UTC time, or the device's when the countdown has no server clock.
    Platform::DateTime TimeUtcNow() const;

private:
    void OnFiring();
    void Stop();

    Platform::TimeSpan _scheduleTime;
    CompleteAction _onComplete;
    TickAction _onTick;
    float _interval;
    Platform::Rx::Disposable _disposable;
    std::shared_ptr<TimeSynchronizer::ITimeSync> _timeSync;
    Platform::DateTime _end;
    bool _scheduled = false;
    bool _stopped = false;
};

} // namespace Framework::Core
