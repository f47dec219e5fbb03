#include "Platform/Text/Uri.h"

#include <array>
#include <charconv>

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Detail/Ascii.h"

namespace Platform::Text
{

namespace
{
bool IsAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsUnreserved(char c)
{
    return IsAlpha(c) || Detail::IsDigitAscii(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsSubDelimiter(char c)
{
    return c == '!' || c == '$' || c == '&' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '+' ||
           c == ',' || c == ';' || c == '=';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = Detail::ToLowerAscii(c);
    return out;
}

bool IsRegisteredName(std::string_view host)
{
    for (size_t i = 0; i < host.size(); ++i)
    {
        char c = host[i];
        if (c == '%')
        {
            if (i + 2 >= host.size() || HexValue(host[i + 1]) < 0 || HexValue(host[i + 2]) < 0)
                return false;
            i += 2;
            continue;
        }
        if (!IsUnreserved(c) && !IsSubDelimiter(c))
            return false;
    }
    return true;
}

bool IsIpv6Literal(std::string_view host)
{
    if (host.size() < 4 || host.front() != '[' || host.back() != ']')
        return false;
    for (char c : host.substr(1, host.size() - 2))
        if (HexValue(c) < 0 && c != ':' && c != '.')
            return false;
    return true;
}

// Four dotted decimal parts of 0 to 255, or none.
std::optional<std::array<int, 4>> Ipv4Parts(std::string_view host)
{
    std::array<int, 4> parts{};
    for (int i = 0; i < 4; ++i)
    {
        size_t dot = host.find('.');
        std::string_view part = host.substr(0, dot);
        if (part.empty() || part.size() > 3)
            return std::nullopt;
        int value = 0;
        for (char c : part)
        {
            if (!Detail::IsDigitAscii(c))
                return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value > 255)
            return std::nullopt;
        parts[static_cast<size_t>(i)] = value;
        if (i < 3)
        {
            if (dot == std::string_view::npos)
                return std::nullopt;
            host = host.substr(dot + 1);
        }
        else if (dot != std::string_view::npos)
        {
            return std::nullopt;
        }
    }
    return parts;
}

std::string DecodeQueryPart(std::string_view text)
{
    std::string plus(text);
    for (char& c : plus)
        if (c == '+')
            c = ' ';
    return Uri::UnescapeDataString(plus);
}
} // namespace

int Uri::DefaultPort(std::string_view scheme)
{
    if (scheme == "http" || scheme == "ws")
        return 80;
    if (scheme == "https" || scheme == "wss")
        return 443;
    if (scheme == "ftp")
        return 21;
    return -1;
}

std::optional<Uri> Uri::TryCreate(std::string_view text)
{
    for (char c : text)
    {
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '\\')
            return std::nullopt;
    }
    size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(text[0]))
        return std::nullopt;
    for (char c : text.substr(0, colon))
        if (!IsAlpha(c) && !Detail::IsDigitAscii(c) && c != '+' && c != '-' && c != '.')
            return std::nullopt;

    Uri uri;
    uri._scheme = Lower(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);

    size_t hash = rest.find('#');
    if (hash != std::string_view::npos)
    {
        uri._fragment = std::string(rest.substr(hash + 1));
        uri._hasFragment = true;
        rest = rest.substr(0, hash);
    }
    size_t question = rest.find('?');
    if (question != std::string_view::npos)
    {
        uri._query = std::string(rest.substr(question + 1));
        uri._hasQuery = true;
        rest = rest.substr(0, question);
    }

