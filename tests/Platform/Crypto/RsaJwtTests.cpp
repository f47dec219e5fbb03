/*
 * Checks RSA signing, key loading and JWT encoding against OpenSSL, used both as a library and as
 * a command-line tool. Two key pairs are generated once for the suite; the tests load them from
 * PEM, sign, and verify with the matching or the other public key. Helpers build the PEM forms
 * that must be refused or read in addition to the usual ones. Error paths are held to two more
 * rules: messages must not quote key or token text, and OpenSSL's error queue must end up empty.
 */
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Exceptions.h"
#include "Platform/Crypto/Jwt.h"
#include "Platform/Crypto/RsaPrivateKey.h"
#include "Platform/Crypto/RsaPublicKey.h"
#include "Support/Crypto/TestKeys.h"
#include "Support/MarkerTokens.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <openssl/encoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace Platform::Crypto;

namespace
{

// Only a view: the string must outlive the span. Passing a concatenation directly in a call works
// because the temporary lives until the full expression ends.
std::span<const uint8_t> BytesOf(std::string_view s)
{
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

std::string TextOf(const std::vector<uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// std::getline reports no empty part after a final dot, so "a.b." gives two parts. A token with an
// empty signature would therefore fail the three-part assertions.
std::vector<std::string> Split(const std::string& token)
{
    std::vector<std::string> parts;
    std::stringstream in(token);
    for (std::string part; std::getline(in, part, '.');)
        parts.push_back(part);
    return parts;
}

// PEM texts that the test support does not make: other key types, other forms.
template <typename Write> std::string Pem(Write&& write)
{
    BIO* bio = BIO_new(BIO_s_mem());
    EXPECT_EQ(write(bio), 1);
    char* data = nullptr;
    // `data` points into the BIO's own buffer, so the text has to be copied out before BIO_free.
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<size_t>(size));
    BIO_free(bio);
    return text;
}

struct EcPems
{
    std::string Pkcs8;
    std::string Traditional;
    std::string Public;
};

EcPems MakeEcKey()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    EcPems pems{
        Pem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr); }),
        Pem([&](BIO* b)
            { return PEM_write_bio_PrivateKey_traditional(b, key, nullptr, nullptr, 0, nullptr, nullptr); }),
        Pem([&](BIO* b) { return PEM_write_bio_PUBKEY(b, key); }),
    };
    EVP_PKEY_free(key);
    return pems;
}

// The caller owns the returned key and must free it. It is null when the PEM cannot be read.
EVP_PKEY* ReadOpenSslKey(const std::string& pem)
{
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return key;
}

std::string EncryptedPkcs8(const std::string& pem)
{
    EVP_PKEY* key = ReadOpenSslKey(pem);
    const std::string text = Pem(
        [&](BIO* b)
        {
            // With no key string and no callback, OpenSSL takes the last argument as a
            // NUL-terminated pass phrase. That parameter is a plain void*, hence the const_cast.
            return PEM_write_bio_PKCS8PrivateKey(b, key, EVP_aes_256_cbc(), nullptr, 0, nullptr,
                                                 const_cast<char*>("pass phrase"));
        });
    EVP_PKEY_free(key);
    return text;
}

// "BEGIN RSA PUBLIC KEY", the PKCS#1 form of a public key.
std::string Pkcs1PublicPem(const std::string& privatePem)
{
    EVP_PKEY* key = ReadOpenSslKey(privatePem);
    OSSL_ENCODER_CTX* ctx =
        OSSL_ENCODER_CTX_new_for_pkey(key, EVP_PKEY_PUBLIC_KEY, "PEM", "type-specific", nullptr);
    const std::string text = Pem([&](BIO* b) { return OSSL_ENCODER_to_bio(ctx, b); });
    // The encoder context was created for this key, so it is released first.
    OSSL_ENCODER_CTX_free(ctx);
    EVP_PKEY_free(key);
    return text;
}

// True when `message` quotes any line of the PEM's Base64 body.
bool QuotesPemBody(const std::string& message, const std::string& pem)
{
    // Compares the first 16 characters of each line, so a message that quotes only the start of a
    // line is still caught. Marker lines with dashes are skipped because they hold no key
    // material, and lines under 16 characters are not looked for.
    std::stringstream in(pem);
    for (std::string line; std::getline(in, line);)
        if (line.size() >= 16 && line.find("-----") == std::string::npos &&
            message.find(line.substr(0, 16)) != std::string::npos)
            return true;
    return false;
}

class RsaJwtTest : public testing::Test
{
protected:
    // Runs once before the first test of the suite, so the tests share both pairs and must not
    // modify them.
    static void SetUpTestSuite()
    {
        s_keys = Support::GenerateRsaTestKeyPair();
        s_otherKeys = Support::GenerateRsaTestKeyPair();
    }

