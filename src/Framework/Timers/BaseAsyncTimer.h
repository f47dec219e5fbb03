#pragma once

#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Framework/Timers/ITimeConvertorService.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Framework::Timers
{

// The base of the countdown labels that refresh themselves at their own rate on the server
// clock: a subclass gives the rate and writes the text of a remaining time.
//
// `RunTimer` fixes `FinishDate`, formats the remaining time at once, then, while time remains,
// waits one update rate (frame time) and formats again; the last format may be given zero or a
// negative span, and the task then completes. The caller's token, or the timer's destruction,
// ends it as cancelled (inside the cancelling call). Main thread only.
class BaseAsyncTimer : public Platform::Engine::Behaviour
{
public:
    Platform::DateTime FinishDate;
    std::shared_ptr<Core::TimeSynchronizer::ITimeSync> TimeSync;
    std::shared_ptr<ITimeConvertorService> ConvertorService;

    void Construct(std::shared_ptr<Core::TimeSynchronizer::ITimeSync> timeSync,
                   std::shared_ptr<ITimeConvertorService> convertorService);
    using InjectMethod = Platform::DI::Method<&BaseAsyncTimer::Construct>;

    // Counts down to `endTime` of the server clock.
    Platform::Task<> RunTimer(Platform::DateTime endTime, Platform::CancellationToken cancellation);
    // Counts down for `timeSpan` from the server clock's now.
    Platform::Task<> RunTimer(Platform::TimeSpan timeSpan, Platform::CancellationToken cancellation);

protected:
    BaseAsyncTimer() = default;

    // Seconds between two formats.
    virtual float UpdateRateSeconds() const = 0;
    virtual void ApplyFormat(Platform::TimeSpan remaining) = 0;

private:
    static Platform::Task<> Run(Platform::Engine::Ref<BaseAsyncTimer> self, Platform::TimeSpan timeSpan,
                                Platform::CancellationToken cancellation, Platform::CancellationToken destroyed,
                                std::shared_ptr<Core::TimeSynchronizer::ITimeSync> timeSync,
                                Platform::TimeSpan updateRate);
};

} // namespace Framework::Timers
