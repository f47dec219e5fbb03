/*
 * Turns text into Url values and back, and resolves relative references against a base. TryParse
 * is the gate: Parse wraps it with an exception, and Resolve builds a new text and sends it
 * through TryParse, so a resolved address meets the same checks. The text forms share HostHeader,
 * which decides when brackets and the port are written.
 */
#include "Platform/Net/Url.h"

#include <algorithm>

#include "Platform/Net/NetworkException.h"
#include "Platform/Text/HostAddress.h"
#include "Platform/Text/UriReference.h"

namespace Platform::Net
{

namespace
{

// Printable ASCII only: a control character, a blank or a byte above 0x7E could end a request
// line or a header early.
bool IsPrintableAscii(std::string_view text)
{
    // Empty text passes this test.
    return std::all_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7F;
    });
}

// RFC 3986, section 5.2.4.
std::string RemoveDotSegments(std::string_view input)
{
    // The front of `in` is consumed while `out` grows. "/a/b/../c" first moves "/a" and "/b"
    // across, then "/../c" becomes "/c" and takes "/b" back off, which gives "/a/c".
    std::string in(input);
    std::string out;
    while (!in.empty())
    {
        if (in.starts_with("../"))
            in.erase(0, 3);
        else if (in.starts_with("./"))
            in.erase(0, 2);
        else if (in.starts_with("/./"))
            in.replace(0, 3, "/");
        else if (in == "/.")
            in = "/";
        else if (in.starts_with("/../") || in == "/..")
        {
            in = in.size() == 3 ? std::string("/") : in.substr(3);
            auto slash = out.rfind('/');
            // With nothing left to take off, the output stays empty, so "/../x" gives "/x" and
            // cannot climb above the root.
            out.erase(slash == std::string::npos ? 0 : slash);
        }
        else if (in == "." || in == "..")
            in.clear();
        else
        {
            // The search starts after a leading slash, so a segment moves together with the slash
            // before it. At least one character moves each time, even for "//x", so the loop ends.
            size_t start = in[0] == '/' ? 1 : 0;
            size_t next = in.find('/', start);
            if (next == std::string::npos)
                next = in.size();
            out += in.substr(0, next);
            in.erase(0, next);
        }
    }
    return out;
}

} // namespace

uint16_t Url::DefaultPort(std::string_view scheme)
{
    if (scheme == "http" || scheme == "ws")
        return 80;
    if (scheme == "https" || scheme == "wss")
        return 443;
    // Zero stands for a scheme without a known default. TryParse refuses a written port 0 but
    // keeps this one.
    return 0;
}

std::optional<Url> Url::TryParse(std::string_view text)
{
    if (!IsPrintableAscii(text))
        return std::nullopt;
    auto reference = Text::UriReference::Parse(text);
    if (!reference || !reference->Scheme || !reference->Authority || reference->Host.empty())
        return std::nullopt;
    if (reference->Port && *reference->Port == 0)
        return std::nullopt;

    Url url;
    url._scheme = std::move(*reference->Scheme);
    url._userInfo = std::move(reference->UserInfo);
    // "[::1]" is stored as "::1", and HostHeader puts the brackets back. The check above for an
    // empty host is what makes front() valid.
    std::string_view host = reference->Host;
    if (host.front() == '[')
        host = host.substr(1, host.size() - 2);
    url._host = std::string(host);
    url._explicitPort = reference->Port.has_value();
    // Reads url._scheme because the reference's own scheme has been moved from by now.
    url._port = reference->Port ? static_cast<uint16_t>(*reference->Port) : DefaultPort(url._scheme);
    url._path = std::move(reference->Path);
    url._query = std::move(reference->Query);
    url._fragment = std::move(reference->Fragment);
    return url;
}

Url Url::Parse(std::string_view text)
{
    auto url = TryParse(text);
    if (!url)
        throw NetworkException(NetworkError::InvalidAddress, "The address is not a valid absolute URL.");
    return *url;
}

std::string Url::Target() const
{
    std::string target = _path.empty() ? "/" : _path;
    if (_query)
        target += "?" + *_query;
    return target;
}

std::string Url::HostHeader() const
{
    // A colon in the stored host marks an IPv6 literal, as the port is kept apart.
    std::string host = _host.find(':') != std::string::npos ? "[" + _host + "]" : _host;
    if (_explicitPort && _port != DefaultPort(_scheme))
        host += ":" + std::to_string(_port);
    return host;
}

// An empty path stays empty here, unlike in Target, and a written default port is dropped.
std::string Url::ToString() const
{
    std::string text = _scheme + "://";
    if (!_userInfo.empty())
        text += _userInfo + "@";
    text += HostHeader() + _path;
    if (_query)
        text += "?" + *_query;
    if (_fragment)
        text += "#" + *_fragment;
    return text;
}

std::string Url::Redacted() const
{
    return _scheme + "://" + HostHeader() + _path;
}

std::optional<Url> Url::Resolve(std::string_view referenceText) const
{
    if (!IsPrintableAscii(referenceText))
        return std::nullopt;
    auto ref = Text::UriReference::Parse(referenceText);
    if (!ref)
        return std::nullopt;
    Text::UriReference target;
    if (ref->Scheme)
    {
        // A reference with its own scheme takes nothing from this URL. Without an authority it is
        // refused by TryParse at the end.
        target = *ref;
        target.Path = RemoveDotSegments(ref->Path);
    }
    else
    {
        if (ref->Authority)
        {
            target.Authority = ref->Authority;
            target.Path = RemoveDotSegments(ref->Path);
            target.Query = ref->Query;
        }
        else
        {
            if (ref->Path.empty())
            {
                // "?q=1" keeps the path and replaces the query; "#f" keeps both.
                target.Path = _path;
                target.Query = ref->Query ? ref->Query : _query;
            }
            else
            {
                if (ref->Path[0] == '/')
                {
                    target.Path = RemoveDotSegments(ref->Path);
                }
                else
                {
                    // Merge (5.2.3): a base with an authority and an empty path counts as "/".
                    std::string merged;
                    // Otherwise the base is cut after its last slash: "/a/b" with "c" gives
                    // "/a/c".
                    if (_path.empty())
                        merged = "/" + ref->Path;
                    else
                        merged = _path.substr(0, _path.rfind('/') + 1) + ref->Path;
                    target.Path = RemoveDotSegments(merged);
                }
                target.Query = ref->Query;
            }
            std::string authority = _userInfo.empty() ? "" : _userInfo + "@";
            authority += HostHeader();
            if (_explicitPort && _port == DefaultPort(_scheme))
                authority += ":" + std::to_string(_port);
            target.Authority = authority;
        }
        target.Scheme = _scheme;
    }
    // The fragment comes from the reference alone; the base's own is dropped.
    target.Fragment = ref->Fragment;

    std::string text = *target.Scheme + ":";
    if (target.Authority)
        text += "//" + *target.Authority;
    text += target.Path;
    if (target.Query)
        text += "?" + *target.Query;
    if (target.Fragment)
        text += "#" + *target.Fragment;
    return TryParse(text);
}

bool Url::IsIpLiteral(std::string_view host)
{
    return Text::ParseIpLiteral(host).has_value();
}

bool Url::IsLoopbackHost(std::string_view host)
{
    return Text::IsLoopbackHost(host);
}

} // namespace Platform::Net
