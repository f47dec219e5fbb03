/*
 * Finds a text by digest and length in a list ordered by last use; on a miss it deflates the text,
 * puts the body in front and drops the entry at the back when the list is over capacity.
 */
#include "CompressedBodyCache.h"

#include "Drapo/Shared/Models/Compressed.h"
#include "Platform/Crypto/Digests.h"

namespace DevServer
{

// A capacity of 0 becomes 1, so the entry just pushed is not the one popped.
CompressedBodyCache::CompressedBodyCache(size_t capacity) : _capacity(capacity == 0 ? 1 : capacity) {}

std::vector<uint8_t> CompressedBodyCache::Compress(std::string_view json)
{
    const Platform::Crypto::Sha256Digest digest = Platform::Crypto::Sha256(json);
    {
        std::lock_guard lock(_mutex);
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->Size == json.size() && it->Digest == digest)
            {
                // Splicing relinks the node without copying it, so `it` still points at the entry
                // returned below.
                _entries.splice(_entries.begin(), _entries, it);
                return *it->Body;
            }
    }
    // Deflated outside the lock; two callers with one new text may both deflate it.
    auto body = std::make_shared<const std::vector<uint8_t>>(Drapo::Shared::Models::Compressed<>::CompressJson(json));
    std::lock_guard lock(_mutex);
    ++_compressions;
    _entries.push_front({digest, json.size(), body});
    // Each miss adds one entry, so removing one restores the bound.
    if (_entries.size() > _capacity)
        _entries.pop_back();
    return *body;
}

size_t CompressedBodyCache::Compressions() const
{
    std::lock_guard lock(_mutex);
    return _compressions;
}

CompressedBodyCache& StartUpReplyBodies()
{
    static CompressedBodyCache cache;
    return cache;
}

} // namespace DevServer
