#pragma once

// The state shared by a cancellation source, its tokens and its registrations. Thread-safe: one
// mutex guards the callback list and the flags; callbacks always run outside it.
//
// The callback list is intrusive (each node carries its links and, while listed, the list's
// reference to it), and nodes come from the thread's block cache (BlockCache.h), so that a wait
// registering and disposing a callback every frame allocates nothing once warm.
//
// A callback node moves Registered -> Running -> Done when it runs, Registered -> Disposed when
// its registration goes first, and, for main-thread callbacks cancelled from another thread,
// Registered -> Posted -> Running -> Done (a disposal on the main thread before the posted run
// wins, so the callback never runs after its registration is gone).

#include "Platform/Tasks/CancellationTokenRegistration.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform::Detail
{

class CancellationState;
struct CancelAfterTimer;

struct CancellationCallbackNode
{
    enum Phase : std::uint8_t
    {
        Registered,
        Posted,
        Running,
        Done,
        Disposed,
    };

    std::function<void()> callback;
    std::atomic<std::uint8_t> phase{Registered};
    bool mainThread = false;
    std::weak_ptr<CancellationState> owner;
    // Guarded by the owner's mutex: the links of the owner's list and the list's own reference,
    // set while the node is listed (and, after a cancellation or disposal takes the list, until
    // that call is done with the node).
    bool listed = false;
    CancellationCallbackNode* previous = nullptr;
    CancellationCallbackNode* next = nullptr;
    std::shared_ptr<CancellationCallbackNode> listReference;

    bool TryMove(Phase from, Phase to)
    {
        auto expected = static_cast<std::uint8_t>(from);
        return phase.compare_exchange_strong(expected, to, std::memory_order_acq_rel);
    }
    // Runs the callback if it still may; exceptions go to the caller.
    void RunFrom(Phase from);
};

class CancellationState : public std::enable_shared_from_this<CancellationState>
{
public:
    CancellationState() = default;
    ~CancellationState();
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    bool IsCanceled() const noexcept { return _canceled.load(std::memory_order_acquire); }

    // Null when the callback ran at once (already cancelled) or was refused (disposed source).
    std::shared_ptr<CancellationCallbackNode> Register(std::function<void()> callback, bool mainThread);
    void Unregister(CancellationCallbackNode& node);

    // `throwIfDisposed` is the public Cancel; links and timers cancel quietly.
    void Cancel(bool throwIfDisposed);
    void CancelAfter(std::int64_t delayTicks);
    void Dispose() noexcept;
    void AddLink(CancellationTokenRegistration registration);

    // Main thread: the CancelAfter timer fired or the driver ended it.
    void OnTimerEnded(bool canceledByDriver);

private:
    void StopTimer() noexcept;
    // Under the mutex: unlists every node and hands over the chain (first node; each node's
    // `next` leads on, and each still holds the list's reference until the caller takes it).
    CancellationCallbackNode* TakeCallbacks() noexcept;

    mutable std::mutex _mutex;
    std::atomic<bool> _canceled{false};
    bool _disposed = false;
    CancellationCallbackNode* _first = nullptr;
    CancellationCallbackNode* _last = nullptr;
    std::vector<CancellationTokenRegistration> _links;
    // Main thread only (CancelAfter, its firing, Dispose and destruction on the main thread).
    CancelAfterTimer* _timer = nullptr;
};

} // namespace Platform::Detail
