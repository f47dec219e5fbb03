// Automatic reconnection after a loss, as the connection's retry policy times it.

#include "Platform/Net/Detail/HubConnectionCore.h"
#include "Platform/Tasks/Waits.h"

namespace Platform::Net
{

// Holds the core only weakly while it waits, so a pending delay does not keep a dropped connection
// alive; each pass takes a strong reference for one attempt and releases it before the next delay.
Task<> HubConnection::Core::Reconnect(std::weak_ptr<Core> weakCore, std::exception_ptr reason, TimeSpan delay,
                                      CancellationToken stop)
{
    TimeSpan lostAt = Now();
    int64_t attempts = 0;
    while (true)
    {
        if (delay > TimeSpan::Zero())
        {
            bool stopped = false;
            try
            {
                co_await Delay(delay, DelayType::Realtime, stop);
            }
            catch (...)
            {
                // Whatever ends the delay early ends the reconnection too, without a state change
                // or a handler call.
                stopped = true;
            }
            if (stopped)
                co_return;
        }
        auto core = weakCore.lock();
        if (!core || stop.IsCancellationRequested() || core->state != HubConnectionState::Reconnecting)
            co_return;
        core->Log("Reconnecting to " + core->redactedUrl + " (attempt " + std::to_string(attempts + 1) + ")");
        std::exception_ptr failure;
        try
        {
            co_await Open(core, stop);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        // State may have changed while Open was suspended, so it is checked again before either
        // outcome is acted on.
        if (stop.IsCancellationRequested() || core->state != HubConnectionState::Reconnecting)
            co_return;
        if (!failure)
        {
            // Set before the handlers run, so that they already see the new state.
            core->state = HubConnectionState::Connected;
            core->Log("Reconnected to " + core->redactedUrl);
            core->RaiseHandlers(core->reconnected, "reconnected handler", {});
            co_return;
        }
        ++attempts;
        reason = failure;
        // The first failure passes a count of 1. `lostAt` is never reset, so the elapsed time
        // spans all delays and attempts of this loss.
        auto next = core->options.RetryPolicy->NextRetryDelay(RetryContext{attempts, Now() - lostAt, reason});
        if (!next)
        {
            core->state = HubConnectionState::Disconnected;
            core->LogWarning("Reconnecting to " + core->redactedUrl + " gave up after " +
                             std::to_string(attempts) + " attempt(s): " + DescribeException(reason));
            core->RaiseHandlers(core->closed, "closed handler", {}, reason);
            co_return;
        }
        delay = *next;
    }
}

} // namespace Platform::Net
