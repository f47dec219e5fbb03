#pragma once

// The frame driver: the main thread's clock and wait lists, advanced one frame at a time. There
// is at most one per process (`Current()`); the engine owns it in the app, the test fixture in
// tests. The main-thread queue behind `Post` is process-wide and open to every thread.
//
// A frame runs in phases so that the engine loop can put its own work between them:
//   1. DrainQueue   - the work posted before the drain (completions from other threads, Yield);
//   2. AdvanceTime  - read the clock, advance scaled, unscaled and real time and the frame count;
//                     then end the due delays (scaled, unscaled, real time, in that order, each by
//                     due time then start order), the NextFrame waits, and poll the WaitUntil
//                     predicates;
//      (the engine's updates go here)
//   3. EndOfFrame   - the end-of-frame waits.
// `RunFrame` runs the three; `Step` advances a virtual clock first (tests). Waits registered while
// a phase runs wait for the same phase of a later frame, so no wait ends twice in one phase and a
// wait loop cannot spin inside a frame.
//
// Time: scaled time moves by the clock's delta times the time scale (0 stops it); unscaled time
// by the delta; both stand still across an application pause, during which no phase runs. Real
// time is the clock itself and goes on during a pause. Destroying the driver ends every pending
// wait as canceled (their coroutines resume inside the destructor), then drains the queue, until
// nothing is left. Main-thread only, except `Post`.

#include <cstdint>
#include <functional>
#include <memory>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Tasks/FrameWaitNodes.h"
#include "Platform/Tasks/IClock.h"

namespace Platform
{

namespace Detail
{
struct FrameDriverAccess;
}

class FrameDriver
{
public:
    // Without a clock the driver uses a RealClock.
    explicit FrameDriver(std::shared_ptr<IClock> clock = nullptr);
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // The driver of this process, or null.
    static FrameDriver* Current() noexcept;
    // Queues `work` for the next drain on the main thread. Any thread.
    static void Post(std::function<void()> work);

    const IClock& Clock() const { return *_clock; }
    // Replaces the clock; time goes on from where it was, without a jump.
    void SetClock(std::shared_ptr<IClock> clock);

    // Scaled game time of the current frame.
    TimeSpan Time() const { return _time; }
    TimeSpan UnscaledTime() const { return _unscaledTime; }
    // Real time since the driver started, read now from the clock.
    TimeSpan RealtimeSinceStartup() const;
    TimeSpan DeltaTime() const { return _deltaTime; }
    TimeSpan UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Frames begun so far (the first AdvanceTime makes it 1).
    std::int64_t FrameCount() const { return _frameCount; }

    double TimeScale() const { return _timeScale; }
    // Negative or non-finite scales throw ArgumentOutOfRangeException.
    void SetTimeScale(double scale);

    bool IsApplicationPaused() const { return _paused; }
    // While paused no phase runs; at resume, the time spent paused is left out of scaled and
    // unscaled time.
    void SetApplicationPaused(bool paused);

    void DrainQueue();
    void AdvanceTime();
    void EndOfFrame();
    void RunFrame();
    // Advances the virtual clock by `delta`, then runs a frame (unless paused). Throws
    // InvalidOperationException when the clock is not a VirtualClock.
    void Step(TimeSpan delta);
    void Step(int milliseconds) { Step(TimeSpan::FromMilliseconds(milliseconds)); }

    // Delays and frame waits not yet ended.
    std::size_t PendingWaitCount() const;
    bool IsShuttingDown() const { return _shuttingDown; }

private:
    friend struct Detail::FrameDriverAccess;

    class PhaseScope;

    Detail::TimerHeap& HeapFor(DelayType type);
    TimeSpan NowFor(DelayType type) const;
    void FireTimers(Detail::TimerHeap& heap, TimeSpan now, std::uint64_t sequenceLimit);
    void FireList(Detail::FrameWaitList& list);
    void PollWaitUntil();
    bool CancelEverything();

    std::shared_ptr<IClock> _clock;
    TimeSpan _lastReading;
    TimeSpan _realtimeBase; // real time at the moment the current clock was set
    TimeSpan _clockBase;    // that clock's reading at that moment
    TimeSpan _time;
    TimeSpan _unscaledTime;
    TimeSpan _realtimeAtFrame;
    TimeSpan _deltaTime;
    TimeSpan _unscaledDeltaTime;
    std::int64_t _frameCount = 0;
    double _timeScale = 1.0;
    bool _paused = false;
    bool _inPhase = false;
    bool _shuttingDown = false;

    std::uint64_t _nextSequence = 0;
    Detail::TimerHeap _scaledTimers;
    Detail::TimerHeap _unscaledTimers;
    Detail::TimerHeap _realtimeTimers;
    Detail::FrameWaitList _nextFrame;
    Detail::FrameWaitList _waitUntil;
    Detail::FrameWaitList _endOfFrame;
    std::size_t _frameWaitCount = 0;
};

namespace Detail
{
// The waits' side of the driver (this room only).
struct FrameDriverAccess
{
    // The driver to register with; InvalidOperationException without one.
    static FrameDriver& Require();
    // `node.due` is set by the caller. False when the driver is shutting down (the wait then ends
    // as canceled at once, without being registered).
    static bool AddTimer(FrameDriver& driver, TimerNode& node);
    static void RemoveTimer(FrameDriver& driver, TimerNode& node);
    static bool AddFrameWait(FrameDriver& driver, FrameWaitNode& node);
    static void RemoveFrameWait(FrameDriver& driver, FrameWaitNode& node);
    // The current time of a delay's clock (real time read now).
    static TimeSpan Now(const FrameDriver& driver, DelayType type) { return driver.NowFor(type); }
};
} // namespace Detail

} // namespace Platform
