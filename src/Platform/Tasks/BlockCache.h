#pragma once

// Small blocks of memory kept per thread for the next request of the same size class: the frames
// of task coroutines and the nodes of cancellation callbacks, which short waits (a delay every
// frame, a countdown's tick) make and free all the time. A block freed on another thread than the
// one that took it joins that thread's cache (blocks of a class are interchangeable). Each class
// keeps a few blocks at most; larger requests go straight to the heap, and so does everything in
// builds with the address sanitizer, which must see every block freed.

#include <cstddef>

namespace Platform::Detail
{

void* AllocateBlock(std::size_t size);
// `size` is what was asked of AllocateBlock.
void FreeBlock(void* block, std::size_t size) noexcept;

} // namespace Platform::Detail
