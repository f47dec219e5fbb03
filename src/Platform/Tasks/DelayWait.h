#pragma once

// The wait behind Delay as an awaitable of its own, for loops that wait again and again (a
// countdown's tick, a periodic timer): `co_await DelayWait(duration, type, token)` waits and ends
// exactly as `co_await Delay(duration, type, token)` does (see Waits.h), but it lives in the
// awaiting coroutine's frame, so a wait makes no task and allocates nothing once warm. A negative
// duration throws ArgumentOutOfRangeException from the constructor, and so does a missing frame
// driver (InvalidOperationException): inside the awaiting coroutine, as a failed Delay would be
// rethrown there. Await it once. Main-thread only.

#include "Platform/Core/TimeSpan.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/DelayType.h"
#include "Platform/Tasks/FrameWaitNodes.h"

#include <coroutine>
#include <utility>

namespace Platform
{

class FrameDriver;

class [[nodiscard]] DelayWait : private Detail::TimerNode
{
public:
    DelayWait(TimeSpan duration, DelayType type = DelayType::Scaled,
              CancellationToken cancellationToken = {});
    DelayWait(TimeSpan duration, CancellationToken cancellationToken)
        : DelayWait(duration, DelayType::Scaled, std::move(cancellationToken))
    {
    }
    DelayWait(const DelayWait&) = delete;
    DelayWait& operator=(const DelayWait&) = delete;

    bool await_ready() noexcept;
    bool await_suspend(std::coroutine_handle<> coroutine);
    void await_resume();

private:
    bool Arm();
    void OnCanceled();
    void End(bool canceledByDriver);

    FrameDriver* _driver = nullptr;
    TimeSpan _duration;
    CancellationToken _token;
    CancellationTokenRegistration _registration;
    std::coroutine_handle<> _handle;
    // Whether the wait sits in the driver (it does not yet while Register runs a callback inline
    // for a token cancelled meanwhile).
    bool _armed = false;
    bool _canceled = false;
};

} // namespace Platform
