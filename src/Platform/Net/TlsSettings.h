#pragma once

#include <string>
#include <vector>

namespace Platform::Net
{

// How a client checks servers: always the peer's certificate chain against the system's trust
// store, the server name sent by SNI and the host name checked against the certificate.
struct TlsSettings
{
    // PEM certificates trusted in addition to the system's store (a local server's own
    // authority). Empty in the shipped client.
    std::vector<std::string> AdditionalTrustedCertificatesPem;
};

// A server's certificate chain and private key, in PEM.
struct TlsServerCredentials
{
    std::string CertificateChainPem;
    std::string PrivateKeyPem;
};

} // namespace Platform::Net
