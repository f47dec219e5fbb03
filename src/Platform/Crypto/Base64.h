#pragma once

// Base64 in the two alphabets of RFC 4648: the standard one with padding (what the server sends
// and expects in JSON) and the URL-safe one without padding (the segments of a JSON Web Token).
// Decoding is strict: a character outside the alphabet (whitespace included), a length that no
// encoder produces, or misplaced padding throws FormatException, whose text never quotes the input.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Crypto
{

// Standard alphabet, padded to whole groups of four, no line breaks.
std::string Base64Encode(std::span<const uint8_t> bytes);
// The Base64 of the text's UTF-8 bytes.
std::string Base64Encode(std::string_view utf8Text);
// Expects padding to whole groups of four.
std::vector<uint8_t> Base64Decode(std::string_view base64);

// URL-safe alphabet ("-" and "_"), without padding.
std::string Base64UrlEncode(std::span<const uint8_t> bytes);
std::string Base64UrlEncode(std::string_view utf8Text);
// Accepts the text with or without its padding.
std::vector<uint8_t> Base64UrlDecode(std::string_view base64Url);

} // namespace Platform::Crypto
