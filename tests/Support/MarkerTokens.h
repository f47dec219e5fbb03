#pragma once

// Recognisable secret-looking values for leak checks: a test puts one through a path and then
// searches every log line, error text and file it can see for it.

#include <string>

namespace Support
{

// A token-shaped text that no real code would produce, unique per call within the run.
std::string MarkerToken(const std::string& kind = "token");

// True when `haystack` contains the marker, or a recognisable part of it (its unique core). Any
// other secret (a server-issued token) may be passed too: its part after the last dash stands for
// it only when that part is long enough to be its own.
bool ContainsMarker(const std::string& haystack, const std::string& marker);

} // namespace Support
