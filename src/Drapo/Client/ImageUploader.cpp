/*
 * Uploads one image over a hub connection in chunks and compares the hash in the server's answer
 * with the image's own. The constructor subscribes to confirmations, and UploadAsync starts the
 * coroutine Upload, which opens a streaming call and writes one chunk per confirmed offset.
 * Handler and coroutine meet in the shared State: the handler stores the offset and wakes the
 * coroutine, which takes its next chunk from there. The server's offset, not the count of bytes
 * sent, decides what goes out next.
 */
#include "Drapo/Client/ImageUploader.h"

#include <climits>
#include <optional>
#include <utility>

#include "Drapo/Shared/Extensions/SHA1HashExtensions.h"
#include "Drapo/Shared/Models/Rewards/Requests/UploadLookRequest.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Tasks/AsyncChannel.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/WhenAny.h"
#include "Platform/Text/Json.h"

namespace Drapo::Client
{

namespace
{

constexpr const char* LogTag = "📡 Hubrix";
constexpr const char* UploadMethod = "UploadLookImageWithChannel";
constexpr const char* ConfirmationMethod = "ChunkReceived";

// The offset of a confirmation: its one argument, a 32-bit integer; none for anything else.
std::optional<int> OffsetOf(const std::vector<std::string>& argumentsJson)
{
    if (argumentsJson.size() != 1)
        return std::nullopt;
    try
    {
        // A Platform::Exception from the parser becomes "no offset"; an exception of another kind
        // still leaves the function.
        return Platform::Text::Json::Deserialize<int>(argumentsJson[0]);
    }
    catch (const Platform::Exception&)
    {
        return std::nullopt;
    }
}

} // namespace

struct ImageUploader::State
{
    // Weak: the client that owns the connection may replace or dispose it while the upload runs,
    // which then ends with the connection's failure.
    std::weak_ptr<Platform::Net::HubConnection> connection;
    std::shared_ptr<IChunkSizeProvider> chunkSizeProvider;
    Platform::Disposable registration;
    // The offset the server last confirmed: where the next chunk starts.
    int uploadedOffset = 0;
    // The waiter for the next confirmation, armed before each chunk goes out, so that a
    // confirmation that comes before the wait begins is not lost.
    std::optional<Platform::TaskCompletionSource<bool>> waitForConfirmation;
    // Set by the first UploadAsync and not cleared again, even after a failure: EndAttempt drops
    // the subscription, so a retry needs a new uploader.
    bool started = false;

