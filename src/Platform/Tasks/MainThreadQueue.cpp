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
    // The batch runs in the vector the last drain ran in, and the posting threads go on in the
    // one it leaves: the two change places at every drain and keep their capacity, so that a post
    // after a drain does not allocate. A drain run by posted work (nested) finds the spare taken
    // and runs in a fresh vector.
    std::vector<std::function<void()>> batch = std::move(_spare);
    _spare.clear();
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
    const std::size_t ran = batch.size();
    batch.clear();
    if (batch.capacity() > _spare.capacity())
        _spare = std::move(batch);
    return ran;
}

bool MainThreadQueue::Empty() const
{
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

} // namespace Platform::Detail
