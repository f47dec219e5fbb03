#pragma once

// Which resolved endpoints a plain connection may use: only those that are this machine by the
// one loopback rule (Platform/Text/HostAddress.h), the rule the URL policy judged the address by
// before it was resolved. Asio's own test is not used: it refuses the IPv4-mapped form of a
// loopback address, so the two sides would disagree.
//
// Included by the transport's Beast units and by the tests of the rule; it needs only Asio's
// address type.

#include <boost/asio/ip/address.hpp>

#include "Platform/Text/HostAddress.h"

namespace Platform::Net
{

inline bool IsLoopbackEndpoint(const boost::asio::ip::address& address)
{
    if (address.is_v4())
    {
        const auto bytes = address.to_v4().to_bytes();
        return Text::IsLoopbackAddress(bytes);
    }
    const auto bytes = address.to_v6().to_bytes();
    return Text::IsLoopbackAddress(bytes);
}

} // namespace Platform::Net
