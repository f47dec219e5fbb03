/*
 * Runs a countdown that measures the time left against the synchronized clock and passes it to the
 * subclass for display. Construct has to supply the clock before either RunTimer is called. The
 * overload with an end time converts it to a span and calls the other, which starts the shared
 * loop in Run.
 */
#include "Framework/Timers/BaseAsyncTimer.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/DelayWait.h"

namespace Framework::Timers
{

// The countdown holds its timer weakly: the timer's destruction cancels the wait, and a timer
// that is gone is never touched again.
Platform::Task<> BaseAsyncTimer::Run(Platform::Engine::Ref<BaseAsyncTimer> self, Platform::TimeSpan timeSpan,
                                     Platform::CancellationToken cancellation, Platform::CancellationToken destroyed,
                                     std::shared_ptr<Core::TimeSynchronizer::ITimeSync> timeSync,
                                     Platform::TimeSpan updateRate)
{
    // Linking the two tokens lets one wait end on either the caller's cancellation or the timer's
    // destruction.
    auto stop = Platform::CancellationTokenSource::CreateLinkedTokenSource(cancellation, destroyed);
    const Platform::DateTime finish = timeSync->TimeUtcNow() + timeSpan;
    self->FinishDate = finish;
    Platform::TimeSpan remaining = finish - timeSync->TimeUtcNow();
    self->ApplyFormat(remaining);
    while (remaining > Platform::TimeSpan::Zero())
    {
        // With 2.5 seconds left and a rate of 1, the formats get about 2.5, 1.5, 0.5 and -0.5, and
        // then the loop ends.
        co_await Platform::DelayWait(updateRate, stop.Token());
        if (!self)
            throw Platform::OperationCanceledException();
        // The time left is taken from the clock and not by subtracting the rate, so late wake-ups
        // do not add up. FinishDate is read again each round, so a new value moves the end of a
        // running countdown.
        remaining = self->FinishDate - timeSync->TimeUtcNow();
        self->ApplyFormat(remaining);
    }
}

void BaseAsyncTimer::Construct(std::shared_ptr<Core::TimeSynchronizer::ITimeSync> timeSync,
                               std::shared_ptr<ITimeConvertorService> convertorService)
{
    TimeSync = std::move(timeSync);
    ConvertorService = std::move(convertorService);
}

Platform::Task<> BaseAsyncTimer::RunTimer(Platform::DateTime endTime, Platform::CancellationToken cancellation)
{
    // The clock is needed for the subtraction below, so its absence is reported as a failed task.
    if (!TimeSync)
        return Platform::Task<>::FromException(
            std::make_exception_ptr(Platform::NullReferenceException("The timer has no server clock.")));
    return RunTimer(endTime - TimeSync->TimeUtcNow(), std::move(cancellation));
}

Platform::Task<> BaseAsyncTimer::RunTimer(Platform::TimeSpan timeSpan, Platform::CancellationToken cancellation)
{
    if (!TimeSync)
        return Platform::Task<>::FromException(
            std::make_exception_ptr(Platform::NullReferenceException("The timer has no server clock.")));
    // The update rate is read once here, so a change to it takes effect only with the next
    // RunTimer.
    return Run(Platform::Engine::Ref<BaseAsyncTimer>(this), timeSpan, std::move(cancellation),
               DestroyCancellationToken(), TimeSync, Platform::TimeSpan::FromSeconds(UpdateRateSeconds()));
}

} // namespace Framework::Timers
