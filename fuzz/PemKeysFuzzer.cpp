// RSA keys in PEM text (the cloud credentials of the build settings carry one). A text reads as
// a key or is refused with CryptographicException. Input: one byte choosing the private or the
// public reader, then the text.

#include "Platform/Crypto/Exceptions.h"
#include "Platform/Crypto/RsaPrivateKey.h"
#include "Platform/Crypto/RsaPublicKey.h"
#include "Support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view pem = Fuzz::AsText(data + 1, size - 1);
    try
    {
        if (data[0] & 1)
            (void)Platform::Crypto::RsaPublicKey::FromPem(pem);
        else
            (void)Platform::Crypto::RsaPrivateKey::FromPem(pem);
    }
    catch (const Platform::Crypto::CryptographicException&)
    {
    }
    return 0;
}