    // Empty until SetUpTestSuite has run; the tests dereference it without a check.
    static inline std::optional<Support::RsaTestKeyPair> s_keys;
    static inline std::optional<Support::RsaTestKeyPair> s_otherKeys;
};

} // namespace

TEST_F(RsaJwtTest, TokenHasTheRs256HeaderThePayloadAndASignatureThatVerifies)
{
    const std::string payload = R"({"iss":"publisher@example.test","scope":"été","exp":1700003600})";
    const auto key = RsaPrivateKey::FromPem(s_keys->PrivateKeyPem);
    const std::string token = EncodeJwtRs256(payload, key);

    const auto parts = Split(token);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(token.find_first_of("=+/"), std::string::npos) << "Base64url without padding";
    EXPECT_EQ(TextOf(Base64UrlDecode(parts[0])), R"({"alg":"RS256","typ":"JWT"})");
    EXPECT_EQ(TextOf(Base64UrlDecode(parts[1])), payload);
    EXPECT_EQ(DecodeJwtPayloadUnverified(token), payload);

    const auto signature = Base64UrlDecode(parts[2]);
    // An RSA signature is as long as the modulus: 256 bytes for a 2048-bit key.
    EXPECT_EQ(signature.size(), 256u);
    const auto publicKey = RsaPublicKey::FromPem(s_keys->PublicKeyPem);
    EXPECT_TRUE(publicKey.VerifySha256(BytesOf(parts[0] + "." + parts[1]), signature));

    // The signature covers both parts as they stand in the token, and only this key makes it.
    const std::string forgedPayload = Base64UrlEncode(std::string_view(R"({"iss":"someone else"})"));
    // The signature is genuine but belongs to another payload, so this must be a plain false and
    // not an exception.
    EXPECT_FALSE(publicKey.VerifySha256(BytesOf(parts[0] + "." + forgedPayload), signature));
    EXPECT_FALSE(RsaPublicKey::FromPem(s_otherKeys->PublicKeyPem)
                     .VerifySha256(BytesOf(parts[0] + "." + parts[1]), signature));
}

TEST_F(RsaJwtTest, KeyIdIsAddedToTheHeaderAsAJsonString)
{
    const auto key = RsaPrivateKey::FromPem(s_keys->PrivateKeyPem);
    const auto parts = Split(EncodeJwtRs256("{}", key, "key \"7\"\\\n"));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(TextOf(Base64UrlDecode(parts[0])), R"({"alg":"RS256","typ":"JWT","kid":"key \"7\"\\\u000a"})");
}

