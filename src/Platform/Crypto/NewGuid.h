#pragma once

#include "Platform/Core/Guid.h"

namespace Platform::Crypto
{

// A random version-4 identifier (RFC 9562): 122 bits from the secure random generator, the
// version nibble 4 and the variant bits 10. Safe to call from any thread.
Guid NewGuid();

} // namespace Platform::Crypto
