#include "Support/MarkerTokens.h"

#include <atomic>

namespace Support
{

namespace
{
std::atomic<int> g_counter{0};

// A part this long is the token's own, not a chance match in some other text.
constexpr size_t RecognisableLength = 16;

std::string Core(const std::string& marker)
{
    // The unique core is the part after the last dash: long enough to be recognisable when a
    // path prints a token cut short. A token of another shape (a JWT, whose base64 may hold a
    // dash a few characters from its end) is searched whole.
    auto dash = marker.rfind('-');
    if (dash == std::string::npos || marker.size() - dash - 1 < RecognisableLength)
        return marker;
    return marker.substr(dash + 1);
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
