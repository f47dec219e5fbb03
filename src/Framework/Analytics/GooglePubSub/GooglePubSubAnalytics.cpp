/*
 * Turns analytics events into JSON messages, stores them in a queue and publishes them from there
 * in batches. LogEventInternal copies the parameters and starts HandleEvent, which builds the
 * message, adds it to the queue and, when the publisher is connected, runs a publishing pass. The
 * pass takes the lock, reads batches from the head, sends them through TryPublishAsync and removes
 * them after success. Initialize has to run first with the feature flag on, since it sets the
 * session start used in the messages and connects the publisher.
 */
#include "Framework/Analytics/GooglePubSub/GooglePubSubAnalytics.h"

#include "Api/Client/GoogleEventPublishException.h"
#include "Framework/Analytics/GooglePubSub/GooglePubSubRequests.h"
#include "Framework/Core/LoggerExtensions.h"
#include "Framework/Core/Web/WebRequestException.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/NewGuid.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Sdk/Android/AndroidBuild.h"
#include "Platform/Sdk/Localization/LocalizationManager.h"
#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/DateTimeFormatter.h"
#include "Platform/Text/EnumTraits.h"
#include "Platform/Text/Json.h"

namespace Framework::Analytics::GooglePubSub
{

namespace
{

using Framework::Logger::LoggerExtensions;

void LogDebug(Platform::ILogger& logger, const std::string& message)
{
    // The Core qualifier is needed: plain LoggerExtensions means the Framework::Logger class here,
    // because of the using declaration above.
    Core::LoggerExtensions::LogDebug(logger, GooglePubSubAnalytics::LogTag, message);
}

} // namespace

GooglePubSubAnalytics::GooglePubSubAnalytics(
    std::shared_ptr<IGooglePubSubMessageQueue> messageQueue,
    std::shared_ptr<Device::IDeviceInformationProvider> deviceInformationProvider,
    std::shared_ptr<Drapo::Api::ExternalIP::IExternalIPService> externalIPService,
    std::shared_ptr<Drapo::Client::IGoogleEventPublisher> publisher,
    std::shared_ptr<Drapo::Api::Identifiers::IIdentifierService> identifierService,
    std::shared_ptr<Platform::ILogger> logger,
    std::shared_ptr<Drapo::Api::FeatureFlag::IFeatureFlagService> featureFlagService,
    std::shared_ptr<Core::TimeSynchronizer::ITimeSync> timeSync,
    std::shared_ptr<Core::Async::IAsyncLocker> locker,
    std::shared_ptr<Drapo::Client::GooglePubSubSettings> settings)
    : _messageQueue(std::move(messageQueue)),
      _deviceInformationProvider(std::move(deviceInformationProvider)),
      _externalIPService(std::move(externalIPService)), _featureFlagService(std::move(featureFlagService)),
      _identifierService(std::move(identifierService)), _publisher(std::move(publisher)),
      _timeSync(std::move(timeSync)), _logger(std::move(logger)), _locker(std::move(locker))
{
    // Null settings are accepted: _configured keeps its default of false, and the sink is off just
    // as with incomplete settings.
    if (settings)
    {
        _endpoint = settings->Endpoint;
        _projectId = settings->ProjectId;
        _topicId = settings->TopicId;
        _credentialsFile = settings->CredentialsFile;
        _configured = settings->IsComplete();
    }
    if (!_configured)
        _logger->LogWarning(LogTag,
                            "Google Cloud Pub/Sub events are off: the build settings name no complete "
                            "\"GooglePubSub\" section (endpoint, project, topic and credential file)");
}

std::string GooglePubSubAnalytics::LocalTimeText()
{
    // The invariant culture keeps the text independent of the device's regional settings, so the
    // receiver can parse one fixed form.
    return Platform::Text::FormatDateTime(Platform::Engine::WallClock::Now(), GooglePubSubMessage::TimeFormat,
                                          Platform::Text::CultureInfo::InvariantCulture());
}

Platform::Task<> GooglePubSubAnalytics::Initialize()
{
    // With the flag off at this point neither the session start is stamped nor the publisher
    // connected. If the flag turns on later in the run, HandleEvent queues messages but finds no
    // connection made here.
    if (!_configured || !_featureFlagService->IsEnableGooglePubSubEvents())
        return Platform::Task<>::CompletedTask();
    // Stamped before connecting, so a failed connection still leaves queued messages with a real
    // session id.
    _startSessionTime = _timeSync->TimeUtcNow();
    try
    {
        // Reading the file and connecting share one try block: a throw from either becomes the
        // error line below, and the caller still gets a completed task.
        const std::string credentialsJson = ReadCredentialsFile(_credentialsFile, *_logger, LogTag);
        _publisher->Connect(credentialsJson, _endpoint, _projectId, _topicId);
    }
    catch (...)
    {
        LoggerExtensions::LogErrorException(_logger.get(), LogTag, std::current_exception(),
                                            "Failed to connect to Google Cloud Pub/Sub");
    }
    return Platform::Task<>::CompletedTask();
}

void GooglePubSubAnalytics::LogDefaultEventInternal(const Drapo::Api::Analytics::IDefaultEventModel&)
{
    (void)_featureFlagService->IsEnableGooglePubSubEvents();
}

void GooglePubSubAnalytics::LogEventInternal(const std::string& eventName,
                                             const Drapo::Api::Analytics::AnalyticsParameters* eventData)
{
    // Checked before the copy, so an unconfigured sink costs nothing per event. The feature flag
    // is read later, in HandleEvent.
    if (!_configured)
        return;
    // The message keeps its own copy: the caller's map is only lent for the call.
    auto data =
        eventData ? std::make_shared<Drapo::Api::Analytics::AnalyticsParameters>(*eventData) : nullptr;
    HandleEvent(shared_from_this(), eventName, std::move(data)).Forget();
}

// A static coroutine that takes its arguments by value: self, name and data live in the coroutine
// frame, so they stay valid after LogEventInternal has returned and its references are gone.
Platform::Task<>
GooglePubSubAnalytics::HandleEvent(std::shared_ptr<GooglePubSubAnalytics> self, std::string name,
                                   std::shared_ptr<Drapo::Api::Analytics::AnalyticsParameters> data)
{
    // Read again for each event, so a change of the remote flag takes effect with the next one.
    if (!self->_featureFlagService->IsEnableGooglePubSubEvents())
        co_return;
    // Queued before the connection is looked at, so an event logged while offline is stored rather
    // than lost.
    const int32_t count = self->_messageQueue->Add(self->ToMessage(name, std::move(data)));
    LogDebug(*self->_logger, "Added Google Cloud Pub/Sub message to queue, count: " + std::to_string(count) +
                                 ", message: " + name);
    if (!self->_publisher->Connected())
    {
        self->_logger->Log(
            Platform::LogType::Warning,
            std::string("Connection to Google Cloud Pub/Sub is not opened. Did you call Connect method?"));
        // The message stays in the queue; a later pass with a connected publisher sends it.
        co_return;
    }
    co_await self->PublishMessagesFromQueueAsync();
}

// Wraps BuildMessage to log which event failed, then lets the exception go on.
GooglePubSubMessage
GooglePubSubAnalytics::ToMessage(const std::string& name,
                                 std::shared_ptr<Drapo::Api::Analytics::AnalyticsParameters> data)
{
    try
    {
        return BuildMessage(name, std::move(data));
    }
    catch (...)
    {
        LoggerExtensions::LogErrorException(_logger.get(), LogTag, std::current_exception(),
                                            "Failed to generate Google Cloud Pub/Sub message " + name);
        // Rethrown because there is no message to return; HandleEvent ends before Add, so nothing
        // half filled enters the queue.
        throw;
    }
}

GooglePubSubMessage
GooglePubSubAnalytics::BuildMessage(const std::string& name,
                                    std::shared_ptr<Drapo::Api::Analytics::AnalyticsParameters> data)
{
    GooglePubSubMessage message;
    message.event_type = name;
    message.event_properties = std::move(data);
    // The time of the event, fixed now because the message may wait in the queue for long.
    // client_upload_time stays empty until a pass sends the message.
    message.client_event_time = LocalTimeText();
    // The field is a plain string, so an unknown address is written as empty text, not as null.
    // The manufacturer, idfa and adid below follow the same rule.
    message.ip_address = _externalIPService->GetExternalIPAddress().value_or("");
    message.language = Platform::Sdk::Localization::LocalizationManager::CurrentLanguage();
    const auto device = _deviceInformationProvider->DeviceInformation();
    message.device_type = Platform::Text::EnumToString(device.Type());
    message.device_model = Platform::Engine::Device::Model();
    message.device_manufacturer = DeviceManufacturer().value_or("");
    message.platform =
        Platform::Engine::Application::Platform() == Platform::Engine::RuntimePlatform::IPhonePlayer
            ? "iOS"
            : Platform::Engine::Application::PlatformName();
    message.os = Platform::Engine::Device::OperatingSystem();
    message.version_name = Platform::Engine::Application::Version();
    // Taken from the session start, not from the current time, so messages built after the same
    // stamp share one id.
    message.session_id = GetUnixTimestamp();
    // Created once and stored with the message, so a message sent again after a failed publish
    // carries the same id as before.
    message.insert_id = Platform::Crypto::NewGuid().ToString('D');
    message.device_id = _identifierService->GetVendorIdentifier();
    message.idfa = _identifierService->GetAdvertisingIdentifier().value_or("");
    message.adid = AdvertisingId().value_or("");
    message.player_id = device.Id();
    return message;
}

// Finds the manufacturer once and keeps it. While nothing was found, as in the editor, on an
// unmatched model or after an exception, the member stays empty and the next message tries again.
std::optional<std::string> GooglePubSubAnalytics::DeviceManufacturer()
{
    if (_deviceManufacturer)
        return _deviceManufacturer;
    try
    {
        if (Platform::Engine::Application::IsEditor())
            return std::nullopt;
        if (Platform::Engine::Application::Platform() == Platform::Engine::RuntimePlatform::Android)
            _deviceManufacturer = Platform::Sdk::Android::AndroidBuild::Manufacturer();
        else
        {
            const std::string model = Platform::Engine::Device::Model();
            // Matches on the prefix, so a model such as "iPhone14,2" gives "iPhone". A model with
            // neither prefix leaves the value empty.
            if (model.starts_with("iPhone"))
                _deviceManufacturer = "iPhone";
            else if (model.starts_with("iPad"))
                _deviceManufacturer = "iPad";
        }
    }
    catch (...)
    {
        // Caught here so that a failed lookup costs one field and not the whole message.
        LoggerExtensions::LogWarningException(_logger.get(), LogTag, std::current_exception(),
                                              "Error while getting device_Manufacturer");
    }
    return _deviceManufacturer;
}

// The platform stand-in has no advertising-identifier client: the identifier is never found.
std::optional<std::string> GooglePubSubAnalytics::AdvertisingId()
{
    return _advertisingID;
}

// Session start in whole milliseconds since the Unix epoch. A tick is 100 nanoseconds, so a start
// one second after the epoch is 10,000,000 ticks past it, and dividing by 10,000 gives 1000.
int64_t GooglePubSubAnalytics::GetUnixTimestamp() const
{
    // From the zero date while nothing was stamped: -62135596800000.
    return (_startSessionTime.Ticks() - Platform::DateTime::UnixEpochTicks) /
           Platform::TimeSpan::TicksPerMillisecond;
}

Platform::Task<> GooglePubSubAnalytics::PublishMessagesFromQueueAsync()
{
    // Held for the whole pass: the sink outlives it only through this handle.
    auto self = shared_from_this();
    // Each event starts its own pass, so several can wait here. One that gets the lock after the
    // queue was drained receives an empty batch and ends at once.
    co_await _locker->LockOrWaitAsync();
    std::exception_ptr failure;
    try
    {
        // Works through the queue until it is empty or a publish fails. With 25 stored messages
        // and a batch size of 10, the rounds send 10, 10 and 5. Messages added during an await
        // join the tail and are picked up by the same pass.
        while (true)
        {
            // Get only reads: the slots stay stored until Remove, so a run that ends during the
            // publish still has them next time.
            GooglePubSubMessageBatch batch = _messageQueue->Get(BatchSize);
            if (!batch.Messages.empty())
            {
                const auto size = batch.Messages.size();
                LogDebug(*_logger, "Publishing " + std::to_string(size) + " Google Cloud Pub/Sub message(s)");
                // One time for the whole batch. It is set on the loaded messages only, so a batch
                // that failed gets a fresh upload time on its next try.
                const std::string uploadTime = LocalTimeText();
                std::vector<std::string> texts;
                texts.reserve(size);
                for (auto& message : batch.Messages)
                {
                    message.client_upload_time = uploadTime;
                    texts.push_back(Platform::Text::Json::Serialize(message));
                }
                const bool published = co_await TryPublishAsync(std::move(texts));
                if (!published)
                    break;
                // Counts slots, not messages: if 2 of 10 slots had no stored message, 8 texts were
                // sent but 10 slots must go, or the head would stay behind.
                const int32_t remaining = _messageQueue->Remove(batch.CoveredSlots);
                LogDebug(*_logger,
                         "Successfully published " + std::to_string(size) +
                             " Google Cloud Pub/Sub message(s), remaining: " + std::to_string(remaining));
            }
            else if (batch.CoveredSlots > 0)
            {
                // Slots whose messages are missing from the store hold nothing to send.
                _messageQueue->Remove(batch.CoveredSlots);
            }
            else
                break;
            if (!_messageQueue->NotEmpty())
                break;
        }
    }
    catch (...)
    {
        // Kept for after the handler, so that an exception from the queue or from serializing is
        // logged and the pass still goes on to release the lock.
        failure = std::current_exception();
    }
    if (failure)
        LoggerExtensions::LogErrorException(
            _logger.get(), LogTag, failure,
            "Unexpected error occurred during Google Cloud Pub/Sub publish, probably something with queue");
    // Reached after a break as well as after a caught exception. Without it, later passes would
    // wait at the lock forever.
    _locker->Unlock();
}

// Sends one batch and reports the outcome as a bool: exceptions from the publisher become a
// warning and false, which makes the pass stop and keep the batch.
Platform::Task<bool> GooglePubSubAnalytics::TryPublishAsync(std::vector<std::string> texts)
{
    // Taken before the texts are moved into the publisher, as the vector's size can't be relied on
    // afterwards.
    const std::string count = std::to_string(texts.size());
    std::exception_ptr failure;
    try
    {
        co_await _publisher->PublishAsync(std::move(texts));
        co_return true;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    std::string message;
    // Picks the most detailed text the exception type allows. For 10 messages refused with status
    // 503, the warning reads "Failed to publish 10 Google Cloud Pub/Sub message(s) with code 503
    // and reason", followed by the response's phrase.
    if (const auto* publish = Platform::TryGetException<Drapo::Client::GoogleEventPublishException>(failure))
        message = "Failed to publish " + count + " Google Cloud Pub/Sub message(s) with code " +
                  std::to_string(publish->Response().StatusCode) + " and reason " +
                  publish->Response().ReasonPhrase;
    else if (const auto* web = Platform::TryGetException<Core::Web::WebRequestException>(failure))
        message = "Failed to publish " + count + " Google Cloud Pub/Sub message(s) with code " +
                  std::to_string(web->ResponseCode()) + " and error " + web->Error();
    else
        message = "Failed to publish " + count + " Google Cloud Pub/Sub message(s) with unexpected error";
    LoggerExtensions::LogWarningException(_logger.get(), LogTag, failure, message);
    co_return false;
}

} // namespace Framework::Analytics::GooglePubSub
