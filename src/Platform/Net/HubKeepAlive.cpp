// The keep-alive loop of a connected socket: pings when the client has been silent, and the
// server time-out when the server has.

#include "Platform/Net/Detail/HubConnectionCore.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Tasks/Waits.h"

namespace Platform::Net
{

// Takes weak references, because this loop sleeps most of the time and must not keep the
// connection or its socket's generation alive.
Task<> HubConnection::Core::KeepAlive(std::weak_ptr<Core> weakCore, std::weak_ptr<Generation> weakGeneration,
                                      CancellationToken stop)
{
    while (true)
    {
        // The inner block lets go of both strong references before the wait below.
        TimeSpan wait;
        {
            auto core = weakCore.lock();
            auto generation = weakGeneration.lock();
            if (!core || !generation || generation->ended)
                co_return;
            TimeSpan now = Now();
            TimeSpan lostAt = generation->lastReceived + core->options.ServerTimeout;
            if (now >= lostAt)
            {
                core->Lost(generation, core->ServerTimeoutReason(), true);
                co_return;
            }
            TimeSpan pingAt = generation->lastSent + core->options.KeepAliveInterval;
            if (now >= pingAt)
            {
                core->Send(*generation, HubMessage::Ping());
                pingAt = now + core->options.KeepAliveInterval;
            }
            // Sleeps until the nearer deadline: with 30 s and 15 s, last received 20 s ago and a
            // ping just sent, the wait is min(10, 15) = 10 s.
            wait = std::min(lostAt, pingAt) - now;
        }
        bool stopped = false;
        try
        {
            co_await Delay(wait, DelayType::Realtime, stop);
        }
        catch (...)
        {
            // Whatever ends the delay early, cancellation included, ends the loop.
            stopped = true;
        }
        if (stopped)
            co_return;
    }
}

} // namespace Platform::Net
