#pragma once

// The state shared by a cancellation source, its tokens and its registrations. Thread-safe: one
// mutex guards the callback list and the flags; callbacks always run outside it.
//
// A callback node moves Registered -> Running -> Done when it runs, Registered -> Disposed when
// its registration goes first, and, for main-thread callbacks cancelled from another thread,
// Registered -> Posted -> Running -> Done (a disposal on the main thread before the posted run
// wins, so the callback never runs after its registration is gone).

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Tasks/CancellationTokenRegistration.h"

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
    // Guarded by the owner's mutex.
    bool listed = false;
    std::list<std::shared_ptr<CancellationCallbackNode>>::iterator position;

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

    mutable std::mutex _mutex;
    std::atomic<bool> _canceled{false};
    bool _disposed = false;
    std::list<std::shared_ptr<CancellationCallbackNode>> _callbacks;
    std::vector<CancellationTokenRegistration> _links;
    // Main thread only (CancelAfter, its firing, Dispose and destruction on the main thread).
    CancelAfterTimer* _timer = nullptr;
};

} // namespace Platform::Detail
