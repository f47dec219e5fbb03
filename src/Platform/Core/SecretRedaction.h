#pragma once

// The values that must never be written in the clear where a person may read them: the device
// id (the key under which the server keeps the player's token for a reinstall) and the access
// tokens. Each is registered with a short tag (Platform/Crypto/SecretTag.h makes one); the
// default logger hands its handlers every line with each registered value replaced by its tag,
// exception descriptions get the same, and whoever writes outside text for people (the crash
// records) redacts it too. The values themselves travel on unchanged wherever a peer needs them
// (requests, analytics events, the settings store).
//
// Any thread. With nothing registered a check costs one atomic read.

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform
{

class SecretRedaction
{
public:
    // Shorter values are not registered: they would match ordinary text.
    static constexpr size_t MinimumLength = 8;
    // The values registered (or registered again) most recently are kept; the oldest make room.
    static constexpr size_t MaxSecrets = 64;

    // Registers `secret` to be written as `tag`; a value registered already keeps its tag and
    // counts as the newest.
    static void Add(std::string_view secret, std::string_view tag);
    static bool IsRegistered(std::string_view secret);
    // Whether `text` holds any registered value.
    static bool Holds(std::string_view text);
    // `text` with every registered value replaced by its tag.
    static std::string Redact(std::string_view text);
    // Forgets every value (test fixtures).
    static void Reset();
};

} // namespace Platform
