#pragma once

// Helpers shared by the Beast translation units of this room (and only those: it brings in
// Asio, OpenSSL and Beast).

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <string>
#include <vector>

#include "Platform/Net/Transport/EndpointFilter.h"
#include "Platform/Net/Url.h"

namespace Platform::Net
{

using Tcp = boost::asio::ip::tcp;

// The endpoints a connection may use: all of them; only loopback ones (EndpointFilter.h) when
// the URL policy keeps a plain connection on this machine; or none of this machine after a
// redirect from a remote host.
template <class Results>
std::vector<Tcp::endpoint> AllowedEndpoints(const Results& results, bool loopbackOnly, bool remoteOnly = false)
{
    std::vector<Tcp::endpoint> endpoints;
    for (const auto& entry : results)
    {
        auto endpoint = entry.endpoint();
        if (loopbackOnly && !IsLoopbackEndpoint(endpoint.address()))
            continue;
        if (remoteOnly && IsThisMachineEndpoint(endpoint.address()))
            continue;
        endpoints.push_back(endpoint);
    }
    return endpoints;
}

// SNI for host names and the host-name (or address) check against the peer's certificate;
// peer verification itself is on in the client context.
inline bool ConfigureTlsClient(SSL* ssl, const Url& url)
{
    const std::string& host = url.Host();
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    if (Url::IsIpLiteral(host))
        return X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1;
    return SSL_set_tlsext_host_name(ssl, host.c_str()) == 1 && X509_VERIFY_PARAM_set1_host(param, host.c_str(), 0) == 1;
}

// The TLS failure with the verification result when there is one ("hostname mismatch").
inline std::string DescribeTlsFailure(SSL* ssl, const boost::system::error_code& ec)
{
    std::string text = ec.message();
    long verify = SSL_get_verify_result(ssl);
    if (verify != X509_V_OK)
        text += " (" + std::string(X509_verify_cert_error_string(verify)) + ")";
    return text;
}

// A stream that ended before the reply or message was whole.
inline bool IsConnectionEnd(const boost::system::error_code& ec)
{
    namespace error = boost::asio::error;
    return ec == boost::beast::http::error::end_of_stream || ec == error::eof || ec == error::connection_reset ||
           ec == error::connection_aborted || ec == error::broken_pipe ||
           ec == boost::asio::ssl::error::stream_truncated || ec == boost::beast::http::error::partial_message;
}

} // namespace Platform::Net
