/*
 * Sends a look to its challenge over one of two routes and writes a detailed log entry when that
 * fails. `SubmitLook` starts the command, which comes back into `SaveAsync` with its inputs; there
 * the model is built, the route chosen, and an exception from the route caught, logged and thrown
 * again. The upload route deals with a failed upload itself, so that failure is logged there and
 * does not reach the handler in `SaveAsync`. Both routes work on the one model owned by
 * `SaveAsync`, which is also the model the log describes.
 */
#include "Services/Challenges/SubmitLookService.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/NetworkReachability.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Rx/TaskObservable.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/NumberText.h"
#include "Services/Challenges/SubmitLookCommand.h"
#include "Services/Challenges/SubmitLookModelFactory.h"

#include <optional>
#include <utility>

namespace Drapo::ApplicationLayer::Challenges
{

namespace
{

using Shared::Models::Common::Requests::UploadImageModel;
using Shared::Models::Events::SubmitChallengeLookEvents;
using Shared::Models::Rewards::Requests::SubmitChallengeLookModel;

// Compared exactly with the configured connection name; with another name the picture travels
// inside the look.
constexpr const char* HubConnection = "Hubrix";

// The bytes a padded standard Base64 text decodes to.
int DecodedLength(const std::optional<std::string>& base64)
{
    if (!base64 || base64->empty())
        return 0;
    const std::string& text = *base64;
    size_t padding = 0;
    if (text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    // Four characters carry three bytes, less one for each padding sign: 8 characters ending in
    // one '=' give 8 / 4 * 3 - 1 = 5.
    return static_cast<int>(text.size() / 4 * 3 - padding);
}

// The model with its picture written as the picture's length and SHA-1, so that the log never
// holds the player's picture (megabytes of it).
SubmitChallengeLookModel WithoutPicture(const SubmitChallengeLookModel& model)
{
    // The text is replaced in a copy, so the caller's model keeps its picture.
    SubmitChallengeLookModel shown = model;
    if (shown.LookIcon && shown.LookIcon->Base64Content)
    {
        const std::string& content = *shown.LookIcon->Base64Content;
        // The whole right side is built before the assignment, so `content` is still the old text
        // while its size and digest are taken.
        shown.LookIcon->Base64Content = "<" + std::to_string(content.size()) + " characters, SHA-1 " +
                                        Platform::Crypto::Sha1Hex(std::string_view(content),
                                                                  Platform::Crypto::HexCase::Upper) +
                                        ">";
    }
    return shown;
}

std::string TrueFalse(bool value)
{
    return value ? "True" : "False";
}

std::string FrameRate()
{
    // Derived from a single frame's time, so it is a momentary value and not an average: 0.02
    // seconds gives about 1 / 0.02 = 50.
    const auto* driver = Platform::FrameDriver::Current();
    const float seconds = driver != nullptr ? static_cast<float>(driver->DeltaTime().TotalSeconds()) : 0.0F;
    return Platform::Text::RoundTripString(1.0F / seconds);
}

} // namespace

SubmitLookService::SubmitLookService(
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
    std::shared_ptr<Shared::IServerChallenges> serverChallenges, std::shared_ptr<Shared::IUploadLookImage> uploadLookImage,
    std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlagService, std::shared_ptr<Platform::ILogger> logger,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
    std::shared_ptr<::Framework::Device::IMemoryInfoService> memoryInfoService,
    std::shared_ptr<Client::Dependencies::IInternetReachability> internetReachability,
    std::shared_ptr<API::ApiProvider::IApiProviderService> apiProviderService)
    : _commandExecutor(std::move(commandExecutor)), _serverChallenges(std::move(serverChallenges)),
      _uploadLookImage(std::move(uploadLookImage)), _featureFlagService(std::move(featureFlagService)),
      _logger(std::move(logger)), _gameEventsService(std::move(gameEventsService)),
      _memoryInfoService(std::move(memoryInfoService)), _internetReachability(std::move(internetReachability)),
      _apiProviderService(std::move(apiProviderService))
{
}

Platform::Task<SubmitChallengeLookEvents> SubmitLookService::SubmitLook()
{
    // This method is not a coroutine, so a missing executor throws from the call itself and not
    // through the returned task.
    if (!_commandExecutor)
        throw Platform::InvalidOperationException("SubmitLookService: no command executor");
    // The command's constructor takes an `ISubmitLookService`, so holding the command here instead
    // of the executor would make each need the other to be built.
    return Platform::Rx::ToTask(_commandExecutor->Execute<SubmitLookCommand>());
}

Platform::Task<SubmitChallengeLookEvents>
SubmitLookService::SaveAsync(Shared::Models::Rewards::Responses::ChallengeModel challenge,
                             const ::Network::Data::Look& look, std::string base64Image)
{
    // Taken before the model is built, so the duration in the log covers the whole attempt.
    const Platform::DateTime started = Platform::Engine::WallClock::UtcNow();
    // A failure here reaches the caller without the failure log.
    SubmitChallengeLookModel model = CreateLookModel(challenge, look);
    UploadImageModel image;
    image.Base64Content = std::move(base64Image);

    std::exception_ptr failure;
    try
    {
        // The settings and the flag are read inside the `try`, so a failure there is logged like a
        // failed request. An unset connection takes the route with the picture included.
        const auto& connection = _apiProviderService->GetSettings().Connection();
        if (_featureFlagService->IsEnabledUploadLookImage() && connection && *connection == HubConnection)
            co_return co_await SubmitLookThenUploadImageAsync(model, image, started);
        // The route is awaited inside the `try`, as its exception would otherwise not pass through
        // the handler below.
        co_return co_await SubmitLookWithIncludedImageAsync(model, image);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    _logger->Log(Platform::LogType::Error, LogTag, FailureLog(model, started, failure));
    std::rethrow_exception(failure);
}

Platform::Task<SubmitChallengeLookEvents>
SubmitLookService::SubmitLookWithIncludedImageAsync(SubmitChallengeLookModel& model, const UploadImageModel& image)
{
    // Written into the model that `SaveAsync` holds, not into a copy, so that a failure log can
    // show the picture's length and digest.
    model.LookIcon = image;
    co_return co_await _serverChallenges->SubmitCompressedLook(
        Shared::Models::Compressed<SubmitChallengeLookModel>(model));
}

Platform::Task<SubmitChallengeLookEvents>
SubmitLookService::SubmitLookThenUploadImageAsync(SubmitChallengeLookModel& model, const UploadImageModel& image,
                                                  Platform::DateTime started)
{
    // Not guarded here: a failure of this request goes to `SaveAsync`, which logs it, and no
    // upload is tried, as there is no look id to send the picture under.
    SubmitChallengeLookEvents reply =
        co_await _serverChallenges->SubmitCompressedLook(Shared::Models::Compressed<SubmitChallengeLookModel>(model));

    // The analytics event measures the upload alone, while `started` serves the failure log and so
    // includes the submission.
    const Platform::DateTime uploadStarted = Platform::Engine::WallClock::UtcNow();
    std::exception_ptr failure;
    try
    {
        Shared::Models::Rewards::Requests::UploadLookModel upload;
        upload.LookId = reply.LookId;
        // Copied, not moved, as the picture's length is read again for the event below.
        upload.ImageModel = image;
        co_await _uploadLookImage->UploadLookImage(std::move(upload), Platform::CancellationToken());
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        // The server holds the look already: its reply (events, streak, used stickers) still
        // counts, and a second submission would be refused.
        _logger->Log(Platform::LogType::Error, LogTag, FailureLog(model, started, failure));
        co_return reply;
    }
    const auto milliseconds = (Platform::Engine::WallClock::UtcNow() - uploadStarted).TotalMilliseconds();
    _gameEventsService->TrackUploadingImageLook(static_cast<int>(milliseconds), DecodedLength(image.Base64Content),
                                                reply.LookId);
    co_return reply;
}

std::string SubmitLookService::FailureLog(const SubmitChallengeLookModel& model, Platform::DateTime started,
                                          const std::exception_ptr& error)
{
    std::string message;
    std::string stackTrace;
    // Rethrowing recovers the stored exception's type, so `error` must not be null. Only a
    // `Platform::Exception` gives a stack trace; for the others the text ends with the line break
    // after the message.
    try
    {
        std::rethrow_exception(error);
    }
    catch (const Platform::Exception& e)
    {
        message = e.Message();
        stackTrace = e.StackTrace();
    }
    catch (const std::exception& e)
    {
        message = Platform::ExceptionMessage(e);
    }
    catch (...)
    {
        message = "Unknown exception";
    }

    const bool reachable = _internetReachability != nullptr && _internetReachability->IsInternetReachable();
    const double elapsed = (Platform::Engine::WallClock::UtcNow() - started).TotalMilliseconds();
    std::string text;
    // Each reading that fails (no engine running, say) leaves its part empty.
    text += "Network state: " + SafeExecute([] {
                return std::string(
                    Platform::Engine::NetworkReachabilityName(Platform::Engine::Device::InternetReachability()));
            }) +
            "\n";
    text += "Internet reachable: " + TrueFalse(reachable) + "\n";
    text += "Focus state: " + SafeExecute([] { return TrueFalse(Platform::Engine::Application::IsFocused()); }) +
            "\n";
    text += "Frame rate: " + SafeExecute(FrameRate) + "\n";
    // A missing service throws here so that `SafeExecute` turns it into an empty reading, just
    // like a service that fails.
    const auto memory = [this]() -> ::Framework::Device::IMemoryInfoService&
    {
        if (!_memoryInfoService)
            throw Platform::InvalidOperationException("SubmitLookService: no memory information");
        return *_memoryInfoService;
    };
    text += "RAM state: total = " + SafeExecute([&memory] { return memory().GetTotalReservedRam(); }) +
            " unused = " + SafeExecute([&memory] { return memory().GetUnusedRam(); }) + "\n";
    text += "SubmitCompressedLook request duration: " + Platform::Text::RoundTripString(elapsed) + " ms\n";
    // Serializing is guarded too, so a model that cannot be written still leaves the error message
    // below in the log.
    text += "SubmitModel: " +
            SafeExecute([&model] { return Platform::Text::Json::Serialize(WithoutPicture(model)); });
    text += "\nAn error occurred in method: " + message + "\n" + stackTrace;
    return text;
}

std::string SubmitLookService::SafeExecute(const std::function<std::string()>& part)
{
    // Nothing thrown by `part` may leave here, as it would escape from `FailureLog` and replace
    // the failure being reported.
    try
    {
        return part();
    }
    catch (...)
    {
        return {};
    }
}

} // namespace Drapo::ApplicationLayer::Challenges