    void EndAttempt()
    {
        // The registration is taken out before it is disposed, so the second call, from Upload's
        // end or the destructor, finds just an empty one.
        std::exchange(registration, {}).Dispose();
        waitForConfirmation.reset();
    }
};

ImageUploader::ImageUploader(std::shared_ptr<Platform::Net::HubConnection> hubConnection,
                             std::shared_ptr<IChunkSizeProvider> chunkSizeProvider)
    : _state(std::make_shared<State>())
{
    // Only a weak reference is kept, but the pointer must not be null, since it is used for the
    // subscription right below.
    _state->connection = hubConnection;
    _state->chunkSizeProvider = std::move(chunkSizeProvider);
    _state->registration = hubConnection->On(
        ConfirmationMethod,
        [weak = std::weak_ptr<State>(_state)](const std::vector<std::string>& argumentsJson)
        {
            // The handler holds State weakly, as a strong reference would let the subscription
            // keep State alive after uploader and upload are gone.
            auto state = weak.lock();
            if (!state)
                return;
            auto offset = OffsetOf(argumentsJson);
            if (!offset)
            {
                Platform::DefaultLogger().LogWarning(
                    LogTag, "A ChunkReceived confirmation without an integer offset is ignored.");
                return;
            }
            // The offset is stored before the waiter is completed, because the woken coroutine
            // reads it at once. TrySetResult lets a second confirmation for the same chunk pass.
            state->uploadedOffset = *offset;
            if (state->waitForConfirmation)
                state->waitForConfirmation->TrySetResult(true);
        });
}

ImageUploader::~ImageUploader()
{
    _state->EndAttempt();
}

void ImageUploader::ValidateHash(const std::string& hash, std::span<const uint8_t> imageData)
{
    std::string local = Shared::Extensions::SHA1HashExtensions::GetHashSHA1(imageData);
    // The comparison is exact, so the case of the hex digits counts too.
    if (hash != local)
        throw Platform::InvalidOperationException("Invalid hash. Expected: " + local + ". Uploaded hash: " + hash);
}

namespace
{

// Takes the shared State instead of the uploader, so the coroutine's data outlives an uploader
// destroyed during the upload.
Platform::Task<> Upload(std::shared_ptr<ImageUploader::State> state, Platform::Guid lookId,
                        std::vector<uint8_t> imageData, Platform::CancellationToken cancellationToken);

} // namespace

Platform::Task<> ImageUploader::UploadAsync(Platform::Guid lookId, std::vector<uint8_t> imageData,
                                            Platform::CancellationToken cancellationToken)
{
    // A second call gets a failed task instead of a direct throw, so callers handle it where they
    // await.
    if (_state->started)
        return Platform::Task<>::FromException(
            std::make_exception_ptr(Platform::InvalidOperationException("An image uploader uploads once.")));
    _state->started = true;
    return Upload(_state, lookId, std::move(imageData), std::move(cancellationToken));
}

namespace
{

Platform::Task<> Upload(std::shared_ptr<ImageUploader::State> state, Platform::Guid lookId,
                        std::vector<uint8_t> imageData, Platform::CancellationToken cancellationToken)
{
    namespace Json = Platform::Text::Json;
    std::exception_ptr failure;
    try
    {
        // Offsets are 32-bit integers, so a larger size would not survive the cast below; INT_MAX
        // itself is accepted.
        if (imageData.size() > static_cast<size_t>(INT_MAX))
            throw Platform::ArgumentOutOfRangeException("The image is too large to upload.");
        const int length = static_cast<int>(imageData.size());
        const int chunkSize = state->chunkSizeProvider->GetChunkSize();
        // With a size of 0 each chunk would be empty and the offset would have no reason to
        // advance.
        if (chunkSize <= 0)
            throw Platform::InvalidOperationException("The upload chunk size must be positive.");

        Platform::AsyncChannel<std::string> chunks;
        auto writer = chunks.Writer();
        Shared::Models::Rewards::Requests::UploadLookRequest request;
        request.LookId = lookId;
        request.Length = length;
        auto connection = state->connection.lock();
        if (!connection)
            throw Platform::InvalidOperationException("The upload's hub connection is gone.");
        // Not tied to the token: the server knows the length and answers once it holds it.
        auto call = connection->InvokeWithStreamAsync(
            UploadMethod, Json::Serialize(request, Platform::Text::JsonOptions::Hub()), chunks.Reader());
        // Gives up the strong reference, so that waiting for confirmations does not keep the
        // connection alive.
        connection.reset();

        Platform::TaskCompletionSource<> cancelled;
        auto cancellation = cancellationToken.RegisterOnMainThread([cancelled] { cancelled.TrySetCanceled(); });

        // With length 2500 and chunk size 1000, confirmations of 1000, 2000 and 2500 lead to
        // chunks of 1000, 1000 and 500 bytes. A confirmation of 400 after the first chunk would
        // make the next one start at 400. An empty image skips the loop and goes straight to the
        // answer.
        while (state->uploadedOffset < length)
        {
            const int offset = state->uploadedOffset;
            if (offset < 0)
                throw Platform::ArgumentOutOfRangeException("The server confirmed the offset " + std::to_string(offset) +
                                                            ", below the start of the image.");
            const int size = std::min(length - offset, chunkSize);
            std::span<const uint8_t> chunk(imageData.data() + offset, static_cast<size_t>(size));

            Platform::TaskCompletionSource<bool> confirmation;
            state->waitForConfirmation = confirmation;
            // Checked before the write, so a token that is already cancelled sends no further
            // chunk.
            cancellationToken.ThrowIfCancellationRequested();
            writer.TryWrite(Json::Serialize(Platform::Crypto::Base64Encode(chunk)));

            auto confirmed = confirmation.Task();
            // The result is the position in the argument list: 0 for a confirmation, 1 for the
            // server's answer, 2 for cancellation.
            auto first = co_await Platform::WhenAny(confirmed, call, cancelled.Task());
            if (first == 1)
                break; // the server answered (or failed) before confirming: its answer decides
            if (first == 2)
                throw Platform::OperationCanceledException();
        }
        if (state->uploadedOffset > length)
            throw Platform::ArgumentOutOfRangeException("The server confirmed the offset " +
                                                        std::to_string(state->uploadedOffset) +
                                                        ", past the end of the image.");
        // Rethrows if the call failed, which is also how a lost connection ends the upload.
        auto answer = co_await call;
        std::string hash = answer ? Json::Deserialize<std::string>(*answer) : std::string();
        ImageUploader::ValidateHash(hash, imageData);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // The exception is held back until here so that success and failure both drop the subscription
    // before the caller sees the outcome.
    state->EndAttempt();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

} // namespace Drapo::Client
