#pragma once

#include <memory>
#include <span>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Tasks/CancellationToken.h"

namespace Platform
{

// The owner side of cancellation: whoever starts cancellable work keeps a source and cancels it
// when the work must end (a view cancels its loads and timers when it is destroyed). A source is
// a copyable handle over shared state; tokens keep that state alive after the last handle goes.
//
// Cancel runs the registered callbacks inline, in registration order, over a snapshot taken at
// the call, and keeps the source's state alive for the whole call, so a callback may dispose,
// cancel or replace the very source it was called from. Cancel and Dispose may be called from
// any thread; CancelAfter uses the frame driver's real-time clock and is main-thread only.
class CancellationTokenSource
{
public:
    CancellationTokenSource();

    // A source that is also cancelled when any of `tokens` is. Disposing it, or letting its last
    // handle and token go, unlinks it from them.
    static CancellationTokenSource CreateLinkedTokenSource(std::span<const CancellationToken> tokens);
    template <typename... Tokens>
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first,
                                                           const Tokens&... rest)
    {
        const CancellationToken tokens[] = {first, rest...};
        return CreateLinkedTokenSource(std::span<const CancellationToken>(tokens));
    }

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const noexcept;

    // Requests cancellation once; later calls do nothing. A callback that throws does not stop
    // the others: the first exception is rethrown after all ran. Throws ObjectDisposedException on
    // a disposed source.
    void Cancel();
    // Cancels when the frame driver's real-time clock has run `delay` from now (the first frame
    // at or after it); a second call moves the deadline. Negative delays throw
    // ArgumentOutOfRangeException; without a frame driver, InvalidOperationException.
    void CancelAfter(TimeSpan delay);
    void CancelAfter(int milliseconds);

    // Ends the source: pending callbacks are dropped without running, the CancelAfter timer
    // stops, links to parent tokens are removed. Its tokens keep their current state.
    void Dispose() noexcept;

    // Cancels and disposes this source and makes this handle a fresh one; returns the new token.
    // The replacement happens first, so a callback of the cancellation that reads this handle
    // already finds the fresh source.
    CancellationToken CancelAndReplace();

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace Platform
