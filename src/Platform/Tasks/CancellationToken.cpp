/*
 * Carries a cancel request from a source, a linked source or a timer to the callbacks registered
 * through its tokens. Sources, tokens and registrations are thin handles; the shared state holds
 * the flags, the callback list, the links and the timer. Cancelling or disposing detaches the
 * whole list under the mutex and then walks it unlocked, so callbacks can call back into the
 * state. Each node's atomic phase decides whether running or disposal wins. Timer work belongs to
 * the main thread, and main-thread callbacks cancelled elsewhere go through the main-thread queue.
 */
#include "Platform/Tasks/CancellationToken.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Tasks/BlockCache.h"
#include "Platform/Tasks/CancellationState.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/MainThreadQueue.h"
#include "Platform/Tasks/UnobservedExceptions.h"

#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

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
        // The owner is locked before the timer that stores the weak pointer is deleted, and the
        // strong reference keeps the state alive through OnTimerEnded.
        auto owner = timer->owner.lock();
        delete timer;
        if (!owner)
            return;
        owner->OnTimerEnded(canceledByDriver);
    }
};

namespace
{
// Callback nodes (their shared blocks, node and counts together) come from the thread's block
// cache, so that a registration made and disposed every frame allocates nothing once warm.
template <typename T> struct NodeAllocator
{
    using value_type = T;

    NodeAllocator() = default;
    // `std::allocate_shared` rebinds the allocator to its own combined block type, which needs
    // this conversion. Both `allocate` and `deallocate` compute the size from that type, so a
    // block returns to the size class it came from.
    template <typename U> NodeAllocator(const NodeAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateBlock(sizeof(T) * count)); }
    void deallocate(T* pointer, std::size_t count) noexcept { FreeBlock(pointer, sizeof(T) * count); }
    template <typename U> bool operator==(const NodeAllocator<U>&) const noexcept { return true; }
};

// Takes the list's reference of the chain's first node and moves the chain on (outside the lock:
// an unlisted node's links are no longer touched by anyone else).
std::shared_ptr<CancellationCallbackNode> PopChain(CancellationCallbackNode*& chain) noexcept
{
    // The chain must not be null. Taking the reference into a local keeps the node alive while its
    // `next` is read, and ends the node's reference to itself.
    auto node = std::move(chain->listReference);
    chain = node->next;
    node->previous = node->next = nullptr;
    return node;
}

void Dispatch(const std::shared_ptr<CancellationCallbackNode>& node)
{
    if (node->mainThread && !MainThread::IsCurrent())
    {
        // A registration disposed first makes this move fail, and nothing is posted. Otherwise the
        // lambda's copy of the pointer keeps the node alive until the queue runs it.
        if (node->TryMove(CancellationCallbackNode::Registered, CancellationCallbackNode::Posted))
            MainThreadQueue::Instance().Post([node] { node->RunFrom(CancellationCallbackNode::Posted); });
        return;
    }
    node->RunFrom(CancellationCallbackNode::Registered);
}

TimeSpan SaturatingAdd(TimeSpan a, std::int64_t ticks)
{
    // Compares against the room left, since adding first could overflow: with `a` 10 ticks below
    // the maximum, adding 20 gives MaxValue. This relies on `a` not being negative, or the
    // subtraction itself would overflow.
    if (ticks > std::numeric_limits<std::int64_t>::max() - a.Ticks())
        return TimeSpan::MaxValue();
    return TimeSpan::FromTicks(a.Ticks() + ticks);
}
} // namespace

void CancellationCallbackNode::RunFrom(Phase from)
{
    if (!TryMove(from, Running))
        return;
    // Moving the callback into a local releases its captures when this call ends, even if a
    // registration still holds the node. A moved-from `std::function` has an unspecified value,
    // hence the explicit null.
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
    // Nodes still listed lose the list's reference (their registrations find no owner any more).
    CancellationCallbackNode* chain = TakeCallbacks();
    // No lock is needed here: the last strong reference is gone, so a registration's
    // `owner.lock()` already gives null.
    while (chain != nullptr)
        PopChain(chain);
}

std::shared_ptr<CancellationCallbackNode> CancellationState::Register(std::function<void()> callback,
                                                                      bool mainThread)
{
    auto node = std::allocate_shared<CancellationCallbackNode>(NodeAllocator<CancellationCallbackNode>{});
    node->callback = std::move(callback);
    node->mainThread = mainThread;
    node->owner = weak_from_this();
    {
        std::lock_guard lock(_mutex);
        // Tested under the mutex that Cancel holds while setting the flag and taking the list. A
        // node is thus either in the list Cancel takes or dispatched below, never missed.
        // Cancellation is tested before disposal, so a source cancelled and then disposed still
        // runs a late callback.
        if (!IsCanceled())
        {
            if (_disposed)
                return nullptr;
            node->listed = true;
            node->previous = _last;
            node->next = nullptr;
            // The node refers to itself while listed, which keeps it alive even if its
            // registration is gone. Unregister or PopChain must break this cycle, or the node
            // would leak.
            node->listReference = node;
            if (_last != nullptr)
                _last->next = node.get();
            else
                _first = node.get();
            _last = node.get();
            return node;
        }
    }
    // Runs after the lock is released, because an inline callback may use this same state and the
    // mutex is not recursive.
    Dispatch(node);
    return nullptr;
}

