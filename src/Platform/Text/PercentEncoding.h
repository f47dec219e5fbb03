#pragma once

// Percent-encoding (RFC 3986), in the two forms the client needs:
//
//   EscapeDataString   a piece of data going into an address (a query value, a path segment):
//                      every byte outside the unreserved set (letters, digits, "-", ".", "_", "~")
//                      becomes %XX, so nothing of the data can read as a delimiter.
//   EscapeNonAscii     a whole address going on the wire: only bytes outside ASCII become %XX
//                      (the request line must be ASCII), the reserved characters stay as written
//                      so that the address keeps its meaning.
//
// Both write upper-case hex digits and escape the bytes of UTF-8 one by one.

#include <string>
#include <string_view>

namespace Platform::Text
{

class PercentEncoding
{
public:
    static std::string EscapeDataString(std::string_view text);
    static std::string EscapeNonAscii(std::string_view text);
    // Decodes %XX escapes; a malformed escape stays as it is.
    static std::string Unescape(std::string_view text);

    // Letters, digits, "-", ".", "_", "~".
    static bool IsUnreserved(char c);
};

} // namespace Platform::Text
