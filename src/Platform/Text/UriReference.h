#pragma once

// The one reader of URI references (RFC 3986): the client's URIs (Uri.h) and the network layer's
// URLs (Platform/Net/Url.h) are both read by it, so that one text never names two addresses.
//
// Strict where a lenient reader would let one address pass for another: blanks and control
// characters are refused anywhere, backslashes in the authority; a scheme is a letter followed by letters,
// digits, "+", "-" or "."; the host is a registered name (unreserved characters, sub-delimiters
// and well-formed %XX escapes), or an IPv6 literal in brackets that is a real address; a port is
// digits only, up to 65535. The user information ends at the last "@" of the authority, so
// "https://a.example@127.0.0.1/" names 127.0.0.1. Scheme and host are lowered; everything else is
// kept as written. Bytes outside ASCII pass in the path, query and fragment (a caller that sends
// the address on the wire refuses or escapes them).

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Text
{

struct UriReference
{
    // Lower case; none for a relative reference.
    std::optional<std::string> Scheme;
    // The authority as written (after "//"), none when the reference has none.
    std::optional<std::string> Authority;
    // The parts of the authority.
    std::string UserInfo;
    // Lower case; an IPv6 literal keeps its brackets.
    std::string Host;
    // The port when one is written (0 to 65535).
    std::optional<int> Port;
    std::string Path;
    std::optional<std::string> Query;
    std::optional<std::string> Fragment;

    // None when the text is not a URI reference by the rules above.
    static std::optional<UriReference> Parse(std::string_view text);
};

} // namespace Platform::Text
