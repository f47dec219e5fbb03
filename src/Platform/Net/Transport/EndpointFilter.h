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

// Loopback, or the unspecified address (also IPv4-mapped), by which a connection reaches this
// machine as well: what a redirect from a remote host may not lead to.
inline bool IsThisMachineEndpoint(const boost::asio::ip::address& address)
{
    if (IsLoopbackEndpoint(address) || address.is_unspecified())
        return true;
    return address.is_v6() && address.to_v6().is_v4_mapped() &&
           boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()).is_unspecified();
}

} // namespace Platform::Net
