#include "Platform/Tasks/BlockCache.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PLATFORM_BLOCK_CACHE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_BLOCK_CACHE 0
#endif
#endif
#ifndef PLATFORM_BLOCK_CACHE
#define PLATFORM_BLOCK_CACHE 1
#endif

namespace Platform::Detail
{

#if PLATFORM_BLOCK_CACHE

namespace
{

constexpr std::size_t Granule = 64;
constexpr std::size_t Classes = 16; // blocks up to 1 KiB
constexpr int KeptPerClass = 32;

struct Free
{
    Free* next;
};

// Reached through trivially destructible thread-locals and emptied by their guard, so that code
// running after the guard (at exit the main thread's thread-locals go before the objects of static
// duration, whose destructors still end tasks) frees straight to the heap.
thread_local Free* t_free[Classes] = {};
thread_local int t_kept[Classes] = {};
thread_local bool t_released = false;

struct CacheGuard
{
    ~CacheGuard()
    {
        for (std::size_t c = 0; c < Classes; ++c)
        {
            while (t_free[c] != nullptr)
            {
                Free* block = t_free[c];
                t_free[c] = block->next;
                ::operator delete(block);
            }
            t_kept[c] = 0;
        }
        t_released = true;
    }
};
thread_local CacheGuard t_guard;

// The class of a size (its blocks hold (class + 1) granules), or Classes for none.
std::size_t ClassOf(std::size_t size)
{
    return size == 0 ? 0 : size > Granule * Classes ? Classes : (size - 1) / Granule;
}

} // namespace

void* AllocateBlock(std::size_t size)
{
    const std::size_t c = ClassOf(size);
    if (c == Classes)
        return ::operator new(size);
    if (Free* block = t_free[c])
    {
        t_free[c] = block->next;
        --t_kept[c];
        return block;
    }
    return ::operator new((c + 1) * Granule);
}

void FreeBlock(void* block, std::size_t size) noexcept
{
    if (block == nullptr)
        return;
    const std::size_t c = ClassOf(size);
    if (c == Classes || t_released || t_kept[c] >= KeptPerClass)
    {
        ::operator delete(block);
        return;
    }
    // Touching the guard registers its destructor for this thread.
    static_cast<void>(&t_guard);
    auto* free = static_cast<Free*>(block);
    free->next = t_free[c];
    t_free[c] = free;
    ++t_kept[c];
}

#else

void* AllocateBlock(std::size_t size)
{
    return ::operator new(size);
}

void FreeBlock(void* block, std::size_t) noexcept
{
    ::operator delete(block);
}

#endif

} // namespace Platform::Detail
