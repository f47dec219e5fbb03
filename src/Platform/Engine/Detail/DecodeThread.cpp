#include "Platform/Engine/Detail/DecodeThread.h"

#include "Platform/Tasks/UnobservedExceptions.h"

#include <SDL_thread.h>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Platform::Engine::Detail
{

namespace
{

class Worker
{
public:
    Worker()
        : _thread(
              [this]
              {
                  Run();
                  // The decoders' error texts live in SDL's storage for this thread, which SDL
                  // frees by itself only for threads it made.
                  SDL_TLSCleanup();
              })
    {
    }

    ~Worker()
    {
        std::deque<std::function<void()>> dropped;
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            dropped.swap(_queue);
        }
        _wake.notify_one();
        _thread.join();
        // Dropped here, on the exiting thread, after the worker is gone.
        dropped.clear();
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Post(std::function<void()> work)
    {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(work));
        }
        _wake.notify_one();
    }

private:
    void Run()
    {
        for (;;)
        {
            std::function<void()> work;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
                if (_stopping)
                    return;
                work = std::move(_queue.front());
                _queue.pop_front();
            }
            try
            {
                work();
            }
            catch (...)
            {
                ReportUnobservedException(std::current_exception());
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    bool _stopping = false;
    // Last: the thread starts once the members it uses exist.
    std::thread _thread;
};

} // namespace

void DecodeThread::Post(std::function<void()> work)
{
    static Worker worker;
    worker.Post(std::move(work));
}

} // namespace Platform::Engine::Detail
