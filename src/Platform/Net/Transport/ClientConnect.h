#pragma once

// The opening steps every client session of this room shares: the resolved addresses checked
// against the URL policy, the TCP connection without Nagle's delay, and for TLS the host name and
// the handshake. Only the Beast translation units include it.
//
// A session derives from `ClientConnect<Session, Tls>`, befriends it, starts the steps by handing
// its resolution to `OnResolved`, and provides:
//   bool Finished() const;                           the exchange has already ended
//   void Fail(NetworkError, const std::string&);     ends it with a failure
//   auto& Lowest();                                  the TCP stream under every layer
//   auto& Secure();                                  the TLS stream (TLS sessions only)
//   const Url& Target() const;  bool LoopbackOnly() const;  bool RemoteOnly() const;
//   void OnSecured();                                its own next step once connected
// Every handler holds the session through `shared_from_this` and first checks whether the
// exchange already ended (by its deadline, a cancel or an earlier error).

#include "Platform/Net/Transport/BeastSupport.h"
#include "Platform/Net/Transport/TransportResult.h"

#include <boost/asio/ssl/stream_base.hpp>
#include <string>

namespace Platform::Net
{

template <class Session, bool Tls> class ClientConnect
{
protected:
    using ErrorCode = boost::system::error_code;

    void OnResolved(const ErrorCode& ec, Tcp::resolver::results_type results)
    {
        Session& self = Self();
        if (self.Finished())
            return;
        if (ec)
            return self.Fail(NetworkError::HostNotFound, "the host cannot be resolved: " + ec.message());
        auto endpoints = AllowedEndpoints(results, self.LoopbackOnly(), self.RemoteOnly());
        if (endpoints.empty())
            return self.Fail(NetworkError::RefusedByPolicy, self.RemoteOnly()
                                                                ? "the host resolves only to this machine, which a "
                                                                  "redirect from a remote host may not reach"
                                                                : "the host resolves to no loopback address");
        self.Lowest().async_connect(
            endpoints, [session = self.shared_from_this()](const ErrorCode& ec, const Tcp::endpoint&)
            { session->OnConnected(ec); });
    }

private:
    Session& Self() { return static_cast<Session&>(*this); }

    void OnConnected(const ErrorCode& ec)
    {
        Session& self = Self();
        if (self.Finished())
            return;
        if (ec)
            return self.Fail(NetworkError::ConnectFailed, "cannot connect: " + ec.message());
        // Requests and answers are whole messages: waiting to fill segments (Nagle) would only
        // add the peer's delayed acknowledgement to every exchange.
        ErrorCode ignored;
        self.Lowest().socket().set_option(Tcp::no_delay(true), ignored);
        if constexpr (Tls)
        {
            if (!ConfigureTlsClient(self.Secure().native_handle(), self.Target()))
                return self.Fail(NetworkError::TlsFailed, "the TLS host name cannot be set");
            self.Secure().async_handshake(boost::asio::ssl::stream_base::client,
                                          [session = self.shared_from_this()](const ErrorCode& ec)
                                          { session->OnHandshake(ec); });
        }
        else
        {
            self.OnSecured();
        }
    }

    void OnHandshake(const ErrorCode& ec)
    {
        Session& self = Self();
        if (self.Finished())
            return;
        if (ec)
            return self.Fail(NetworkError::TlsFailed,
                             "TLS handshake failed: " +
                                 DescribeTlsFailure(self.Secure().native_handle(), ec));
        self.OnSecured();
    }
};

} // namespace Platform::Net
