#pragma once

// Standard Base64 (RFC 4648, with padding) for byte arrays inside JSON texts. Private to this
// room: the crypto layer offers the general encoder to everyone else.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Text::Detail
{

void AppendBase64(std::string& out, std::span<const uint8_t> bytes);
// Padding required, blanks skipped; none for malformed text.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

} // namespace Platform::Text::Detail
