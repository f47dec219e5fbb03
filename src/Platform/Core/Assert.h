#pragma once

// Assertions for broken invariants and misuse. A failed assertion prints its message with the
// place and aborts, in every build: continuing past a broken invariant would corrupt state.
// Expected failures are exceptions, never assertions.

#include <source_location>
#include <string_view>

namespace Platform
{

[[noreturn]] void AssertionFailed(std::string_view condition, std::string_view message,
                                  std::source_location where = std::source_location::current());

} // namespace Platform

#define PLATFORM_ASSERT(condition, message)                                                                    \
    do                                                                                                         \
    {                                                                                                          \
        if (!(condition)) [[unlikely]]                                                                         \
            ::Platform::AssertionFailed(#condition, (message));                                                \
    } while (false)

// Debug-only variant for checks on hot paths (thread affinity, per-frame invariants).
#ifdef NDEBUG
#define PLATFORM_DEBUG_ASSERT(condition, message)                                                              \
    do                                                                                                         \
    {                                                                                                          \
    } while (false)
#else
#define PLATFORM_DEBUG_ASSERT(condition, message) PLATFORM_ASSERT(condition, message)
#endif
