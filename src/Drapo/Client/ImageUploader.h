#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Api/Client/IChunkSizeProvider.h"
#include "Platform/Core/Guid.h"
#include "Platform/Net/Forward.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Client
{

// One attempt of a streamed look-image upload on one hub connection. The server drives it: the
// uploader sends one chunk (of the provider's size, the last one shorter), waits until the server
// confirms through "ChunkReceived" the offset up to which it holds the image, and goes on from
// that offset; the server answers the invocation with the upper-case SHA-1 of what it received,
// which must equal the client's digest exactly.
//
// While it waits for a confirmation it also watches the invocation and the token: a server that
// answers early stops the sending (the digest decides), one that fails or loses its connection
// ends the upload with that failure, and a cancelled token ends it as cancelled (the invocation
// itself is left to the server). A confirmed offset below 0 or past the image fails the upload.
// Its "ChunkReceived" handler lives as long as the attempt: no confirmation reaches a finished
// uploader. One upload at a time per connection (confirmations carry no upload identity). Main
// thread only.
class ImageUploader
{
public:
    ImageUploader(std::shared_ptr<Platform::Net::HubConnection> hubConnection,
                  std::shared_ptr<IChunkSizeProvider> chunkSizeProvider);
    ~ImageUploader();
    ImageUploader(const ImageUploader&) = delete;
    ImageUploader& operator=(const ImageUploader&) = delete;

    // Streams the image and checks the server's digest. Once per uploader.
    Platform::Task<> UploadAsync(Platform::Guid lookId, std::vector<uint8_t> imageData,
                                 Platform::CancellationToken cancellationToken);

    // Throws InvalidOperationException "Invalid hash. Expected: <local>. Uploaded hash: <server>"
    // unless `hash` is exactly the upper-case SHA-1 of `imageData`.
    static void ValidateHash(const std::string& hash, std::span<const uint8_t> imageData);

    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace Drapo::Client
