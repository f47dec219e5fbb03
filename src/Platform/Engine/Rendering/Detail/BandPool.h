#pragma once

// The frame renderer's threads: `Run` hands out the bands of a frame to the calling thread and to
// the pool's workers, each band to exactly one of them, and returns once every band is drawn.
// The workers sleep between frames; a pool made with a spin first polls for that long before
// sleeping, the workers for the next frame and the caller for the last band (a thread woken from
// its sleep costs the wake-up). A pool of one thread has no worker: the caller draws every
// band itself, in order.
//
// A band's work reads only the frame's frozen picture and writes only its own rows (see
// FrameRenderer), so the workers never touch the engine's objects. A band that throws does not
// stop the others; `Run` rethrows the first failure to its caller once all have run. Owned by the
// frame renderer; `Run` is called by one thread at a time (the main thread), and the destructor
// joins the workers.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::Engine::Detail
{

class BandPool
{
public:
    // A band's work: band is in [0, bands), thread in [0, Threads()) names the thread running it
    // (0 is the caller), for its scratch buffers.
    using Job = void (*)(void* context, int band, int thread);

    // `threads` from 1 up; threads − 1 workers start at once.
    explicit BandPool(int threads, std::chrono::microseconds spin = std::chrono::microseconds{0});
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    int Threads() const { return static_cast<int>(_workers.size()) + 1; }

    void Run(int bands, Job job, void* context);

private:
    void Work(int thread);
    void Serve(int thread);
    // Polls `done` for the pool's spin; whether it came true.
    template <typename Done> bool Spin(Done&& done) const;

    std::vector<std::thread> _workers;
    std::mutex _mutex;
    std::condition_variable _start;
    std::condition_variable _done;
    std::chrono::microseconds _spin;
    // Written under the mutex; read without it only while spinning.
    std::atomic<std::uint64_t> _generation{0};
    std::atomic<int> _busy{0};
    bool _stop = false;
    // The running frame's work, set under the mutex before the workers wake.
    Job _job = nullptr;
    void* _context = nullptr;
    int _bands = 0;
    std::atomic<int> _next{0};
    std::exception_ptr _failure;
};

} // namespace Platform::Engine::Detail
