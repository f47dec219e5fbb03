#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Net
{

// An absolute URL as the network layer reads it (RFC 3986), through the one reader of references
// (Platform/Text/UriReference.h): scheme and host in lower case, the port of the scheme when none
// is written, path, query and fragment as written. Addresses with control characters, spaces or
// bytes outside ASCII are refused, so nothing taken from a URL can break a request line or a
// header; so is port 0.
//
// `Redacted()` is the only form that log lines and error texts use: scheme, host, port and
// path, never the query (which may carry keys), the user information or the fragment.
class Url
{
public:
    // Null when `text` is not an absolute URL with a host.
    static std::optional<Url> TryParse(std::string_view text);
    // Throws NetworkException (InvalidAddress) without echoing the text.
    static Url Parse(std::string_view text);

    const std::string& Scheme() const { return _scheme; }
    const std::string& UserInfo() const { return _userInfo; }
    // Lower case; an IPv6 literal without its brackets.
    const std::string& Host() const { return _host; }
    uint16_t Port() const { return _port; }
    bool HasExplicitPort() const { return _explicitPort; }
    const std::string& Path() const { return _path; }
    const std::optional<std::string>& Query() const { return _query; }
    const std::optional<std::string>& Fragment() const { return _fragment; }

    // The request target: the path ("/" when empty) and the query.
    std::string Target() const;
    // The Host header: the host (an IPv6 literal in brackets) and the port unless it is the
    // scheme's default.
    std::string HostHeader() const;
    // scheme://[userinfo@]host[:port]path[?query][#fragment]
    std::string ToString() const;
    // scheme://host[:port]path: the form for logs and error texts.
    std::string Redacted() const;

    // https and wss.
    bool IsSecure() const { return _scheme == "https" || _scheme == "wss"; }
    bool IsWebSocket() const { return _scheme == "ws" || _scheme == "wss"; }
    bool IsLoopback() const { return IsLoopbackHost(_host); }

    // The reference resolved against this URL by the rules of RFC 3986 section 5 (dot segments
    // removed). Null when the reference cannot be read or does not give an absolute URL.
    std::optional<Url> Resolve(std::string_view reference) const;

    // The one loopback rule (Platform/Text/HostAddress.h): "localhost", 127.0.0.0/8 in
    // dotted-quad form, ::1 in any spelling and ::ffff:127.x.y.z, brackets allowed.
    static bool IsLoopbackHost(std::string_view host);
    // True for an IPv4 or IPv6 literal (IPv6 without brackets).
    static bool IsIpLiteral(std::string_view host);
    static uint16_t DefaultPort(std::string_view scheme);

    bool operator==(const Url& other) const = default;

private:
    std::string _scheme;
    std::string _userInfo;
    std::string _host;
    uint16_t _port = 0;
    bool _explicitPort = false;
    std::string _path;
    std::optional<std::string> _query;
    std::optional<std::string> _fragment;
};

} // namespace Platform::Net
