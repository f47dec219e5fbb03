#pragma once

// The short stand-in for a secret in what a person may read (log lines, error texts, crash
// records): "#" and the first eight hexadecimal digits of an HMAC-SHA256 of the secret under a
// key drawn at random once per process. The same secret has the same tag for the whole run, so
// the lines about one player can be followed, and no tag leads back to its secret: the key never
// leaves the process, and eight digits could not confirm a guess anyway. Any thread.

#include <string>
#include <string_view>

namespace Platform::Crypto
{

std::string SecretTag(std::string_view secret);

// Registers `secret` with its tag for the logger's redaction (Platform/Core/SecretRedaction.h).
// A secret registered already costs one look-up.
void KeepOutOfLogs(std::string_view secret);

} // namespace Platform::Crypto
