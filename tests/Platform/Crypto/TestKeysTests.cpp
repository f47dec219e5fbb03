// The self-signed certificate that TLS tests will rely on: checked here once, with OpenSSL's
// own verifier, so that a fault in it shows up as itself and not as a failed handshake.

#include "Support/Crypto/TestKeys.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

namespace
{

// X509_V_OK when `hostOrIp` is trusted by a store holding only the certificate.
int VerifyAgainstItself(const std::string& certificatePem, const std::string& hostOrIp, bool isIp)
{
    BIO* bio = BIO_new_mem_buf(certificatePem.data(), static_cast<int>(certificatePem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    EXPECT_NE(cert, nullptr);
    X509_STORE* store = X509_STORE_new();
    X509_STORE_add_cert(store, cert);
    X509_STORE_CTX* ctx = X509_STORE_CTX_new();
    X509_STORE_CTX_init(ctx, store, cert, nullptr);
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx);
    if (isIp)
        X509_VERIFY_PARAM_set1_ip_asc(param, hostOrIp.c_str());
    else
        X509_VERIFY_PARAM_set1_host(param, hostOrIp.c_str(), 0);
    const int result = X509_verify_cert(ctx) == 1 ? X509_V_OK : X509_STORE_CTX_get_error(ctx);
    X509_STORE_CTX_free(ctx);
    X509_STORE_free(store);
    X509_free(cert);
    return result;
}

} // namespace

TEST(TestKeysTest, SelfSignedCertificateIsValidNowForItsHostOnly)
{
    const auto byName = Support::MakeSelfSignedCertificate("localhost");
    EXPECT_NE(byName.PrivateKeyPem.find("BEGIN PRIVATE KEY"), std::string::npos);
    EXPECT_EQ(VerifyAgainstItself(byName.CertificatePem, "localhost", false), X509_V_OK);
    EXPECT_EQ(VerifyAgainstItself(byName.CertificatePem, "example.test", false),
              X509_V_ERR_HOSTNAME_MISMATCH);

    const auto byAddress = Support::MakeSelfSignedCertificate("127.0.0.1");
    EXPECT_EQ(VerifyAgainstItself(byAddress.CertificatePem, "127.0.0.1", true), X509_V_OK);
    EXPECT_EQ(VerifyAgainstItself(byAddress.CertificatePem, "127.0.0.2", true),
              X509_V_ERR_IP_ADDRESS_MISMATCH);
}
