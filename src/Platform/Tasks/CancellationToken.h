#pragma once

#include <functional>
#include <memory>

#include "Platform/Tasks/CancellationTokenRegistration.h"

namespace Platform
{

namespace Detail
{
class CancellationState;
}

// A view of a cancellation source: code that may be cancelled checks it or registers a callback.
// A default token (`None()`) can never be cancelled. Cheap to copy; any thread may read it.
class CancellationToken
{
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept;
    bool CanBeCanceled() const noexcept { return _state != nullptr; }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs `callback` when the token is cancelled, inline on the thread that cancels (at once,
    // inside this call, when it already is). Callbacks of one cancellation run in registration
    // order. A token that can never be cancelled, or whose source was disposed, returns an empty
    // registration.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    // As Register, but the callback always runs on the main thread: inline when the main thread
    // cancels, at the next drain of the main-thread queue when another thread does. Main-thread
    // waiters (delays, frame waits, locks) register this way. Call it on the main thread.
    CancellationTokenRegistration RegisterOnMainThread(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const noexcept { return _state == other._state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    CancellationTokenRegistration RegisterCore(std::function<void()> callback, bool mainThread) const;

    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace Platform
