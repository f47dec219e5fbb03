#pragma once

// Turning OpenSSL's per-thread error queue into the room's exceptions. Every failure path of the
// room goes through here, so that no stale entry is left in the queue for the next OpenSSL user on
// the same thread (the TLS layer reads that queue too).

#include <string>
#include <string_view>

namespace Platform::Crypto::Detail
{

// Empties this thread's OpenSSL error queue.
void ClearOpenSslErrors();

// The reason of the oldest queued error as OpenSSL's fixed text (never data from the key or the
// input), or empty when the queue is empty. Clears the queue.
std::string TakeOpenSslReason();

// Throws CryptographicException with `what`, followed by OpenSSL's reason when it gave one.
[[noreturn]] void ThrowOpenSslFailure(std::string_view what);

} // namespace Platform::Crypto::Detail