void CancellationState::Unregister(CancellationCallbackNode& node)
{
    std::shared_ptr<CancellationCallbackNode> reference;
    {
        std::lock_guard lock(_mutex);
        // An unlisted node was already unregistered or belongs to a chain that Cancel, Dispose or
        // the destructor is walking. Changing its links here would corrupt that walk.
        if (!node.listed)
            return;
        node.listed = false;
        // In a list A, B, C, removing B joins A and C; removing A makes B the first node and
        // clears its `previous`.
        if (node.previous != nullptr)
            node.previous->next = node.next;
        else
            _first = node.next;
        if (node.next != nullptr)
            node.next->previous = node.previous;
        else
            _last = node.previous;
        node.previous = node.next = nullptr;
        reference = std::move(node.listReference);
    }
    // The list's reference goes outside the lock (it may be the last one).
}

CancellationCallbackNode* CancellationState::TakeCallbacks() noexcept
{
    CancellationCallbackNode* first = _first;
    _first = _last = nullptr;
    for (CancellationCallbackNode* node = first; node != nullptr; node = node->next)
        node->listed = false;
    return first;
}

void CancellationState::Cancel(bool throwIfDisposed)
{
    CancellationCallbackNode* chain = nullptr;
    {
        std::lock_guard lock(_mutex);
        if (_disposed && throwIfDisposed)
            throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
        if (_disposed || IsCanceled())
            return;
        _canceled.store(true, std::memory_order_release);
        chain = TakeCallbacks();
    }
    // Off the main thread the timer stays pending; when it fires, its Cancel(false) finds the flag
    // set and returns.
    if (MainThread::IsCurrent())
        StopTimer();
    // One throwing callback doesn't stop the rest. If the first and third of three throw inline,
    // all three still run, then the first exception is rethrown and the third's is dropped.
    std::exception_ptr first;
    while (chain != nullptr)
    {
        auto node = PopChain(chain);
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
    // A new delay replaces the pending one: 5 seconds requested at time 0 and again at 3 seconds
    // comes due at 8. The node is taken out of its driver before `due` changes, then added again.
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
    // A timer the driver did not accept is freed here, so `_timer` never points to a node that no
    // driver holds.
    if (!FrameDriverAccess::AddTimer(driver, *_timer))
    {
        delete _timer;
        _timer = nullptr;
    }
}

void CancellationState::OnTimerEnded(bool canceledByDriver)
{
    // Fire has already deleted the node. The pointer must be cleared before Cancel, whose
    // StopTimer would otherwise remove and delete it again.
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
    CancellationCallbackNode* chain = nullptr;
    std::vector<CancellationTokenRegistration> links;
    {
        std::lock_guard lock(_mutex);
        if (_disposed)
            return;
        _disposed = true;
        chain = TakeCallbacks();
        // Destroying a link locks the mutex of the source it was registered with, so the links are
        // moved out and cleared after this state's mutex is released.
        links.swap(_links);
    }
    while (chain != nullptr)
    {
        auto node = PopChain(chain);
        // A registration may be disposing the same node on another thread. Only the side that wins
        // the phase change clears `callback`, so the two never write it together.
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
    // Emptying the handle first makes a second Dispose do nothing.
    auto node = std::move(_node);
    // A posted callback can still be withdrawn, so both phases are tried. If neither matches, the
    // callback is running, done or already disposed and is left alone; Dispose doesn't wait for a
    // running one.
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
        // A strong reference would let a long-lived parent token keep the linked source's state
        // alive through its callback list.
        std::weak_ptr<Detail::CancellationState> weak = source._state;
        auto registration = token.Register(
            [weak]
            {
                if (auto state = weak.lock())
                    state->Cancel(false);
            });
        source._state->AddLink(std::move(registration));
        // A token already cancelled runs the callback inside Register, so the new source is
        // cancelled by now and further links would serve no purpose.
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
    // Zero is allowed. The millisecond overload passes through this check too.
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
    // The fresh state is installed before the old one is cancelled, so a callback that asks this
    // source for a token gets an uncancelled one.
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
    // The old state is disposed even when a callback threw, which releases its links to parent
    // tokens before the exception goes on.
    old->Dispose();
    if (failure)
        std::rethrow_exception(failure);
    return token;
}

} // namespace Platform
