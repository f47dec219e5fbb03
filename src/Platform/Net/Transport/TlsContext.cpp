/*
 * Builds the OpenSSL contexts for client and server connections from PEM text held in memory. Both
 * Create functions switch off the protocols before TLS 1.2 and turn unreadable PEM into a
 * NetworkException. ForSettings puts a process-wide cache in front of the client one.
 */
#include "Platform/Net/Transport/TlsContext.h"

#include <openssl/ssl.h>

#include <map>
#include <mutex>

#include "Platform/Net/NetworkException.h"
#include "Platform/Net/Transport/AsioAccess.h"

namespace Platform::Net
{

namespace ssl = boost::asio::ssl;

TlsClientContext::TlsClientContext() : _impl(std::make_unique<Impl>(ssl::context::tls_client)) {}
TlsClientContext::~TlsClientContext() = default;

std::shared_ptr<TlsClientContext> TlsClientContext::Create(const TlsSettings& settings)
{
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<TlsClientContext> context(new TlsClientContext());
    auto& ctx = context->_impl->ssl;
    boost::system::error_code ec;
    ctx.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                    ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    ctx.set_verify_mode(ssl::verify_peer, ec);
    // A store that cannot be loaded leaves no trusted root: every peer then fails verification,
    // which is the safe way to fail.
    ctx.set_default_verify_paths(ec);
    // These add to the system's roots rather than replace them. Each call overwrites ec, so an
    // error from loading the store is not reported.
    for (const auto& pem : settings.AdditionalTrustedCertificatesPem)
    {
        ctx.add_certificate_authority(boost::asio::buffer(pem), ec);
        if (ec)
            throw NetworkException(NetworkError::TlsFailed,
                                   "A trusted certificate of the TLS settings cannot be read: " + ec.message());
    }
    return context;
}

std::shared_ptr<TlsClientContext> TlsClientContext::ForSettings(const TlsSettings& settings)
{
    static std::mutex mutex;
    // Keyed by the exact list: the same certificates in another order get a context of their own.
    // Entries stay until the process ends.
    static std::map<std::vector<std::string>, std::shared_ptr<TlsClientContext>> contexts;
    // Held while Create runs, so callers arriving together with equal settings share one context
    // instead of building two.
    std::lock_guard lock(mutex);
    auto& context = contexts[settings.AdditionalTrustedCertificatesPem];
    // If Create throws, the empty entry stays in the map and the next call tries again.
    if (!context)
        context = Create(settings);
    return context;
}

TlsServerContext::TlsServerContext() : _impl(std::make_unique<Impl>(ssl::context::tls_server)) {}
TlsServerContext::~TlsServerContext() = default;

std::shared_ptr<TlsServerContext> TlsServerContext::Create(const TlsServerCredentials& credentials)
{
    std::shared_ptr<TlsServerContext> context(new TlsServerContext());
    auto& ctx = context->_impl->ssl;
    boost::system::error_code ec;
    ctx.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                    ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    // Loaded before the key, so that OpenSSL has a certificate to compare the key with.
    ctx.use_certificate_chain(boost::asio::buffer(credentials.CertificateChainPem), ec);
    if (ec)
        throw NetworkException(NetworkError::TlsFailed, "The server certificate cannot be read: " + ec.message());
    ctx.use_private_key(boost::asio::buffer(credentials.PrivateKeyPem), ssl::context::pem, ec);
    if (ec)
        throw NetworkException(NetworkError::TlsFailed, "The server key cannot be read: " + ec.message());
    return context;
}

} // namespace Platform::Net
