// Gzip streams as the server and the disk hand them over, decompressed with a 1 MB bound. A
// stream decompresses within the bound or is refused with InvalidDataException; what it gives
// compresses and decompresses to the same bytes.

#include "Platform/Crypto/Exceptions.h"
#include "Platform/Crypto/Gzip.h"
#include "Support/FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t MaxOutputBytes = 1024 * 1024;
    std::vector<uint8_t> output;
    try
    {
        output = Platform::Crypto::GzipDecompress(Fuzz::AsBytes(data, size), MaxOutputBytes);
    }
    catch (const Platform::Crypto::InvalidDataException&)
    {
        return 0;
    }
    Fuzz::Require(output.size() <= MaxOutputBytes, "a stream decompressed past its bound");
    std::vector<uint8_t> again;
    try
    {
        again = Platform::Crypto::GzipDecompress(Platform::Crypto::GzipCompress(output), MaxOutputBytes);
    }
    catch (const Platform::Crypto::InvalidDataException&)
    {
        Fuzz::Fail("our own gzip of decompressed bytes does not decompress");
    }
    Fuzz::Require(again == output, "decompressed bytes compressed and decompressed again differ");
    return 0;
}
