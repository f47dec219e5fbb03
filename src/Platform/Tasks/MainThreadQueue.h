#pragma once

// The main thread's queue of posted work. It is process-wide rather than owned by the frame
// driver so that another thread can always post (the network thread never needs to know whether
// a driver exists); the current frame driver drains it at the start of every frame. Work posted
// while a drain runs waits for the next drain. An exception escaping posted work is reported as
// unobserved and the drain goes on.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Platform::Detail
{

class MainThreadQueue
{
public:
    static MainThreadQueue& Instance();

    // Any thread.
    void Post(std::function<void()> work);
    // Main thread: runs the work posted before the call and returns how much ran.
    std::size_t Drain();
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    // Main thread only: the emptied vector of the last drain, kept for the next.
    std::vector<std::function<void()>> _spare;
};

} // namespace Platform::Detail
