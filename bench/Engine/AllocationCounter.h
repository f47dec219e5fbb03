#pragma once

#include <cstddef>

// Allocations made through the global operator new since the benchmark binary started: by every
// thread (a band thread's or a local server's included), and by the calling thread alone. The
// replaced operators live in their own file, so that the compiler never inlines them into the
// code it measures.
std::size_t AllocationCount();
std::size_t ThreadAllocationCount();
