#include "Platform/Tasks/MainThreadQueue.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Tasks/UnobservedExceptions.h"

namespace Platform::Detail
{

MainThreadQueue& MainThreadQueue::Instance()
{
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work)
{
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_pending);
    }
    for (auto& work : batch)
    {
        try
        {
            work();
        }
        catch (...)
        {
            ReportUnobservedException(std::current_exception());
        }
        // Release what the work captured now, in posting order, not at the end of the batch.
        work = nullptr;
    }
    return batch.size();
}

bool MainThreadQueue::Empty() const
{
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

} // namespace Platform::Detail
