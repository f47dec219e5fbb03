#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Platform::Net
{

// A timer on a network thread; cancelling it (from any thread) means its work never runs.
class NetworkTimer
{
public:
    virtual ~NetworkTimer() = default;
    virtual void Cancel() = 0;
};

// A thread that runs an I/O loop. The client has one, shared by every HTTP request, WebSocket
// and hub connection of the process (`Shared()`); a server in the same process runs its own, so
// that a busy or stopped server never holds up the client.
//
// Work posted here runs on that thread in the order posted. Nothing that runs here touches game
// objects: results go back to the main thread through its queue.
class NetworkThread
{
public:
    // The client's network thread, started on first use and stopped at process exit.
    static std::shared_ptr<NetworkThread> Shared();

    explicit NetworkThread(std::string name);
    // Stops the loop and joins the thread; work still queued is dropped unrun. Never called on
    // the thread itself.
    ~NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    void Post(std::function<void()> work);
    bool IsCurrent() const;
    // Runs `work` on this thread after `delay` unless cancelled first.
    std::shared_ptr<NetworkTimer> StartTimer(std::chrono::milliseconds delay, std::function<void()> work);

    // The loop itself, for the transports of this room (see Transport/AsioAccess.h).
    class Impl;
    Impl& GetImpl() { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace Platform::Net
