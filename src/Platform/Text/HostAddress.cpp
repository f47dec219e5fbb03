/*
 * Decides whether a host or an address means the local machine. ParseIpLiteral turns text into 4
 * or 16 bytes, and IsLoopbackHost hands these to IsLoopbackAddress, which also takes raw bytes
 * directly, so both routes share one test. No name is resolved here: a host that is neither
 * "localhost" nor an IP literal is not loopback.
 */
#include "Platform/Text/HostAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <string>

#include "Platform/Text/Detail/Ascii.h"

namespace Platform::Text
{

namespace
{

// Four decimal parts of 0 to 255, each without leading zeros.
std::optional<Ipv4Address> ParseDottedQuad(std::string_view text)
{
    Ipv4Address address{};
    for (std::size_t part = 0; part < 4; ++part)
    {
        // The last part takes all the remaining text, so anything extra fails the length or digit
        // check: "1.2.3.4.5" leaves "4.5" here.
        const std::size_t end = part < 3 ? text.find('.') : text.size();
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view digits = text.substr(0, end);
        if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0'))
            return std::nullopt;
        int value = 0;
        for (char c : digits)
        {
            if (!Detail::IsDigitAscii(c))
                return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value > 255)
            return std::nullopt;
        address[part] = static_cast<std::uint8_t>(value);
        text.remove_prefix(part < 3 ? end + 1 : end);
    }
    return address;
}

std::optional<Ipv6Address> ParseIpv6(std::string_view text)
{
    // The longest spelling is 45 characters; anything longer is not an address.
    if (text.empty() || text.size() > 45 || text.find(':') == std::string_view::npos)
        return std::nullopt;
    // inet_pton needs a terminated string, which a view does not promise.
    const std::string copy(text);
    Ipv6Address address{};
    if (inet_pton(AF_INET6, copy.c_str(), address.data()) != 1)
        return std::nullopt;
    return address;
}

} // namespace

std::optional<IpAddress> ParseIpLiteral(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
    {
        if (auto v6 = ParseIpv6(text.substr(1, text.size() - 2)))
            return IpAddress(*v6);
        return std::nullopt;
    }
    if (auto v4 = ParseDottedQuad(text))
        return IpAddress(*v4);
    if (auto v6 = ParseIpv6(text))
        return IpAddress(*v6);
    return std::nullopt;
}

bool IsLoopbackAddress(std::span<const std::uint8_t> address)
{
    if (address.size() == 4)
        return address[0] == 127;
    if (address.size() != 16)
        return false;
    const auto zeroes = [&](std::size_t count) {
        return std::all_of(address.begin(), address.begin() + static_cast<std::ptrdiff_t>(count),
                           [](std::uint8_t b) { return b == 0; });
    };
    // ::1
    if (zeroes(15) && address[15] == 1)
        return true;
    // ::ffff:127.x.y.z
    return zeroes(10) && address[10] == 0xFF && address[11] == 0xFF && address[12] == 127;
}

bool IsLoopbackHost(std::string_view host)
{
    if (Detail::EqualsIgnoreCaseAscii(host, "localhost"))
        return true;
    auto address = ParseIpLiteral(host);
    if (!address)
        return false;
    // Either array converts to a span, whose length of 4 or 16 tells IsLoopbackAddress which
    // family it has.
    return std::visit([](const auto& bytes) { return IsLoopbackAddress(bytes); }, *address);
}

} // namespace Platform::Text
