#pragma once

// Cryptographically secure random values from OpenSSL's generator (seeded by the operating
// system). Safe to call from any thread. A generator failure throws CryptographicException; no
// function ever falls back to a weaker source.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Platform::Crypto
{

void FillRandom(std::span<uint8_t> buffer);
std::vector<uint8_t> RandomBytes(size_t count);

// A uniformly distributed integer in [fromInclusive, toExclusive), without modulo bias. Throws
// ArgumentOutOfRangeException when the range is empty.
int32_t RandomInt32(int32_t fromInclusive, int32_t toExclusive);

} // namespace Platform::Crypto