TEST_F(RsaJwtTest, SignatureIsTheOneTheOpensslToolMakes)
{
    // PKCS#1 v1.5 signatures are deterministic, so the command-line tool must give the same bytes;
    // another padding (PSS) or another digest would not. Both PEM forms of the key sign alike.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("crypto-sign-" + std::to_string(::getpid()) + "-" + Support::MarkerToken("dir"));
    // The process id and the marker in the name keep parallel runs from sharing the directory.
    std::filesystem::create_directories(dir);
    const auto keyFile = dir / "key.pem";
    const auto dataFile = dir / "data";
    const auto sigFile = dir / "sig";
    const std::string data = "eyJhbGciOiJSUzI1NiJ9.eyJzdWIiOiJsb29rIn0";
    {
        // The stream is a temporary that closes at the end of the statement, so the key is on disk
        // before the tool reads it.
        std::ofstream(keyFile) << s_keys->PrivateKeyPem;
        ::chmod(keyFile.c_str(), 0600);
        std::ofstream(dataFile, std::ios::binary) << data;
    }
    // The quotes keep paths with spaces in one piece for the shell.
    const std::string command = "openssl dgst -sha256 -sign '" + keyFile.string() + "' -out '" +
                                sigFile.string() + "' '" + dataFile.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    std::vector<uint8_t> expected;
    {
        std::ifstream in(sigFile, std::ios::binary);
        // If the tool wrote no file, this leaves an empty vector, and the status check below
        // reports the cause.
        expected.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Cleanup comes before the assertion because a failing ASSERT returns from the test at once
    // and would leave the private key on disk.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(status, 0) << "the openssl tool is part of the build dependencies";

    EXPECT_EQ(RsaPrivateKey::FromPem(s_keys->PrivateKeyPem).SignSha256(BytesOf(data)), expected);
    EXPECT_EQ(RsaPrivateKey::FromPem(s_keys->Pkcs1PrivateKeyPem).SignSha256(BytesOf(data)), expected);
}

TEST_F(RsaJwtTest, PrivateKeyRefusesEverythingButAnUnencryptedRsaKey)
{
    ASSERT_NE(s_keys->Pkcs1PrivateKeyPem.find("BEGIN RSA PRIVATE KEY"), std::string::npos);
    const auto ec = MakeEcKey();
    const std::string pem = s_keys->PrivateKeyPem;
    // The expected fragments separate three outcomes: a readable key of the wrong type, an
    // encrypted key, and text with no usable private key. The damaged case replaces characters 100
    // to 107, which lie in the Base64 body, with a character outside that alphabet.
    const struct
    {
        const char* name;
        std::string pem;
        const char* expected; // part of the error text
    } cases[] = {
        {"EC key, PKCS#8", ec.Pkcs8, "type EC; an RSA key is required"},
        {"EC key, traditional", ec.Traditional, "type EC; an RSA key is required"},
        {"encrypted RSA key", EncryptedPkcs8(pem), "encrypted"},
        {"public key only", s_keys->PublicKeyPem, "does not hold a private key"},
        {"truncated", pem.substr(0, pem.size() / 2), "does not hold a private key"},
        {"damaged body", std::string(pem).replace(100, 8, "@@@@@@@@"), "does not hold a private key"},
        {"not PEM", "private_key", "does not hold a private key"},
        {"empty", "", "does not hold a private key"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        try
        {
            RsaPrivateKey::FromPem(c.pem);
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        }
        catch (const CryptographicException& e)
        {
            EXPECT_NE(e.Message().find(c.expected), std::string::npos) << e.Message();
            EXPECT_FALSE(QuotesPemBody(e.Message(), c.pem)) << e.Message();
        }
        // The queue belongs to the thread and outlasts the call; an entry left here would show up
        // in a later, unrelated OpenSSL check.
        EXPECT_EQ(ERR_peek_error(), 0u) << "OpenSSL's error queue is left empty";
    }
}

TEST_F(RsaJwtTest, PublicKeyReadsBothFormsAndRefusesOtherKeys)
{
    const std::string data = "header.payload";
    // One signature made with the private key serves as proof that the PKCS#1 text was read as the
    // matching public key.
    const auto signature = RsaPrivateKey::FromPem(s_keys->PrivateKeyPem).SignSha256(BytesOf(data));
    const std::string pkcs1 = Pkcs1PublicPem(s_keys->PrivateKeyPem);
    ASSERT_NE(pkcs1.find("BEGIN RSA PUBLIC KEY"), std::string::npos);
    EXPECT_TRUE(RsaPublicKey::FromPem(pkcs1).VerifySha256(BytesOf(data), signature));

    EXPECT_THROW(RsaPublicKey::FromPem(MakeEcKey().Public), CryptographicException);
    EXPECT_THROW(RsaPublicKey::FromPem("not a key"), CryptographicException);
    EXPECT_EQ(ERR_peek_error(), 0u);
}

TEST_F(RsaJwtTest, MalformedSignaturesAreFalseNotErrors)
{
    const auto publicKey = RsaPublicKey::FromPem(s_keys->PublicKeyPem);
    const std::vector<uint8_t> empty;
    const std::vector<uint8_t> shortSig(10, 0xAB);
    const std::vector<uint8_t> zeros(256, 0);
    const std::vector<uint8_t> tooLong(512, 0xFF);
    // The zeros have the right length for a 2048-bit key, so they are wrong by value only; the
    // other three are wrong by length already.
    for (const auto* sig : {&empty, &shortSig, &zeros, &tooLong})
        EXPECT_FALSE(publicKey.VerifySha256(BytesOf("data"), *sig));
    EXPECT_EQ(ERR_peek_error(), 0u);
}

TEST(JwtPayloadTest, MalformedTokensAreFormatErrorsThatDoNotQuoteTheToken)
{
    const std::string marker = Support::MarkerToken("jwt");
    const std::string goodPayload = Base64UrlEncode(std::string_view(R"({"Id":7})"));
    // The list varies the number of parts (none, one, two, four) and then the characters of the
    // payload part. In the four-part token the payload itself is valid, so the extra part is the
    // only reason to refuse it.
    const std::string tokens[] = {
        "",
        marker,
        "h." + marker,
        "h." + goodPayload + ".s." + marker,
        "h." + marker + "!.s",
        "h." + marker + "=.s",
    };
    for (const auto& token : tokens)
    {
        SCOPED_TRACE(token);
        try
        {
            // The result is dropped because only the exception matters. One of another type would
            // escape the handler and fail the test.
            DecodeJwtPayloadUnverified(token);
            ADD_FAILURE() << "accepted";
        }
        catch (const Platform::FormatException& e)
        {
            EXPECT_FALSE(Support::ContainsMarker(e.Message(), marker)) << e.Message();
        }
    }
    // Nothing is checked but the shape: an unsigned token reads the same.
    EXPECT_EQ(DecodeJwtPayloadUnverified("e30." + goodPayload + "."), R"({"Id":7})");
}
