#pragma once

#include <memory>

#include "Platform/Net/TlsSettings.h"

namespace Platform::Net
{

// A client's TLS configuration, built once per client: the system's trust store and the extra
// certificates of its settings, peer verification on.
class TlsClientContext
{
public:
    // Throws NetworkException (TlsFailed) when an extra certificate cannot be read.
    static std::shared_ptr<TlsClientContext> Create(const TlsSettings& settings);
    // The context for these settings, made once per process (loading the trust store costs a few
    // milliseconds). Thread-safe.
    static std::shared_ptr<TlsClientContext> ForSettings(const TlsSettings& settings);
    ~TlsClientContext();

    class Impl;
    Impl& GetImpl() { return *_impl; }

private:
    TlsClientContext();
    std::unique_ptr<Impl> _impl;
};

// A server's TLS configuration: its certificate chain and key.
class TlsServerContext
{
public:
    // Throws NetworkException (TlsFailed) when the chain or the key cannot be read.
    static std::shared_ptr<TlsServerContext> Create(const TlsServerCredentials& credentials);
    ~TlsServerContext();

    class Impl;
    Impl& GetImpl() { return *_impl; }

private:
    TlsServerContext();
    std::unique_ptr<Impl> _impl;
};

} // namespace Platform::Net
