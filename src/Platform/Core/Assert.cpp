/*
 * Prints a failed assertion to stderr and ends the process.
 */
#include "Platform/Core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Platform
{

void AssertionFailed(std::string_view condition, std::string_view message, std::source_location where)
{
    // The `%.*s` lengths are needed because a string_view need not end in a null character.
    std::fprintf(stderr, "Assertion failed: %.*s (%.*s) at %s:%u in %s\n", static_cast<int>(message.size()),
                 message.data(), static_cast<int>(condition.size()), condition.data(), where.file_name(),
                 static_cast<unsigned>(where.line()), where.function_name());
    std::fflush(stderr);
    std::abort();
}

} // namespace Platform
