/*
 * Shares the bands of a frame between the calling thread and workers that live as long as the
 * pool. Run publishes the job under the mutex and raises the generation; Serve wakes when that
 * number differs from the last it saw, and both sides then take band numbers from one counter in
 * Work. Run leaves once the busy count is back at zero, so no worker is still using the job's
 * context by then.
 */
#include "Platform/Engine/Rendering/Detail/BandPool.h"

#include "Platform/Core/Assert.h"

#include <utility>

namespace Platform::Engine::Detail
{

BandPool::BandPool(int threads, std::chrono::microseconds spin) : _spin(spin)
{
    PLATFORM_ASSERT(threads >= 1, "a band pool has at least the calling thread");
    _workers.reserve(static_cast<std::size_t>(threads - 1));
    // Worker numbers start at 1, as Run itself works as thread 0.
    for (int i = 1; i < threads; ++i)
        _workers.emplace_back([this, i] { Serve(i); });
}

BandPool::~BandPool()
{
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _start.notify_all();
    for (std::thread& worker : _workers)
        worker.join();
}

void BandPool::Run(int bands, Job job, void* context)
{
    {
        std::lock_guard lock(_mutex);
        _job = job;
        _context = context;
        _bands = bands;
        _next.store(0, std::memory_order_relaxed);
        _failure = nullptr;
        if (!_workers.empty() && bands > 1)
        {
            // The whole pool is counted, even with fewer bands than workers: with 4 workers and 2
            // bands, a worker that finds no band left still signs off in Serve.
            _busy = static_cast<int>(_workers.size());
            ++_generation;
        }
    }
    const bool shared = !_workers.empty() && bands > 1;
    if (shared)
        _start.notify_all();
    Work(0);
    if (shared)
        Spin([this] { return _busy.load(std::memory_order_relaxed) == 0; });
    std::unique_lock lock(_mutex);
    if (shared)
        _done.wait(lock, [this] { return _busy == 0; });
    if (_failure)
        std::rethrow_exception(std::exchange(_failure, nullptr));
}

template <typename Done> bool BandPool::Spin(Done&& done) const
{
    if (_spin.count() <= 0)
        return false;
    // What the spin saw is read again under the mutex, which orders the frame's work.
    const auto until = std::chrono::steady_clock::now() + _spin;
    do
    {
        // The clock is read after 64 polls, so a spin may run slightly past its time.
        for (int i = 0; i < 64; ++i)
        {
            if (done())
                return true;
#if defined(__x86_64__)
            __builtin_ia32_pause();
#endif
        }
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

void BandPool::Work(int thread)
{
    for (int band = _next.fetch_add(1, std::memory_order_relaxed); band < _bands;
         band = _next.fetch_add(1, std::memory_order_relaxed))
    {
        try
        {
            _job(_context, band, thread);
        }
        catch (...)
        {
            std::lock_guard lock(_mutex);
            if (!_failure)
                _failure = std::current_exception();
        }
    }
}

void BandPool::Serve(int thread)
{
    std::uint64_t seen = 0;
    for (;;)
    {
        Spin([&] { return _generation.load(std::memory_order_relaxed) != seen; });
        {
            std::unique_lock lock(_mutex);
            _start.wait(lock, [&] { return _stop || _generation != seen; });
            if (_stop)
                return;
            seen = _generation;
        }
        Work(thread);
        // The workers' writes reach the caller through this mutex, which Run locks before it reads
        // the count for good.
        std::lock_guard lock(_mutex);
        if (--_busy == 0)
            _done.notify_one();
    }
}

} // namespace Platform::Engine::Detail
