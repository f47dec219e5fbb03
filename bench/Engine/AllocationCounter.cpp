/*
 * Routes the replaced global operator new and delete through malloc and free, counting requests on
 * the way, so a benchmark subtracts two readings to get its allocations.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
// Counted on every thread: the frame renderer's band threads allocate too, if anything does.
std::atomic<std::size_t> g_allocations{0};
thread_local std::size_t t_allocations = 0;

void Count() noexcept
{
    // Relaxed order is enough: the total must lose no increment, but it orders no other memory.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
}
} // namespace

std::size_t AllocationCount()
{
    return g_allocations.load(std::memory_order_relaxed);
}

std::size_t ThreadAllocationCount()
{
    return t_allocations;
}

void* operator new(std::size_t size)
{
    Count();
    // malloc(0) may return null, which would be thrown as a failure here.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    // Counted once, by the call it forwards to.
    return ::operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    Count();
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return ::operator new(size, tag);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
