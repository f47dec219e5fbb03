/*
 * Ends chains through two cancellation sources: the held one is linked to the lifetime one, so
 * cancelling the lifetime ends both, while replacing the held one leaves the other chains running.
 * Run works only from its arguments and sorts a chain's outcome into done, ended or failed.
 */
#include "Presenters/Routing/TransitionRunner.h"

#include "Platform/Core/Exceptions.h"

#include <utility>

namespace Drapo::ApplicationLayer::Routing
{

TransitionRunner::TransitionRunner()
    : _held(Platform::CancellationTokenSource::CreateLinkedTokenSource(_lifetime.Token()))
{
}

Platform::CancellationToken TransitionRunner::Token(Span span) const
{
    return span == Span::Held ? _held.Token() : _lifetime.Token();
}

void TransitionRunner::Dispose()
{
    // NOTE: the fresh source comes first: a chain ended here may start another, which must not
    // take the ended token.
    auto ended =
        std::exchange(_held, Platform::CancellationTokenSource::CreateLinkedTokenSource(_lifetime.Token()));
    ended.Cancel();
    ended.Dispose();
}

void TransitionRunner::End()
{
    // The cancel goes through a local handle, as chains resume inside it.
    auto lifetime = _lifetime;
    lifetime.Cancel();
}

Platform::Task<> TransitionRunner::Run(Platform::CancellationToken token, Chain chain, GiveBack giveBack,
                                       bool rethrow)
{
    std::exception_ptr failure;
    try
    {
        token.ThrowIfCancellationRequested();
        Platform::Task<> run = chain(token);
        co_await run;
    }
    catch (...)
    {
        // Kept for after the handler, since C++ allows no co_await inside a catch block.
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // A step that cancels itself while the token is live gives false here, so giveBack still runs.
    const bool ended = Platform::IsCancellation(failure) && token.IsCancellationRequested();
    if (!ended && giveBack)
    {
        Platform::Task<> givenBack = giveBack(failure);
        co_await givenBack;
    }
    if (rethrow || ended)
        std::rethrow_exception(failure);
}

} // namespace Drapo::ApplicationLayer::Routing
