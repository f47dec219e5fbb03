#pragma once

#include <string>

namespace Drapo::Client::Detail
{

// A record's JSON text for a trace, with the value of every member named "AccessToken",
// "FirebaseToken", "Token" or "access_token" (in any letter case, at any depth) replaced by
// "***" unless it is null. A text that is not JSON is left out whole. Never throws.
std::string RedactTokens(const std::string& json);

} // namespace Drapo::Client::Detail
