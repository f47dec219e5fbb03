#include "Platform/Tasks/Waits.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/DelayWait.h"
#include "Platform/Tasks/FrameDriver.h"

#include <limits>

namespace Platform
{

namespace
{

using Detail::FrameDriverAccess;

// What every wait awaiter shares: the token registration that ends the wait early. The
// registration runs on the main thread; `armed` tells whether the wait sits in the driver (it
// does not yet while Register runs a callback inline for a token cancelled meanwhile).
template <typename Derived> struct CancellableWait
{
    FrameDriver* driver = nullptr;
    CancellationToken token;
    CancellationTokenRegistration registration;
    std::coroutine_handle<> handle;
    bool armed = false;
    bool canceled = false;

    bool await_ready() noexcept
    {
        canceled = token.IsCancellationRequested();
        return canceled;
    }

    bool await_suspend(std::coroutine_handle<> coroutine)
    {
        handle = coroutine;
        if (token.CanBeCanceled())
        {
            registration = token.RegisterOnMainThread([this] { OnCanceled(); });
            if (canceled)
                return false;
        }
        if (!static_cast<Derived*>(this)->Arm())
        {
            registration.Dispose();
            canceled = true;
            return false;
        }
        armed = true;
        return true;
    }

    void await_resume()
    {
        registration.Dispose();
        if (canceled)
            throw OperationCanceledException();
    }

    void OnCanceled()
    {
        canceled = true;
        if (!armed)
            return;
        armed = false;
        static_cast<Derived*>(this)->Disarm();
        Detail::ResumeInline(handle);
    }

    void End(bool canceledByDriver)
    {
        armed = false;
        canceled = canceledByDriver;
        Detail::ResumeInline(handle);
    }
};

struct FrameWaitAwaiter : CancellableWait<FrameWaitAwaiter>, Detail::FrameWaitNode
{
    std::function<bool()> predicate;
    std::exception_ptr failure;

    bool Arm()
    {
        fire = [](Detail::FrameWaitNode& node, bool canceledByDriver)
        { static_cast<FrameWaitAwaiter&>(node).End(canceledByDriver); };
        if (kind == Detail::FrameWaitKind::WaitUntil)
        {
            poll = [](Detail::FrameWaitNode& node)
            {
                auto& self = static_cast<FrameWaitAwaiter&>(node);
                try
                {
                    return self.predicate();
                }
                catch (...)
                {
                    self.failure = std::current_exception();
                    return true;
                }
            };
        }
        return FrameDriverAccess::AddFrameWait(*driver, *this);
    }
    void Disarm() { FrameDriverAccess::RemoveFrameWait(*driver, *this); }

    void await_resume()
    {
        CancellableWait::await_resume();
        if (failure)
            std::rethrow_exception(failure);
    }
};

Task<> WaitFrame(Detail::FrameWaitKind kind, std::function<bool()> predicate, CancellationToken token)
{
    FrameWaitAwaiter wait;
    wait.driver = &FrameDriverAccess::Require();
    wait.token = std::move(token);
    wait.kind = kind;
    wait.predicate = std::move(predicate);
    co_await wait;
}

// Resumed by a job on the main-thread queue; a job run while the driver shuts down ends the wait
// as canceled.
struct YieldAwaiter
{
    bool canceled = false;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> handle)
    {
        if (FrameDriverAccess::Require().IsShuttingDown())
        {
            canceled = true;
            return false;
        }
        FrameDriver::Post(
            [this, handle]
            {
                auto* driver = FrameDriver::Current();
                canceled = driver == nullptr || driver->IsShuttingDown();
                Detail::ResumeInline(handle);
            });
        return true;
    }
    void await_resume() const
    {
        if (canceled)
            throw OperationCanceledException();
    }
};

} // namespace

DelayWait::DelayWait(TimeSpan duration, DelayType type, CancellationToken cancellationToken)
{
    if (duration < TimeSpan::Zero())
        throw ArgumentOutOfRangeException("The delay must not be negative. (Parameter 'duration')");
    _driver = &FrameDriverAccess::Require();
    _token = std::move(cancellationToken);
    this->type = type;
    _duration = duration;
}

bool DelayWait::await_ready() noexcept
{
    _canceled = _token.IsCancellationRequested();
    return _canceled;
}

bool DelayWait::await_suspend(std::coroutine_handle<> coroutine)
{
    _handle = coroutine;
    if (_token.CanBeCanceled())
    {
        _registration = _token.RegisterOnMainThread([this] { OnCanceled(); });
        if (_canceled)
            return false;
    }
    if (!Arm())
    {
        _registration.Dispose();
        _canceled = true;
        return false;
    }
    _armed = true;
    return true;
}

void DelayWait::await_resume()
{
    _registration.Dispose();
    if (_canceled)
        throw OperationCanceledException();
}

bool DelayWait::Arm()
{
    auto start = FrameDriverAccess::Now(*_driver, type);
    due = _duration.Ticks() > std::numeric_limits<int64_t>::max() - start.Ticks() ? TimeSpan::MaxValue()
                                                                                  : start + _duration;
    fire = [](Detail::TimerNode& node, bool canceledByDriver)
    { static_cast<DelayWait&>(node).End(canceledByDriver); };
    return FrameDriverAccess::AddTimer(*_driver, *this);
}

void DelayWait::OnCanceled()
{
    _canceled = true;
    if (!_armed)
        return;
    _armed = false;
    FrameDriverAccess::RemoveTimer(*_driver, *this);
    Detail::ResumeInline(_handle);
}

void DelayWait::End(bool canceledByDriver)
{
    _armed = false;
    _canceled = canceledByDriver;
    Detail::ResumeInline(_handle);
}

Task<> Delay(TimeSpan duration, DelayType type, CancellationToken cancellationToken)
{
    co_await DelayWait(duration, type, std::move(cancellationToken));
}

Task<> Delay(TimeSpan duration, CancellationToken cancellationToken)
{
    return Delay(duration, DelayType::Scaled, std::move(cancellationToken));
}

Task<> Delay(int milliseconds, DelayType type, CancellationToken cancellationToken)
{
    return Delay(TimeSpan::FromMilliseconds(milliseconds), type, std::move(cancellationToken));
}

Task<> Delay(int milliseconds, CancellationToken cancellationToken)
{
    return Delay(TimeSpan::FromMilliseconds(milliseconds), DelayType::Scaled, std::move(cancellationToken));
}

Task<> NextFrame(CancellationToken cancellationToken)
{
    return WaitFrame(Detail::FrameWaitKind::NextFrame, nullptr, std::move(cancellationToken));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken cancellationToken)
{
    if (!predicate)
        return Task<>::FromException(
            std::make_exception_ptr(ArgumentNullException("Value cannot be null. (Parameter 'predicate')")));
    return WaitFrame(Detail::FrameWaitKind::WaitUntil, std::move(predicate), std::move(cancellationToken));
}

Task<> WaitForEndOfFrame(CancellationToken cancellationToken)
{
    return WaitFrame(Detail::FrameWaitKind::EndOfFrame, nullptr, std::move(cancellationToken));
}

Task<> Yield()
{
    FrameDriverAccess::Require();
    co_await YieldAwaiter{};
}

} // namespace Platform
