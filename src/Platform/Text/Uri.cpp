#include "Platform/Text/Uri.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/HostAddress.h"
#include "Platform/Text/PercentEncoding.h"
#include "Platform/Text/UriReference.h"

namespace Platform::Text
{

namespace
{
std::string DecodeQueryPart(std::string_view text)
{
    std::string plus(text);
    for (char& c : plus)
        if (c == '+')
            c = ' ';
    return PercentEncoding::Unescape(plus);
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
    // Stricter than the reader: a backslash anywhere, which some readers take for a slash.
    if (text.find('\\') != std::string_view::npos)
        return std::nullopt;
    auto reference = UriReference::Parse(text);
    if (!reference || !reference->Scheme)
        return std::nullopt;

    Uri uri;
    uri._scheme = std::move(*reference->Scheme);
    uri._fragment = reference->Fragment.value_or("");
    uri._hasFragment = reference->Fragment.has_value();
    uri._query = reference->Query.value_or("");
    uri._hasQuery = reference->Query.has_value();
    if (reference->Authority)
    {
        uri._hasAuthority = true;
        if (reference->Host.empty() && DefaultPort(uri._scheme) != -1)
            return std::nullopt; // web addresses need a host
        uri._userInfo = std::move(reference->UserInfo);
        uri._host = std::move(reference->Host);
        uri._path = reference->Path.empty() ? std::string("/") : std::move(reference->Path);
    }
    else
    {
        uri._path = std::move(reference->Path);
    }
    uri._explicitPort = reference->Port.has_value();
    uri._port = reference->Port.value_or(DefaultPort(uri._scheme));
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
    return IsLoopbackHost(_host);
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
    return PercentEncoding::EscapeDataString(text);
}

std::string Uri::UnescapeDataString(std::string_view text)
{
    return PercentEncoding::Unescape(text);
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
