#pragma once

#include <string_view>

namespace Platform::Net
{

// A strict check of JSON text (RFC 8259): exactly one value, blanks around it allowed, strings
// with valid escapes and valid UTF-8, nesting at most 512 deep. Hub payloads are passed on as
// the text they are, so every text that goes out or comes in is checked whole, once, here; it
// runs at memory speed, unlike a parse that builds values.
bool IsValidJson(std::string_view text);

} // namespace Platform::Net
