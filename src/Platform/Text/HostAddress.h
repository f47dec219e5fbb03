#pragma once

// The one rule for what counts as this machine: the URL policy judges a parsed host by it before
// any name is resolved, and the network layer judges every resolved endpoint of a plain
// connection by it again, so both ends agree on every spelling.
//
// Loopback is exactly:
//   - the name "localhost" (letters in any case, nothing before or after it);
//   - an IPv4 literal in 127.0.0.0/8 written as four decimal parts of 0 to 255 without leading
//     zeros ("127.0.0.1"; not "127.1", "0x7f.0.0.1", "0177.0.0.1" or "2130706433", which some
//     resolvers read as loopback and others as another address);
//   - the IPv6 address ::1 in any spelling ("::1", "0:0:0:0:0:0:0:1"), with or without brackets;
//   - the IPv4-mapped IPv6 address of a loopback IPv4 address ("::ffff:127.0.0.1").
// Nothing else is: "localhost.example", "127.0.0.1.example", "::2", "::127.0.0.1".

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace Platform::Text
{

using Ipv4Address = std::array<std::uint8_t, 4>;
using Ipv6Address = std::array<std::uint8_t, 16>;
using IpAddress = std::variant<Ipv4Address, Ipv6Address>;

// The address an IP literal names: IPv4 in the strict dotted-quad form above, IPv6 in any of its
// spellings (brackets allowed); none for anything else, a host name included.
std::optional<IpAddress> ParseIpLiteral(std::string_view text);

// The rule above for a host as a URL names it.
bool IsLoopbackHost(std::string_view host);
// The rule above for an address: 4 bytes (IPv4) or 16 (IPv6); false for any other length.
bool IsLoopbackAddress(std::span<const std::uint8_t> address);

} // namespace Platform::Text
