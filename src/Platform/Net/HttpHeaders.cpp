/*
 * Holds header fields as a plain list searched from the front, which keeps their order and allows
 * repeated names. Adding does not check the fields; the two validity functions are for callers to
 * use first.
 */
#include "Platform/Net/HttpHeaders.h"

#include <algorithm>

namespace Platform::Net
{

namespace
{
// ASCII only and independent of the locale, as header names must compare the same on every device.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool HttpHeaders::NameEquals(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Lower(x) == Lower(y);
           });
}

void HttpHeaders::Add(std::string name, std::string value)
{
    _fields.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Set(std::string name, std::string value)
{
    // Removal comes first, or it would take the new field too. The replaced field therefore moves
    // to the end of the list.
    Remove(name);
    Add(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name)
{
    std::erase_if(_fields, [&](const Field& f) { return NameEquals(f.first, name); });
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const
{
    for (const auto& [n, v] : _fields)
        if (NameEquals(n, name))
            return v;
    return std::nullopt;
}

bool HttpHeaders::IsValidName(std::string_view name)
{
    static constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               extra.find(c) != std::string_view::npos;
    });
}

bool HttpHeaders::IsValidValue(std::string_view value)
{
    return std::all_of(value.begin(), value.end(), [](char c) {
        // A plain char may be signed, and bytes from 0x80 up would then be negative and fail the
        // range test. As unsigned they pass, while CR (0x0D) and LF (0x0A) are refused; an empty
        // value is valid.
        auto u = static_cast<unsigned char>(c);
        return u == '\t' || (u >= 0x20 && u != 0x7F);
    });
}

} // namespace Platform::Net
