#include "Platform/Net/Url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

#include "Platform/Net/NetworkException.h"

namespace Platform::Net
{

namespace
{

// The five parts of a URI reference (RFC 3986, appendix B).
struct Reference
{
    std::optional<std::string> scheme;
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;
};

bool IsAsciiAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

char ToLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), ToLower);
    return out;
}

// Printable ASCII only: a control character, a blank or a byte above 0x7E could end a request
// line or a header early.
bool IsPrintableAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7F;
    });
}

std::optional<Reference> SplitReference(std::string_view text)
{
    if (!IsPrintableAscii(text))
        return std::nullopt;
    Reference ref;
    size_t pos = 0;
    // scheme: up to the first ':' that comes before any of "/?#", and only when well formed.
    size_t colon = text.find_first_of(":/?#");
    if (colon != std::string_view::npos && text[colon] == ':' && colon > 0)
    {
        std::string_view scheme = text.substr(0, colon);
        bool valid = IsAsciiAlpha(scheme[0]) && std::all_of(scheme.begin(), scheme.end(), [](char c) {
                         return IsAsciiAlpha(c) || IsAsciiDigit(c) || c == '+' || c == '-' || c == '.';
                     });
        if (!valid)
            return std::nullopt;
        ref.scheme = Lower(scheme);
        pos = colon + 1;
    }
    if (text.substr(pos, 2) == "//")
    {
        size_t end = text.find_first_of("/?#", pos + 2);
        if (end == std::string_view::npos)
            end = text.size();
        ref.authority = std::string(text.substr(pos + 2, end - pos - 2));
        pos = end;
    }
    size_t pathEnd = text.find_first_of("?#", pos);
    if (pathEnd == std::string_view::npos)
        pathEnd = text.size();
    ref.path = std::string(text.substr(pos, pathEnd - pos));
    pos = pathEnd;
    if (pos < text.size() && text[pos] == '?')
    {
        size_t end = text.find('#', pos);
        if (end == std::string_view::npos)
            end = text.size();
        ref.query = std::string(text.substr(pos + 1, end - pos - 1));
        pos = end;
    }
    if (pos < text.size() && text[pos] == '#')
        ref.fragment = std::string(text.substr(pos + 1));
    return ref;
}

// RFC 3986, section 5.2.4.
std::string RemoveDotSegments(std::string_view input)
{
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
            out.erase(slash == std::string::npos ? 0 : slash);
        }
        else if (in == "." || in == "..")
            in.clear();
        else
        {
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

bool IsRegNameChar(char c)
{
    static constexpr std::string_view allowed = "-._~%!$&'()*+,;=";
    return IsAsciiAlpha(c) || IsAsciiDigit(c) || allowed.find(c) != std::string_view::npos;
}

} // namespace

uint16_t Url::DefaultPort(std::string_view scheme)
{
    if (scheme == "http" || scheme == "ws")
        return 80;
    if (scheme == "https" || scheme == "wss")
        return 443;
    return 0;
}

std::optional<Url> Url::TryParse(std::string_view text)
{
    auto ref = SplitReference(text);
    if (!ref || !ref->scheme || !ref->authority)
        return std::nullopt;

    Url url;
    url._scheme = *ref->scheme;
    std::string_view authority = *ref->authority;
    auto at = authority.rfind('@');
    if (at != std::string_view::npos)
    {
        url._userInfo = std::string(authority.substr(0, at));
        authority.remove_prefix(at + 1);
    }

    std::string_view host;
    std::string_view port;
    if (!authority.empty() && authority[0] == '[')
    {
        auto close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = authority.substr(1, close - 1);
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty())
        {
            if (rest[0] != ':')
                return std::nullopt;
            port = rest.substr(1);
        }
        std::array<unsigned char, 16> buffer{};
        std::string hostText(host);
        if (inet_pton(AF_INET6, hostText.c_str(), buffer.data()) != 1)
            return std::nullopt;
    }
    else
    {
        auto colon = authority.rfind(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos)
            port = authority.substr(colon + 1);
        if (!std::all_of(host.begin(), host.end(), IsRegNameChar))
            return std::nullopt;
    }
    if (host.empty())
        return std::nullopt;
    url._host = Lower(host);

    if (!port.empty())
    {
        if (port.size() > 5 || !std::all_of(port.begin(), port.end(), IsAsciiDigit))
            return std::nullopt;
        int value = std::stoi(std::string(port));
        if (value <= 0 || value > 65535)
            return std::nullopt;
        url._port = static_cast<uint16_t>(value);
        url._explicitPort = true;
    }
    else
    {
        url._port = DefaultPort(url._scheme);
    }
    url._path = ref->path;
    url._query = ref->query;
    url._fragment = ref->fragment;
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
    std::string host = _host.find(':') != std::string::npos ? "[" + _host + "]" : _host;
    if (_explicitPort && _port != DefaultPort(_scheme))
        host += ":" + std::to_string(_port);
    return host;
}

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
    auto ref = SplitReference(referenceText);
    if (!ref)
        return std::nullopt;
    Reference target;
    if (ref->scheme)
    {
        target = *ref;
        target.path = RemoveDotSegments(ref->path);
    }
    else
    {
        if (ref->authority)
        {
            target.authority = ref->authority;
            target.path = RemoveDotSegments(ref->path);
            target.query = ref->query;
        }
        else
        {
            if (ref->path.empty())
            {
                target.path = _path;
                target.query = ref->query ? ref->query : _query;
            }
            else
            {
                if (ref->path[0] == '/')
                {
                    target.path = RemoveDotSegments(ref->path);
                }
                else
                {
                    // Merge (5.2.3): a base with an authority and an empty path counts as "/".
                    std::string merged;
                    if (_path.empty())
                        merged = "/" + ref->path;
                    else
                        merged = _path.substr(0, _path.rfind('/') + 1) + ref->path;
                    target.path = RemoveDotSegments(merged);
                }
                target.query = ref->query;
            }
            std::string authority = _userInfo.empty() ? "" : _userInfo + "@";
            authority += HostHeader();
            if (_explicitPort && _port == DefaultPort(_scheme))
                authority += ":" + std::to_string(_port);
            target.authority = authority;
        }
        target.scheme = _scheme;
    }
    target.fragment = ref->fragment;

    std::string text = *target.scheme + ":";
    if (target.authority)
        text += "//" + *target.authority;
    text += target.path;
    if (target.query)
        text += "?" + *target.query;
    if (target.fragment)
        text += "#" + *target.fragment;
    return TryParse(text);
}

bool Url::IsIpLiteral(std::string_view host)
{
    std::string text(host);
    std::array<unsigned char, 16> buffer{};
    return inet_pton(AF_INET, text.c_str(), buffer.data()) == 1 ||
           inet_pton(AF_INET6, text.c_str(), buffer.data()) == 1;
}

bool Url::IsLoopbackHost(std::string_view host)
{
    std::string text = Lower(host);
    if (text.size() > 2 && text.front() == '[' && text.back() == ']')
        text = text.substr(1, text.size() - 2);
    if (text == "localhost")
        return true;
    std::array<unsigned char, 16> buffer{};
    if (inet_pton(AF_INET, text.c_str(), buffer.data()) == 1)
        return buffer[0] == 127;
    if (inet_pton(AF_INET6, text.c_str(), buffer.data()) == 1)
    {
        static constexpr std::array<unsigned char, 16> loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        return buffer == loopback;
    }
    return false;
}

} // namespace Platform::Net
