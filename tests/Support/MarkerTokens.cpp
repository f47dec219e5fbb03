#include "Support/MarkerTokens.h"

#include <atomic>

namespace Support
{

namespace
{
std::atomic<int> g_counter{0};

std::string Core(const std::string& marker)
{
    // The unique core is the part after the last dash: long enough to be recognisable when a
    // path prints a token cut short.
    auto dash = marker.rfind('-');
    return dash == std::string::npos ? marker : marker.substr(dash + 1);
}
} // namespace

std::string MarkerToken(const std::string& kind)
{
    int n = g_counter.fetch_add(1);
    return "mk" + kind + "-Zq7VxK3pL9wR2mN8" + std::to_string(1000 + n) + "tT5yU1";
}

bool ContainsMarker(const std::string& haystack, const std::string& marker)
{
    return haystack.find(marker) != std::string::npos || haystack.find(Core(marker)) != std::string::npos;
}

} // namespace Support
