/*
 * Adds look image uploads to the base client's hub calls and settles the hub address that
 * connections open. An upload streams on the current connection without the base client's call
 * lock, and makes at most two whole attempts. The second is made only when the first failed with
 * the connection down and the base class's locked reconnection succeeded. Progress goes out as
 * information events, and a failure inside the coroutine raises one error event before it reaches
 * the caller through the task.
 */
#include "Drapo/Client/HubrixClient.h"

#include "Drapo/Client/ImageUploader.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/NetworkException.h"

namespace Drapo::Client
{

namespace
{

constexpr const char* UploadOperation = "UploadLookImage";

std::string MessageOf(const std::exception_ptr& failure)
{
    return Platform::VisitException(failure, [](const std::exception& e) { return Platform::ExceptionMessage(e); });
}

} // namespace

// The pointer must not be null: it is dereferenced before any member is built.
HubrixClient::HubrixClient(std::shared_ptr<Dependencies::ISharedServiceLocator> serviceLocator)
    : HubrixClient(*serviceLocator)
{
}

HubrixClient::HubrixClient(const Dependencies::ISharedServiceLocator& serviceLocator)
    : HubrixBaseClient(serviceLocator), _chunkSizeProvider(serviceLocator.DefaultChunkSizeProvider())
{
}

Platform::Net::Url HubrixClient::ToHubUrl(const Platform::Net::Url& baseUrl) const
{
    auto hub = baseUrl.Resolve("hub");
    // The error text carries the redacted form of the address, since exception messages end up in
    // event texts.
    if (!hub)
        throw Platform::Net::NetworkException(Platform::Net::NetworkError::InvalidAddress,
                                              "The hub address cannot be made from " + baseUrl.Redacted() + ".");
    return *hub;
}

Platform::Task<> HubrixClient::VerifyAccess()
{
    return HubrixBaseClient::VerifyAccess();
}

namespace
{

// One whole attempt on a fresh uploader of the current connection.
Platform::Task<> UploadOnce(std::shared_ptr<Platform::Net::HubConnection> connection,
                            std::shared_ptr<IChunkSizeProvider> chunkSizeProvider,
                            Shared::Models::Rewards::Requests::UploadLookModel request,
                            Platform::CancellationToken cancellationToken)
{
    // The uploader keeps the connection weakly, and so does this attempt from here on.
    ImageUploader uploader(std::move(connection), std::move(chunkSizeProvider));
    // Decoded for each attempt: a second attempt sends every byte again.
    auto bytes = request.ImageModel->GetByteContent();
    // Awaited here rather than returned, because the uploader lives in this coroutine's frame and
    // must outlast the stream.
    co_await uploader.UploadAsync(request.LookId, std::move(bytes), cancellationToken);
}

} // namespace

Platform::Task<> HubrixClient::UploadLookImage(Shared::Models::Rewards::Requests::UploadLookModel request,
                                               Platform::CancellationToken cancellationToken)
{
    // No connection at all fails at once, before any event.
    std::shared_ptr<Platform::Net::HubConnection> connection;
    // This method is not a coroutine, so a throw would leave it directly; the catch turns it into
    // a failed task, and callers meet every missing connection at their await.
    try
    {
        connection = Connection(*SharedState());
    }
    catch (...)
    {
        return Platform::Task<>::FromException(std::current_exception());
    }
    // The shared state goes along by value, so an upload still running can raise its events after
    // the client is gone.
    return UploadAsync(SharedState(), _chunkSizeProvider, std::move(connection), std::move(request),
                       std::move(cancellationToken));
}

Platform::Task<> HubrixClient::UploadAsync(std::shared_ptr<State> state,
                                           std::shared_ptr<IChunkSizeProvider> chunkSizeProvider,
                                           std::shared_ptr<Platform::Net::HubConnection> connection,
                                           Shared::Models::Rewards::Requests::UploadLookModel request,
                                           Platform::CancellationToken cancellationToken)
{
    auto start = UtcNow();
    std::exception_ptr failure;
    try
    {
        InvokeInformation(*state,
                          std::string("Invoking Hubrix method ") + UploadOperation + " at " + UrlText(*state));
        // The token is the caller's: the client's own does not stand in for a missing one, and
        // the lock is not taken, so other calls go on while the image streams.
        ThrowIfInternetNotReachable(*state);
        std::exception_ptr first;
        try
        {
            // Moving the connection gives up this frame's strong reference; the request is copied
            // because a second attempt needs it again.
            co_await UploadOnce(std::move(connection), chunkSizeProvider, request, cancellationToken);
        }
        catch (...)
        {
            // Still connected means the loss of the connection is not the cause, as with a
            // cancellation, so the failure goes out without a retry. The check reads the
            // connection now in the state, which another call may have replaced meanwhile.
            if (IsConnected(*state))
                throw;
            // Kept for later because co_await is not allowed inside a catch block.
            first = std::current_exception();
        }
        if (!first)
            co_return;

        InvokeInformation(*state, std::string("Attempting to restore Hubrix connection after first invocation of "
                                              "method ") +
                                      UploadOperation + " failed at " + UrlText(*state) + ": " + MessageOf(first));
        // Takes the lock, so it waits behind running hub calls. If it throws, that exception is
        // reported instead of the first one.
        bool restored = co_await TryReconnectAsync(state, cancellationToken);
        if (!restored)
        {
            InvokeInformation(*state, "Failed to restore Hubrix connection at " + UrlText(*state) +
                                          ", rethrowing original exception");
            // Lands in the outer catch below, so the first failure is still raised as an error
            // event.
            std::rethrow_exception(first);
        }
        InvokeInformation(*state, std::string("Hubrix connection restored, trying second attempt to invoke method ") +
                                      UploadOperation + " at " + UrlText(*state));
        // The connection is fetched again because reconnecting replaced the object. A failure here
        // is final and is the one reported.
        co_await UploadOnce(Connection(*state), chunkSizeProvider, request, cancellationToken);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // Raised once per failed upload, with a start time that covers both attempts and the
    // reconnection.
    InvokeError(*state, ServerConnectionErrorEventArgs("Failed to upload image at " + UrlText(*state) + ": " +
                                                           MessageOf(failure),
                                                       failure, std::string(UploadOperation), start, UtcNow()));
    std::rethrow_exception(failure);
}

} // namespace Drapo::Client
