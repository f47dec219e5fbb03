#include "Platform/Crypto/SecureRandom.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Detail/OpenSslErrors.h"

#include <algorithm>
#include <climits>
#include <openssl/rand.h>
#include <string>

namespace Platform::Crypto
{

void FillRandom(std::span<uint8_t> buffer)
{
    // RAND_bytes takes an int count, so large buffers go in slices.
    size_t done = 0;
    while (done < buffer.size())
    {
        const size_t slice = std::min<size_t>(buffer.size() - done, INT_MAX);
        if (RAND_bytes(buffer.data() + done, static_cast<int>(slice)) != 1)
            Detail::ThrowOpenSslFailure("The secure random generator failed.");
        done += slice;
    }
}

std::vector<uint8_t> RandomBytes(size_t count)
{
    std::vector<uint8_t> bytes(count);
    FillRandom(bytes);
    return bytes;
}

int32_t RandomInt32(int32_t fromInclusive, int32_t toExclusive)
{
    if (fromInclusive >= toExclusive)
        throw ArgumentOutOfRangeException("The range [" + std::to_string(fromInclusive) + ", " +
                                          std::to_string(toExclusive) + ") is empty.");
    const uint64_t span = uint64_t(int64_t(toExclusive) - int64_t(fromInclusive));
    // Draws at or above the largest multiple of `span` that fits in 32 bits are redrawn, so every
    // value of the range is equally likely.
    const uint64_t limit = (uint64_t(1) << 32) / span * span;
    uint32_t draw = 0;
    do
    {
        FillRandom({reinterpret_cast<uint8_t*>(&draw), sizeof draw});
    } while (draw >= limit);
    return static_cast<int32_t>(int64_t(fromInclusive) + int64_t(draw % span));
}

} // namespace Platform::Crypto
