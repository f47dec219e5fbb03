#pragma once

#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Platform/Tasks/IClock.h"
#include "Support/Fakes/CallLog.h"

#include <functional>
#include <memory>

namespace Support::Fakes
{

// The server's clock as a test sets it: `now` (the default date until set), or, with
// `onTimeUtcNow`, what that answers (`FollowClock` runs it on a frame clock from a start; a test
// may also make it throw). Validations complete at once unless `onFocusHasChanged` or
// `onValidateAndSetTime` hands a task; the cheat handler is kept. Every call is logged.
class FakeTimeSync : public Framework::Core::TimeSynchronizer::ITimeSync
{
public:
    std::function<void()> PlayerHasCheat() const override { return cheatHandler; }
    void SetPlayerHasCheat(std::function<void()> handler) override
    {
        calls.Record("SetPlayerHasCheat", handler != nullptr);
        cheatHandler = std::move(handler);
    }
    Platform::DateTime TimeUtcNow() const override
    {
        calls.Record("TimeUtcNow");
        return onTimeUtcNow ? onTimeUtcNow() : now;
    }
    Platform::Task<> FocusHasChanged(bool hasFocus) override
    {
        calls.Record("FocusHasChanged", hasFocus);
        return onFocusHasChanged ? onFocusHasChanged(hasFocus) : Platform::Task<>::CompletedTask();
    }
    Platform::Task<> ValidateAndSetTime() override
    {
        calls.Record("ValidateAndSetTime");
        return onValidateAndSetTime ? onValidateAndSetTime() : Platform::Task<>::CompletedTask();
    }

    // The time runs on `clock` (which must outlive the fake) from `start`.
    void FollowClock(Platform::DateTime start, const Platform::IClock& clock)
    {
        onTimeUtcNow = [start, &clock] { return start + clock.Now(); };
    }
    // A clock standing at `utc`, or running on a frame clock from `start`.
    static std::shared_ptr<FakeTimeSync> At(Platform::DateTime utc)
    {
        auto time = std::make_shared<FakeTimeSync>();
        time->now = utc;
        return time;
    }
    static std::shared_ptr<FakeTimeSync> Following(Platform::DateTime start, const Platform::IClock& clock)
    {
        auto time = std::make_shared<FakeTimeSync>();
        time->FollowClock(start, clock);
        return time;
    }

    Platform::DateTime now;
    std::function<Platform::DateTime()> onTimeUtcNow;
    std::function<Platform::Task<>(bool)> onFocusHasChanged;
    std::function<Platform::Task<>()> onValidateAndSetTime;
    std::function<void()> cheatHandler;
    mutable CallLog calls;
};

} // namespace Support::Fakes
