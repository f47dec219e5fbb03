#pragma once

// The gzip bodies of large replies kept by their text: a reply whose JSON text is byte for byte
// one deflated lately (the same catalogue version and player state, asked again by a second
// client or after a reboot) is served from here instead of being deflated again. The text is
// the key (its SHA-256 and length), so a change anywhere in the reply is another body. Safe on
// any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <memory>
#include <string_view>
#include <vector>

namespace DevServer
{

class CompressedBodyCache
{
public:
    // Keeps the bodies of the last `capacity` different texts.
    explicit CompressedBodyCache(size_t capacity = 4);

    // The one gzip stream of the text's bytes that Compressed<> writes.
    std::vector<uint8_t> Compress(std::string_view json);

    // How many texts were deflated (not found here).
    size_t Compressions() const;

private:
    struct Entry
    {
        std::array<uint8_t, 32> Digest;
        size_t Size;
        std::shared_ptr<const std::vector<uint8_t>> Body;
    };

    const size_t _capacity;
    mutable std::mutex _mutex;
    std::list<Entry> _entries; // the last one used first
    size_t _compressions = 0;
};

// The one cache of the start-up replies, for every server of this process.
CompressedBodyCache& StartUpReplyBodies();

} // namespace DevServer
