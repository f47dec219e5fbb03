#pragma once

// Where the local game server listens by default, and so the client's built-in server address.
// The access token is stored under "AccessToken:" plus the server's address, port included, so
// the two must agree: another port would be another player.

#include <cstdint>
#include <string_view>

namespace Drapo::Shared
{

inline constexpr uint16_t LocalServerPort = 5000;
inline constexpr std::string_view LocalServerUrl = "http://127.0.0.1:5000";

namespace Detail
{
constexpr bool EndsWithPort(std::string_view url, uint16_t port)
{
    char digits[6] = {};
    int count = 0;
    for (uint16_t rest = port; count == 0 || rest != 0; rest = static_cast<uint16_t>(rest / 10))
        digits[count++] = static_cast<char>('0' + rest % 10);
    if (url.size() < static_cast<size_t>(count) + 1 || url[url.size() - count - 1] != ':')
        return false;
    for (int i = 0; i < count; ++i)
        if (url[url.size() - 1 - i] != digits[i])
            return false;
    return true;
}
} // namespace Detail

static_assert(Detail::EndsWithPort(LocalServerUrl, LocalServerPort), "the local address names the local port");

} // namespace Drapo::Shared
