/*
 * Splits a reference by consuming one string_view from the front: scheme, authority, path, query
 * and fragment, in that order. Each step removes what it has read, so the next one sees its own
 * delimiter first and the steps cannot be reordered. The authority goes to ReadAuthority, which
 * cuts it into user information, host and port and writes them into the same UriReference. A
 * malformed part makes Parse return none, and the half-filled reference is dropped with it.
 */
#include "Platform/Text/UriReference.h"

#include <algorithm>
#include <charconv>
#include <variant>

#include "Platform/Text/Detail/Ascii.h"
#include "Platform/Text/HostAddress.h"
#include "Platform/Text/PercentEncoding.h"

namespace Platform::Text
{

namespace
{

bool IsAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsHexDigit(char c)
{
    return Detail::IsDigitAscii(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsSubDelimiter(char c)
{
    return c == '!' || c == '$' || c == '&' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '+' ||
           c == ',' || c == ';' || c == '=';
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = Detail::ToLowerAscii(c);
    return out;
}

// The empty test comes first because text[0] is read next; ":80" has an empty scheme and is
// refused here.
bool IsScheme(std::string_view text)
{
    return !text.empty() && IsAlpha(text[0]) && std::all_of(text.begin(), text.end(), [](char c) {
        return IsAlpha(c) || Detail::IsDigitAscii(c) || c == '+' || c == '-' || c == '.';
    });
}

bool IsRegisteredName(std::string_view host)
{
    for (std::size_t i = 0; i < host.size(); ++i)
    {
        const char c = host[i];
        if (c == '%')
        {
            // Both digits must exist before they are read: in "a%4" the "%" is at 1 and 1 + 2
            // reaches the size 3, so the name is refused.
            if (i + 2 >= host.size() || !IsHexDigit(host[i + 1]) || !IsHexDigit(host[i + 2]))
                return false;
            // Together with the loop's own step this passes all three characters of the escape.
            i += 2;
            continue;
        }
        if (!PercentEncoding::IsUnreserved(c) && !IsSubDelimiter(c))
            return false;
    }
    return true;
}

// Takes the host with its brackets. A literal that reads as another kind of address is refused
// too.
bool IsBracketedIpv6(std::string_view host)
{
    auto address = ParseIpLiteral(host);
    return address && std::holds_alternative<Ipv6Address>(*address);
}

// Splits the authority into its parts; false when one of them is malformed.
bool ReadAuthority(std::string_view authority, UriReference& reference)
{
    // A backslash in the authority is where readers disagree ("https://a.example\\@b.example/" is
    // a.example to some and b.example to others).
    if (authority.find('\\') != std::string_view::npos)
        return false;
    // The last "@" divides: "a@b@c" gives the user information "a@b" and the host "c".
    const auto at = authority.rfind('@');
    if (at != std::string_view::npos)
    {
        reference.UserInfo = std::string(authority.substr(0, at));
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    bool hasPort = false;
    // Brackets are looked for before any port, since the colons inside an IPv6 literal would
    // otherwise be taken for the port's. "[::1]:8080" gives the host "[::1]" and leaves ":8080";
    // anything but a colon after the bracket is refused.
    if (!authority.empty() && authority.front() == '[')
    {
        const auto close = authority.find(']');
        if (close == std::string_view::npos)
            return false;
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty())
        {
            if (after.front() != ':')
                return false;
            port = after.substr(1);
            hasPort = true;
        }
        if (!IsBracketedIpv6(host))
            return false;
    }
    else
    {
        // For "a:b:80" the last colon leaves the host "a:b", which IsRegisteredName then refuses.
        const auto colon = authority.rfind(':');
        if (colon != std::string_view::npos)
        {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            hasPort = true;
        }
        if (!IsRegisteredName(host))
            return false;
    }
    reference.Host = Lower(host);
    // "host:" has an empty port, which is the same as none.
    if (hasPort && !port.empty())
    {
        // At most five digits always fit an int, so from_chars below cannot overflow and its
        // result needs no check. "65536" passes here and fails the range test; "00080" is port 80,
        // while "000080" is too long.
        if (port.size() > 5 || !std::all_of(port.begin(), port.end(), Detail::IsDigitAscii))
            return false;
        int value = 0;
        std::from_chars(port.data(), port.data() + port.size(), value);
        if (value > 65535)
            return false;
        reference.Port = value;
    }
    return true;
}

} // namespace

std::optional<UriReference> UriReference::Parse(std::string_view text)
{
    for (char c : text)
    {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the 0x20
        // limit; the cast lets them through.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F)
            return std::nullopt;
    }
    UriReference reference;
    // RFC 3986, appendix B: the scheme is what comes before the first ":" that precedes any of
    // "/?#"; a text there that is not a scheme makes the reference unreadable.
    const auto delimiter = text.find_first_of(":/?#");
    // A colon counts only when no "/", "?" or "#" comes before it, so "//host:80/x" has no scheme.
    // "localhost:8080" has one: the scheme "localhost" with the path "8080".
    if (delimiter != std::string_view::npos && text[delimiter] == ':')
    {
        const std::string_view scheme = text.substr(0, delimiter);
        if (!IsScheme(scheme))
            return std::nullopt;
        reference.Scheme = Lower(scheme);
        text.remove_prefix(delimiter + 1);
    }
    if (text.starts_with("//"))
    {
        text.remove_prefix(2);
        // With no delimiter the search gives npos, which min turns into the rest of the text.
        const auto end = std::min(text.find_first_of("/?#"), text.size());
        const std::string_view authority = text.substr(0, end);
        reference.Authority = std::string(authority);
        if (!ReadAuthority(authority, reference))
            return std::nullopt;
        text.remove_prefix(end);
    }
    const auto pathEnd = std::min(text.find_first_of("?#"), text.size());
    reference.Path = std::string(text.substr(0, pathEnd));
    text.remove_prefix(pathEnd);
    if (text.starts_with('?'))
    {
        // Only "#" ends the query, so a further "?" belongs to it. For "?a=1#f" end is 4 and the
        // three characters after the "?" are kept; a lone "?" gives a query that is present but
        // empty.
        const auto end = std::min(text.find('#'), text.size());
        reference.Query = std::string(text.substr(1, end - 1));
        text.remove_prefix(end);
    }
    if (text.starts_with('#'))
        reference.Fragment = std::string(text.substr(1));
    return reference;
}

} // namespace Platform::Text
