#include "Platform/Rx/Timers.h"

#include <exception>
#include <memory>
#include <optional>

#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/Detail/Sink.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/DelayWait.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/Task.h"

namespace Platform::Rx
{

namespace
{

// The frame time that a scaled delay starts from (zero without a driver: the delay then fails).
TimeSpan FrameTime()
{
    auto* driver = FrameDriver::Current();
    return driver ? driver->Time() : TimeSpan::Zero();
}

// The due moment after `due`: a period later, skipping the moments that `now` has passed; a
// zero period is due again on the next frame.
TimeSpan NextDue(TimeSpan due, TimeSpan period, TimeSpan now)
{
    if (period == TimeSpan::Zero())
        return now;
    due += period;
    if (due <= now)
        due = TimeSpan::FromTicks(due.Ticks() + period.Ticks() * ((now - due).Ticks() / period.Ticks() + 1));
    return due;
}

// The loop of one subscription. It holds the subscription's sink while it may deliver; the
// subscription's handle cancels `token`, which ends the pending delay inside that call.
Task<> RunTimer(std::shared_ptr<Detail::Sink<std::int64_t>> sink, TimeSpan dueTime,
                std::optional<TimeSpan> period, CancellationToken token)
{
    TimeSpan due;
    for (std::int64_t firing = 0;; ++firing)
    {
        // The wait and the time arithmetic fail as the stream; the subscriber's handlers below
        // are outside: a handler that throws ends the loop, and its failure goes to the
        // unobserved-failure handler as from any code that delivers a value.
        std::exception_ptr failure;
        try
        {
            TimeSpan now = FrameTime();
            due = firing == 0 ? now + dueTime : NextDue(due, *period, now);
            co_await DelayWait(due - now, DelayType::Scaled, token);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        if (failure)
        {
            // A stopped sink ignores it: that is the cancellation made by disposing.
            sink->OnError(std::move(failure));
            co_return;
        }
        if (sink->IsStopped())
            co_return;
        sink->OnNext(firing);
        if (!period)
        {
            sink->OnCompleted();
            co_return;
        }
        if (sink->IsStopped())
            co_return;
    }
}

Observable<std::int64_t> MakeTimer(TimeSpan dueTime, std::optional<TimeSpan> period)
{
    if (dueTime < TimeSpan::Zero())
        dueTime = TimeSpan::Zero();
    return Observable<std::int64_t>::Create(
        [dueTime, period](const std::shared_ptr<Detail::Sink<std::int64_t>>& sink)
        {
            CancellationTokenSource source;
            RunTimer(sink, dueTime, period, source.Token()).Forget();
            return Disposable::Create([source]() mutable { source.Cancel(); });
        });
}

} // namespace

Observable<std::int64_t> Timer(TimeSpan dueTime)
{
    return MakeTimer(dueTime, std::nullopt);
}

Observable<std::int64_t> Timer(TimeSpan dueTime, TimeSpan period)
{
    if (period < TimeSpan::Zero())
        throw ArgumentOutOfRangeException("Timer: the period must not be negative.");
    return MakeTimer(dueTime, period);
}

Observable<std::int64_t> Interval(TimeSpan period)
{
    return Timer(period, period);
}

} // namespace Platform::Rx
