#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace DevServer
{

class AccountStore;
class HubMethodTable;
class LookStore;
class OperationTable;

// Faults of the look-image upload. Each one queued acts on one upload, the next to start.
enum class UploadFault
{
    // The first confirmation names an offset half a chunk short of what was sent; the server
    // keeps only that much, so the client sends the rest again.
    SmallerOffset,
    // The first chunk after the first is confirmed with the offset confirmed before it (the
    // server drops that chunk), so the client sends it again.
    RepeatedOffset,
    // The digest of the right bytes in lower-case hexadecimal.
    LowerCaseDigest,
    // The digest of other bytes.
    WrongDigest,
    // The connection drops once the server holds `DropAfterBytes` bytes.
    Drop,
    // The upload is answered with a server error at once (nothing is confirmed).
    Refuse,
    // Before the first confirmation the client is called with one that is not an integer.
    NonIntegerConfirmation,
};

// Thread-safe: tests queue faults, the server's thread takes them.
class UploadSwitches
{
public:
    void Next(UploadFault fault, size_t dropAfterBytes = 0);
    void Reset();

    // Uploads started, and the sizes of the chunks the last one received, in order.
    int Uploads() const;
    std::vector<size_t> LastChunks() const;
    // Called by the upload.
    void Started();
    void Received(size_t chunkSize);

    struct Taken
    {
        UploadFault fault;
        size_t dropAfterBytes;
    };
    std::optional<Taken> Take();

private:
    mutable std::mutex _mutex;
    std::deque<Taken> _faults;
    int _uploads = 0;
    std::vector<size_t> _lastChunks;
};

// The largest image the server takes: a larger announced length is refused before anything is
// allocated.
constexpr size_t MaxLookImageBytes = 5 * 1024 * 1024;

// The hub method "UploadLookImageWithChannel" (for a signed-in player, for a look of theirs
// submitted without a picture, LookStore.h): a stream of Base64 chunks and
// {"lookId":..,"length":n}. The whole image becomes the look's picture when the digest answered is
// its own and it is a picture the store keeps. After each chunk it calls the client's "ChunkReceived" with the
// offset it holds the image up to (where the next chunk starts); once it holds `length` bytes it
// answers the upper-case hexadecimal SHA-1 of them, unless a fault says otherwise. The per-method
// switches of the operation table count the calls and add their delay to every answer and
// confirmation.
void RegisterLookImageUpload(HubMethodTable& methods, OperationTable& operations, UploadSwitches& switches,
                             AccountStore& accounts, LookStore& looks);

} // namespace DevServer
