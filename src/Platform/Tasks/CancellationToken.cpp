#include "Platform/Tasks/CancellationToken.h"

#include <limits>
#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Tasks/CancellationState.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/MainThreadQueue.h"
#include "Platform/Tasks/UnobservedExceptions.h"

namespace Platform
{

namespace Detail
{

// The CancelAfter timer of one source. It holds the source weakly, so a source that goes away
// leaves a harmless timer that frees itself when it fires.
struct CancelAfterTimer final : TimerNode
{
    std::weak_ptr<CancellationState> owner;
    FrameDriver* driver = nullptr;

    static void Fire(TimerNode& node, bool canceledByDriver)
    {
        auto* timer = static_cast<CancelAfterTimer*>(&node);
        auto owner = timer->owner.lock();
        delete timer;
        if (!owner)
            return;
        owner->OnTimerEnded(canceledByDriver);
    }
};

namespace
{
void Dispatch(const std::shared_ptr<CancellationCallbackNode>& node)
{
    if (node->mainThread && !MainThread::IsCurrent())
    {
        if (node->TryMove(CancellationCallbackNode::Registered, CancellationCallbackNode::Posted))
            MainThreadQueue::Instance().Post([node] { node->RunFrom(CancellationCallbackNode::Posted); });
        return;
    }
    node->RunFrom(CancellationCallbackNode::Registered);
}

TimeSpan SaturatingAdd(TimeSpan a, std::int64_t ticks)
{
    if (ticks > std::numeric_limits<std::int64_t>::max() - a.Ticks())
        return TimeSpan::MaxValue();
    return TimeSpan::FromTicks(a.Ticks() + ticks);
}
} // namespace

void CancellationCallbackNode::RunFrom(Phase from)
{
    if (!TryMove(from, Running))
        return;
    auto run = std::move(callback);
    callback = nullptr;
    try
    {
        run();
    }
    catch (...)
    {
        phase.store(Done, std::memory_order_release);
        throw;
    }
    phase.store(Done, std::memory_order_release);
}

CancellationState::~CancellationState()
{
    // Off the main thread the timer is left to fire into an expired owner and free itself.
    if (MainThread::IsCurrent())
        StopTimer();
}

std::shared_ptr<CancellationCallbackNode> CancellationState::Register(std::function<void()> callback,
                                                                      bool mainThread)
{
    auto node = std::make_shared<CancellationCallbackNode>();
    node->callback = std::move(callback);
    node->mainThread = mainThread;
    node->owner = weak_from_this();
    {
        std::lock_guard lock(_mutex);
        if (!IsCanceled())
        {
            if (_disposed)
                return nullptr;
            _callbacks.push_back(node);
            node->listed = true;
            node->position = std::prev(_callbacks.end());
            return node;
        }
    }
    Dispatch(node);
    return nullptr;
}

void CancellationState::Unregister(CancellationCallbackNode& node)
{
    std::lock_guard lock(_mutex);
    if (node.listed)
    {
        node.listed = false;
        _callbacks.erase(node.position);
    }
}

void CancellationState::Cancel(bool throwIfDisposed)
{
    std::list<std::shared_ptr<CancellationCallbackNode>> snapshot;
    {
        std::lock_guard lock(_mutex);
        if (_disposed && throwIfDisposed)
            throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
        if (_disposed || IsCanceled())
            return;
        _canceled.store(true, std::memory_order_release);
        snapshot.swap(_callbacks);
        for (auto& node : snapshot)
            node->listed = false;
    }
    if (MainThread::IsCurrent())
        StopTimer();
    std::exception_ptr first;
    for (auto& node : snapshot)
    {
        try
        {
            Dispatch(node);
        }
        catch (...)
        {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

void CancellationState::CancelAfter(std::int64_t delayTicks)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    {
        std::lock_guard lock(_mutex);
        if (_disposed)
            throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
        if (IsCanceled())
            return;
    }
    auto& driver = FrameDriverAccess::Require();
    if (_timer != nullptr)
    {
        FrameDriverAccess::RemoveTimer(*_timer->driver, *_timer);
    }
    else
    {
        _timer = new CancelAfterTimer();
        _timer->owner = weak_from_this();
        _timer->type = DelayType::Realtime;
        _timer->fire = &CancelAfterTimer::Fire;
    }
    _timer->driver = &driver;
    _timer->due = SaturatingAdd(FrameDriverAccess::Now(driver, DelayType::Realtime), delayTicks);
    if (!FrameDriverAccess::AddTimer(driver, *_timer))
    {
        delete _timer;
        _timer = nullptr;
    }
}

void CancellationState::OnTimerEnded(bool canceledByDriver)
{
    _timer = nullptr;
    if (canceledByDriver)
        return;
    try
    {
        Cancel(false);
    }
    catch (...)
    {
        // Nobody called this Cancel, so nobody can catch what a callback threw.
        ReportUnobservedException(std::current_exception());
    }
}

void CancellationState::StopTimer() noexcept
{
    if (_timer == nullptr)
        return;
    FrameDriverAccess::RemoveTimer(*_timer->driver, *_timer);
    delete _timer;
    _timer = nullptr;
}

void CancellationState::Dispose() noexcept
{
    std::list<std::shared_ptr<CancellationCallbackNode>> dropped;
    std::vector<CancellationTokenRegistration> links;
    {
        std::lock_guard lock(_mutex);
        if (_disposed)
            return;
        _disposed = true;
        dropped.swap(_callbacks);
        links.swap(_links);
        for (auto& node : dropped)
            node->listed = false;
    }
    for (auto& node : dropped)
    {
        if (node->TryMove(CancellationCallbackNode::Registered, CancellationCallbackNode::Disposed))
            node->callback = nullptr;
    }
    links.clear();
    if (MainThread::IsCurrent())
        StopTimer();
}

void CancellationState::AddLink(CancellationTokenRegistration registration)
{
    std::lock_guard lock(_mutex);
    if (!_disposed)
        _links.push_back(std::move(registration));
    // A disposed source drops the link: the registration's destructor unregisters it (outside the
    // lock: it is destroyed after the guard, as the parameter dies at the end of the call).
}

} // namespace Detail

// ---- CancellationTokenRegistration -----------------------------------------------------------

void CancellationTokenRegistration::Dispose() noexcept
{
    if (!_node)
        return;
    auto node = std::move(_node);
    if (node->TryMove(Detail::CancellationCallbackNode::Registered,
                      Detail::CancellationCallbackNode::Disposed) ||
        node->TryMove(Detail::CancellationCallbackNode::Posted, Detail::CancellationCallbackNode::Disposed))
    {
        node->callback = nullptr;
    }
    if (auto owner = node->owner.lock())
        owner->Unregister(*node);
}

// ---- CancellationToken -----------------------------------------------------------------------

bool CancellationToken::IsCancellationRequested() const noexcept
{
    return _state && _state->IsCanceled();
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const
{
    return RegisterCore(std::move(callback), false);
}

CancellationTokenRegistration CancellationToken::RegisterOnMainThread(std::function<void()> callback) const
{
    return RegisterCore(std::move(callback), true);
}

CancellationTokenRegistration CancellationToken::RegisterCore(std::function<void()> callback,
                                                              bool mainThread) const
{
    if (!_state || !callback)
        return {};
    auto node = _state->Register(std::move(callback), mainThread);
    if (!node)
        return {};
    return CancellationTokenRegistration(std::move(node));
}

// ---- CancellationTokenSource -----------------------------------------------------------------

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource
CancellationTokenSource::CreateLinkedTokenSource(std::span<const CancellationToken> tokens)
{
    CancellationTokenSource source;
    for (const auto& token : tokens)
    {
        if (!token.CanBeCanceled())
            continue;
        std::weak_ptr<Detail::CancellationState> weak = source._state;
        auto registration = token.Register(
            [weak]
            {
                if (auto state = weak.lock())
                    state->Cancel(false);
            });
        source._state->AddLink(std::move(registration));
        if (source._state->IsCanceled())
            break;
    }
    return source;
}

bool CancellationTokenSource::IsCancellationRequested() const noexcept
{
    return _state->IsCanceled();
}

void CancellationTokenSource::Cancel()
{
    auto state = _state; // a callback may replace this handle's state
    state->Cancel(true);
}

void CancellationTokenSource::CancelAfter(TimeSpan delay)
{
    if (delay < TimeSpan::Zero())
        throw ArgumentOutOfRangeException("The delay must not be negative. (Parameter 'delay')");
    auto state = _state;
    state->CancelAfter(delay.Ticks());
}

void CancellationTokenSource::CancelAfter(int milliseconds)
{
    CancelAfter(TimeSpan::FromMilliseconds(milliseconds));
}

void CancellationTokenSource::Dispose() noexcept
{
    auto state = _state;
    state->Dispose();
}

CancellationToken CancellationTokenSource::CancelAndReplace()
{
    auto old = std::exchange(_state, std::make_shared<Detail::CancellationState>());
    auto token = Token();
    // NOTE: nothing below touches `this`: a callback of the cancellation may end its owner.
    std::exception_ptr failure;
    try
    {
        old->Cancel(false);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    old->Dispose();
    if (failure)
        std::rethrow_exception(failure);
    return token;
}

} // namespace Platform