    if (rest.substr(0, 2) == "//")
    {
        uri._hasAuthority = true;
        rest.remove_prefix(2);
        size_t slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        uri._path = slash == std::string_view::npos ? std::string("/") : std::string(rest.substr(slash));

        size_t at = authority.rfind('@');
        if (at != std::string_view::npos)
        {
            uri._userInfo = std::string(authority.substr(0, at));
            authority = authority.substr(at + 1);
        }
        std::string_view host = authority;
        std::string_view port;
        if (!authority.empty() && authority.front() == '[')
        {
            size_t close = authority.find(']');
            if (close == std::string_view::npos)
                return std::nullopt;
            host = authority.substr(0, close + 1);
            std::string_view after = authority.substr(close + 1);
            if (!after.empty())
            {
                if (after.front() != ':')
                    return std::nullopt;
                port = after.substr(1);
            }
            if (!IsIpv6Literal(host))
                return std::nullopt;
        }
        else
        {
            size_t portColon = authority.rfind(':');
            if (portColon != std::string_view::npos)
            {
                host = authority.substr(0, portColon);
                port = authority.substr(portColon + 1);
            }
            if (!IsRegisteredName(host))
                return std::nullopt;
        }
        if (host.empty() && DefaultPort(uri._scheme) != -1)
            return std::nullopt; // web addresses need a host
        uri._host = Lower(host);

        if (!port.empty())
        {
            int value = 0;
            auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
            if (ec != std::errc() || end != port.data() + port.size() || value < 0 || value > 65535)
                return std::nullopt;
            uri._port = value;
            uri._explicitPort = true;
        }
        else
        {
            uri._port = DefaultPort(uri._scheme);
        }
    }
    else
    {
        uri._path = std::string(rest);
        uri._port = DefaultPort(uri._scheme);
    }
    return uri;
}

Uri Uri::Parse(std::string_view text)
{
    auto uri = TryCreate(text);
    if (!uri)
        throw FormatException("Invalid URI: The format of the URI could not be determined.");
    return std::move(*uri);
}

std::string Uri::Authority() const
{
    std::string authority = _host;
    if (_explicitPort && _port != DefaultPort(_scheme))
    {
        authority += ':';
        authority += std::to_string(_port);
    }
    return authority;
}

bool Uri::IsLoopback() const
{
    if (_host == "localhost" || _host == "[::1]" || _host == "[0:0:0:0:0:0:0:1]")
        return true;
    auto parts = Ipv4Parts(_host);
    return parts && (*parts)[0] == 127;
}

std::string Uri::ToString() const
{
    std::string text = _scheme;
    text += ':';
    if (_hasAuthority)
    {
        text += "//";
        if (!_userInfo.empty())
        {
            text += _userInfo;
            text += '@';
        }
        text += Authority();
    }
    text += _path;
    if (_hasQuery)
    {
        text += '?';
        text += _query;
    }
    if (_hasFragment)
    {
        text += '#';
        text += _fragment;
    }
    return text;
}

std::vector<Uri::QueryParameter> Uri::QueryParameters() const
{
    std::vector<QueryParameter> parameters;
    std::string_view rest = _query;
    while (!rest.empty())
    {
        size_t amp = rest.find('&');
        std::string_view part = rest.substr(0, amp);
        if (!part.empty())
        {
            size_t eq = part.find('=');
            if (eq == std::string_view::npos)
                parameters.emplace_back(DecodeQueryPart(part), std::string());
            else
                parameters.emplace_back(DecodeQueryPart(part.substr(0, eq)), DecodeQueryPart(part.substr(eq + 1)));
        }
        if (amp == std::string_view::npos)
            break;
        rest = rest.substr(amp + 1);
    }
    return parameters;
}

std::optional<std::string> Uri::GetQueryParameter(std::string_view name) const
{
    for (auto& [key, value] : QueryParameters())
        if (key == name)
            return value;
    return std::nullopt;
}

std::string Uri::EscapeDataString(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        if (IsUnreserved(c))
        {
            out += c;
            continue;
        }
        unsigned char u = static_cast<unsigned char>(c);
        out += '%';
        out += Hex[u >> 4];
        out += Hex[u & 0xF];
    }
    return out;
}

std::string Uri::UnescapeDataString(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '%' && i + 2 < text.size())
        {
            int high = HexValue(text[i + 1]);
            int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0)
            {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string Uri::BuildQuery(std::span<const QueryParameter> parameters)
{
    std::string query;
    for (const auto& [name, value] : parameters)
    {
        if (!query.empty())
            query += '&';
        query += EscapeDataString(name);
        query += '=';
        query += EscapeDataString(value);
    }
    return query;
}

} // namespace Platform::Text
