#pragma once

#include "Api/Client/GooglePubSubSettings.h"
#include "Api/Client/IGoogleEventPublisher.h"
#include "Api/ExternalIP/IExternalIPService.h"
#include "Api/FeatureFlag/IFeatureFlagService.h"
#include "Api/Identifiers/IIdentifierService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Framework/Analytics/BaseAnalytics.h"
#include "Framework/Analytics/GooglePubSub/IGooglePubSubMessageQueue.h"
#include "Framework/Core/Async/IAsyncLocker.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Framework::Analytics::GooglePubSub
{

// The first analytics sink: every event (while the remote switch `IsEnableGooglePubSubEvents` is
// on) becomes one message, enriched with the device's and the installation's facts, that is kept
// in the persistent queue and published with whatever else is queued, oldest first, in batches of
// up to `BatchSize`. A batch leaves the queue only once its publish has succeeded; a failed
// publish keeps it and ends the pass with one warning, and the next event starts the next pass.
//
// Order of events: `Initialize` (run by every boot) stamps the session's start on the server
// clock and connects the publisher with the credential file named by the settings (an error line
// when that fails: the sink then queues without publishing for the run). `LogEvent` queues the
// message inside the caller's call and starts a pass, which runs under the sink's own lock, so
// passes never overlap and no batch is published twice; the caller never waits and never sees a
// failure. Without complete settings (no credential, endpoint, project or topic) the sink is off
// from construction, which one line says: nothing is queued or published. Default events are not
// sent. Main thread only; a pass keeps the sink alive.
class GooglePubSubAnalytics final : public BaseAnalytics,
                                    public std::enable_shared_from_this<GooglePubSubAnalytics>
{
public:
    static constexpr bool UseDevelopmentCredentials = false;
    static constexpr bool UseProductionCredentials = true;
    static constexpr const char* LogTag = "Google Pub/Sub";
    static constexpr int32_t BatchSize = 10;

    using Inject = Platform::DI::Constructor<
        std::shared_ptr<IGooglePubSubMessageQueue>, std::shared_ptr<Device::IDeviceInformationProvider>,
        std::shared_ptr<Drapo::Api::ExternalIP::IExternalIPService>,
        std::shared_ptr<Drapo::Client::IGoogleEventPublisher>,
        std::shared_ptr<Drapo::Api::Identifiers::IIdentifierService>, std::shared_ptr<Platform::ILogger>,
        std::shared_ptr<Drapo::Api::FeatureFlag::IFeatureFlagService>,
        std::shared_ptr<Core::TimeSynchronizer::ITimeSync>, std::shared_ptr<Core::Async::IAsyncLocker>,
        std::shared_ptr<Drapo::Client::GooglePubSubSettings>>;
    GooglePubSubAnalytics(std::shared_ptr<IGooglePubSubMessageQueue> messageQueue,
                          std::shared_ptr<Device::IDeviceInformationProvider> deviceInformationProvider,
                          std::shared_ptr<Drapo::Api::ExternalIP::IExternalIPService> externalIPService,
                          std::shared_ptr<Drapo::Client::IGoogleEventPublisher> publisher,
                          std::shared_ptr<Drapo::Api::Identifiers::IIdentifierService> identifierService,
                          std::shared_ptr<Platform::ILogger> logger,
                          std::shared_ptr<Drapo::Api::FeatureFlag::IFeatureFlagService> featureFlagService,
                          std::shared_ptr<Core::TimeSynchronizer::ITimeSync> timeSync,
                          std::shared_ptr<Core::Async::IAsyncLocker> locker,
                          std::shared_ptr<Drapo::Client::GooglePubSubSettings> settings);

    AnalyticProvider Provider() const override { return AnalyticProvider::PubSub; }
    // Already complete when it returns.
    Platform::Task<> Initialize() override;
    // The settings name everything publishing needs.
    bool IsConfigured() const { return _configured; }

    // The device's local time in the messages' format.
    static std::string LocalTimeText();

protected:
    void LogDefaultEventInternal(const Drapo::Api::Analytics::IDefaultEventModel& model) override;
    void LogEventInternal(const std::string& eventName,
                          const Drapo::Api::Analytics::AnalyticsParameters* eventData) override;

private:
    static Platform::Task<> HandleEvent(std::shared_ptr<GooglePubSubAnalytics> self, std::string name,
                                        std::shared_ptr<Drapo::Api::Analytics::AnalyticsParameters> data);
    GooglePubSubMessage ToMessage(const std::string& name,
                                  std::shared_ptr<Drapo::Api::Analytics::AnalyticsParameters> data);
    GooglePubSubMessage BuildMessage(const std::string& name,
                                     std::shared_ptr<Drapo::Api::Analytics::AnalyticsParameters> data);
    Platform::Task<> PublishMessagesFromQueueAsync();
    Platform::Task<bool> TryPublishAsync(std::vector<std::string> texts);
    int64_t GetUnixTimestamp() const;
    std::optional<std::string> DeviceManufacturer();
    std::optional<std::string> AdvertisingId();

    std::string _endpoint;
    std::string _projectId;
    std::string _topicId;
    std::filesystem::path _credentialsFile;
    bool _configured = false;
    std::shared_ptr<IGooglePubSubMessageQueue> _messageQueue;
    std::shared_ptr<Device::IDeviceInformationProvider> _deviceInformationProvider;
    std::shared_ptr<Drapo::Api::ExternalIP::IExternalIPService> _externalIPService;
    std::shared_ptr<Drapo::Api::FeatureFlag::IFeatureFlagService> _featureFlagService;
    std::shared_ptr<Drapo::Api::Identifiers::IIdentifierService> _identifierService;
    std::shared_ptr<Drapo::Client::IGoogleEventPublisher> _publisher;
    std::shared_ptr<Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Core::Async::IAsyncLocker> _locker;
    Platform::DateTime _startSessionTime;
    std::optional<std::string> _advertisingID;
    std::optional<std::string> _deviceManufacturer;
};

} // namespace Framework::Analytics::GooglePubSub
