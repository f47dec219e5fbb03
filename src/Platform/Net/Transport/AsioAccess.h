/*
 * Completes the nested Impl classes, keeping Asio types out of the headers that declare them.
 */
#pragma once

// Only the transport translation units of this room include this header: it brings in Asio.

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <thread>

#include "Platform/Net/NetworkThread.h"
#include "Platform/Net/Transport/TlsContext.h"

namespace Platform::Net
{

class NetworkThread::Impl
{
public:
    boost::asio::io_context io{1};
    // Keeps the loop from running out of work while idle; declared after io, whose executor it
    // uses, so it is destroyed first.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard{io.get_executor()};
    std::thread thread;
    std::atomic<std::thread::id> id;
};

class TlsClientContext::Impl
{
public:
    explicit Impl(boost::asio::ssl::context::method method) : ssl(method) {}
    boost::asio::ssl::context ssl;
};

class TlsServerContext::Impl
{
public:
    explicit Impl(boost::asio::ssl::context::method method) : ssl(method) {}
    boost::asio::ssl::context ssl;
};

// The reference is valid only while the NetworkThread lives, since its Impl owns the loop.
inline boost::asio::io_context& IoContextOf(NetworkThread& thread)
{
    return thread.GetImpl().io;
}

} // namespace Platform::Net
