#pragma once

// The hub's camel case of a name: the first letter is lowered, and so is each further capital of
// the leading run of capitals, stopping before a capital that a lower-case letter follows
// (IsDraft → isDraft, OSName → osName, URL → url, MinClientVersionIOS → minClientVersionIOS).
// A name that does not start with a capital is left as it is ("access_token").

#include <string>
#include <string_view>

namespace Platform::Text
{

std::string ToCamelCase(std::string_view name);

} // namespace Platform::Text
