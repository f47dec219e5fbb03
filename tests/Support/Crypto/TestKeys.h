#pragma once

// Keys and certificates made fresh at run time by OpenSSL, so that nothing that looks like a
// secret is ever committed. Each call makes a new key; a test suite that needs one key for many
// cases makes it once in its fixture.

#include <string>

namespace Support
{

// One RSA key in the PEM forms the code under test reads.
struct RsaTestKeyPair
{
    std::string PrivateKeyPem;      // PKCS#8, "BEGIN PRIVATE KEY"
    std::string Pkcs1PrivateKeyPem; // the same key as PKCS#1, "BEGIN RSA PRIVATE KEY"
    std::string PublicKeyPem;       // SubjectPublicKeyInfo, "BEGIN PUBLIC KEY"
};

RsaTestKeyPair GenerateRsaTestKeyPair(int bits = 2048);

// A self-signed certificate for `hostName` (a DNS name, or an IPv4 or IPv6 address, put in the
// subject alternative name accordingly), valid from a minute ago for a day, with its RSA key.
// A TLS server under test presents it; a client under test trusts it as its only root.
struct SelfSignedCertificate
{
    std::string CertificatePem;
    std::string PrivateKeyPem; // PKCS#8
};

SelfSignedCertificate MakeSelfSignedCertificate(const std::string& hostName);

} // namespace Support
