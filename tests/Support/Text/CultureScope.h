#pragma once

// Culture switching for tests. Linking this file registers the reset that puts the current
// culture back to the environment's after every test, so a test may switch freely.

#include <string_view>

namespace Support
{

// Makes the named culture ("de-DE", "" for the invariant one) current for the rest of the test.
void UseCulture(std::string_view name);

} // namespace Support
