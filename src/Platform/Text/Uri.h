#pragma once

// Absolute URIs (RFC 3986) as the client meets them: server and picture addresses, deep links,
// store and support links. They are read by the one reader of references (UriReference.h), strict
// where a lenient parser would let one address pass for another, and a backslash is refused
// anywhere (some readers take it for a slash); scheme and host are lowered,
// everything else is kept as written (percent-escapes included). Whether the host is this machine
// is the one loopback rule of HostAddress.h.
//
// Percent-encoding is PercentEncoding.h's data-string form: every byte outside the unreserved set
// (letters, digits, "-", ".", "_", "~") becomes %XX.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Text
{

class Uri
{
public:
    using QueryParameter = std::pair<std::string, std::string>;

    // Throws FormatException for a text that is not an absolute URI.
    static Uri Parse(std::string_view text);
    static std::optional<Uri> TryCreate(std::string_view text);

    const std::string& Scheme() const { return _scheme; }
    const std::string& UserInfo() const { return _userInfo; }
    // Empty for a URI without an authority ("mailto:someone@example.com").
    const std::string& Host() const { return _host; }
    // The explicit port, else the scheme's default (80 for http and ws, 443 for https and wss,
    // 21 for ftp), else -1.
    int Port() const { return _port; }
    bool IsDefaultPort() const { return !_explicitPort || _port == DefaultPort(_scheme); }
    // "/" at least for a URI with an authority.
    const std::string& Path() const { return _path; }
    // Without the "?"; empty when there is none.
    const std::string& Query() const { return _query; }
    // Without the "#".
    const std::string& Fragment() const { return _fragment; }
    // Host, and the port when it is not the scheme's default.
    std::string Authority() const;
    // The host is this machine by the one loopback rule (HostAddress.h).
    bool IsLoopback() const;
    std::string ToString() const;

    // The query's parameters in their order, decoded ("+" is a blank, as forms write it).
    std::vector<QueryParameter> QueryParameters() const;
    // The first parameter of that name, decoded.
    std::optional<std::string> GetQueryParameter(std::string_view name) const;

    static int DefaultPort(std::string_view scheme);
    static std::string EscapeDataString(std::string_view text);
    // Decodes %XX escapes; a malformed escape stays as it is.
    static std::string UnescapeDataString(std::string_view text);
    // "name=value&..." with both sides escaped, in the given order.
    static std::string BuildQuery(std::span<const QueryParameter> parameters);

private:
    std::string _scheme;
    std::string _userInfo;
    std::string _host;
    int _port = -1;
    bool _explicitPort = false;
    bool _hasAuthority = false;
    std::string _path;
    std::string _query;
    bool _hasQuery = false;
    std::string _fragment;
    bool _hasFragment = false;
};

} // namespace Platform::Text
