#pragma once

// The run of the router's transition chains, and their end with the router. A chain is a coroutine
// that awaits each of its steps with the token it was started with (`Step` below), so that ending the
// runner ends the chain at the step it awaits, inside the ending call, while that step runs on
// unobserved: nothing of the chain runs afterwards, and nothing it holds is touched.
//
// Two spans. The chains the router holds (`Span::Held`) end at every `Dispose` (the reboot's); the
// chains started after it get a fresh token. The chains that run on through a `Dispose`
// (`Span::ThroughDispose`) end at `End`, the router's own end with its container, which ends the
// held ones too, for good: a chain started after it starts ended.
//
// A chain that fails hands its failure to the give-back it was run with (which gives the screen
// back and logs); a chain that the runner ended has not failed: nothing is given back or logged.
// Main thread only.

#include "Platform/Rx/Observable.h"
#include "Platform/Rx/TaskObservable.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/WithCancellation.h"

#include <exception>
#include <functional>

namespace Drapo::ApplicationLayer::Routing
{

class TransitionRunner final
{
public:
    enum class Span
    {
        Held,
        ThroughDispose,
    };
    using Chain = std::function<Platform::Task<>(Platform::CancellationToken)>;
    using GiveBack = std::function<Platform::Task<>(std::exception_ptr)>;

    TransitionRunner();
    TransitionRunner(const TransitionRunner&) = delete;
    TransitionRunner& operator=(const TransitionRunner&) = delete;

    // The token of a chain of `span` started now.
    Platform::CancellationToken Token(Span span) const;
    // Ends the held chains.
    void Dispose();
    // Ends every chain, and those started later at once.
    void End();
    bool Ended() const { return _lifetime.IsCancellationRequested(); }

    // Runs `chain` with `token`. A failure goes to `giveBack` (when given) and, with `rethrow`, on
    // to the result; a chain ended by `token` gives nothing back and ends the result as cancelled.
    // A cancellation from elsewhere (a step's own) is a failure like any other, which the
    // give-back may log as the cancellation it is. Holds nothing of the runner: whoever owns the
    // token owns the run.
    static Platform::Task<> Run(Platform::CancellationToken token, Chain chain, GiveBack giveBack,
                                bool rethrow = false);

private:
    Platform::CancellationTokenSource _lifetime;
    Platform::CancellationTokenSource _held;
};

// A step of a chain, awaited with the chain's token: its outcome, or cancelled from the moment the
// token is (a command's stream is then unsubscribed; a task runs on, unobserved).
template <typename T> Platform::Task<T> Step(Platform::Task<T> step, Platform::CancellationToken token)
{
    return Platform::WithCancellation(std::move(step), std::move(token));
}
template <typename T>
Platform::Task<T> Step(const Platform::Rx::Observable<T>& step, Platform::CancellationToken token)
{
    return Platform::Rx::ToTask(step, std::move(token));
}

} // namespace Drapo::ApplicationLayer::Routing
