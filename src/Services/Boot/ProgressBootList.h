/*
 * Declares the object that builds the first boot list and holds what its steps share. The
 * container creates it through Inject, the matching constructor packs the services into one
 * struct, and Build binds the steps to them. The Facebook SDK and the advertising request can be
 * swapped before the steps run. The static coroutine steps receive a shared owner, so a shared_ptr
 * must hold the object by the time a boot runs. The object is kept between boots, which is how a
 * finished Facebook start is remembered and an old push-token subscription is found and dropped.
 */
#pragma once

#include "Api/AccountProgress/IAccountProgressSettings.h"
#include "Api/Analytics/IAnalyticService.h"
#include "Api/Analytics/IAttRequest.h"
#include "Api/Analytics/IGameEventsService.h"
#include "Api/Analytics/IGamePropertyService.h"
#include "Api/ApiProvider/IApiProviderService.h"
#include "Api/Bank/IBankCurrencyService.h"
#include "Api/Client/IAccountProgress.h"
#include "Api/Client/IInternetReachability.h"
#include "Api/Client/IServerConnection.h"
#include "Api/ExternalIP/IExternalIPService.h"
#include "Api/Firebase/IFirebaseServicesInitializer.h"
#include "Api/Messaging/IMessagingService.h"
#include "Api/Messaging/IMessagingTokenReceiver.h"
#include "Api/RemoteConfig/IRemoteConfigService.h"
#include "Api/Server/IServerUsers.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/IFirstEnterService.h"
#include "Api/User/ISessionService.h"
#include "Api/WebErrorHandler/IWebErrorHandle.h"
#include "Framework/Core/IGameServices/IGameServices.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Framework/Device/IDeviceTokenProvider.h"
#include "Framework/Device/IMemoryInfoService.h"
#include "Framework/Logger/ILogFiles.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Application.h"
#include "Platform/Sdk/SignIn/IdentityStandIn.h"
#include "Services/Boot/BootStep.h"
#include "Services/Boot/IServerConnectionRoute.h"
#include "Services/Loading/Maintenance.h"
#include "Services/Loading/SetupAdaptivePerformanceCommand.h"
#include "Services/Localization/ILocalizationInitializer.h"

#include <functional>
#include <memory>
#include <string>

namespace Drapo::ApplicationLayer::LifeCycle
{
// Declared by name only: a shared_ptr member needs no complete type here, and the source file that
// calls it includes the full header.
class ApplicationFocusHandler;
}

namespace Drapo::ApplicationLayer::Boot
{

// The first list of every boot: the device-side services, the server connection, the remote
// configuration and what depends on it (the connection's address, localization, the update and
// maintenance check), sign-in and the onboarding state. Built once; its steps are bound to the
// services, and the Facebook start is remembered across boots of the process. Main thread only;
// one instance for the run.
class ProgressBootList final : public std::enable_shared_from_this<ProgressBootList>
{
public:
    // Tag for messages that come from the server connection; the boot's own messages about it use
    // Bootstrap::LogTag.
    static constexpr const char* HubLogTag = "📡 Hubrix";
    // How long the Facebook step waits for the SDK to report itself initialized.
    static constexpr Platform::TimeSpan FacebookWait = Platform::TimeSpan::FromTicks(10 * Platform::TimeSpan::TicksPerSecond);

    // Filled by position in the injecting constructor, so a new service goes in at the same place
    // here, in Inject, in the constructor's parameters and in its initializer. The steps use the
    // pointers without a null check, so they must all be set before a boot runs.
    struct Services
    {
        std::shared_ptr<Platform::ILogger> logger;
        // Its number is raised by the first step, so a boot that fails later in the list has still
        // been counted.
        std::shared_ptr<UserServices::ISessionService> sessions;
        // Used only to unsubscribe from focus changes; this list does not subscribe it again.
        std::shared_ptr<LifeCycle::ApplicationFocusHandler> applicationFocusHandler;
        // Asked once per run of the list; a negative answer ends the step with an exception.
        std::shared_ptr<Client::Dependencies::IInternetReachability> internetReachability;
        std::shared_ptr<::Framework::Device::IDeviceTokenProvider> deviceTokenProvider;
        std::shared_ptr<::Framework::Device::IMemoryInfoService> memoryInfoService;
        // Its request is awaited before Firebase and analytics are started.
        std::shared_ptr<Api::Analytics::IAttRequest> tracking;
        std::shared_ptr<Api::Firebase::IFirebaseServicesInitializer> firebase;
        std::shared_ptr<Api::Analytics::IAnalyticService> analytics;
        // Called on each run of the list, so a repeated boot in the same process calls it again.
        std::shared_ptr<UserServices::IFirstEnterService> launchTracker;
        std::shared_ptr<Loading::SetupAdaptivePerformanceCommand> adaptivePerformance;
        // Used at two points: Reset comes early, DeleteOld only after the connection and the
        // remote configuration are settled.
        std::shared_ptr<::Framework::Logger::ILogFiles> logFiles;
        // Not essential to the boot: a failed start is logged and the step still completes.
        std::shared_ptr<::Framework::Core::IGameServices::IGameServices> gameServices;
        // May be opened twice in one boot, the second time if the route changed or the connection
        // closed during the fetch.
        std::shared_ptr<Client::IServerConnection> serverConnection;
        // Compares the open connection with the route now in the settings, so that an unchanged
        // route costs no reconnect.
        std::shared_ptr<IServerConnectionRoute> serverConnectionRoute;
        // Its settings are read afresh at each use, because the route can change between two
        // steps.
        std::shared_ptr<API::ApiProvider::IApiProviderService> apiProvider;
        std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> webErrorHandler;
        std::shared_ptr<Api::ExternalIP::IExternalIPService> externalIPService;
        std::shared_ptr<Api::RemoteConfig::IRemoteConfigService> remoteConfig;
        // Used at three points: session start once the connection is settled, init start after the
        // Facebook step, and the attribution subscription after sign-in.
        std::shared_ptr<Api::Analytics::IGameEventsService> events;
        std::shared_ptr<::Framework::Localization::ILocalizationInitializer> localizationInitializer;
        std::shared_ptr<Loading::IMaintenance> maintenance;
        std::shared_ptr<Api::Messaging::IMessagingService> messaging;
        // Receives the advertising identifier, perhaps long after its step has ended, and the
        // device id after sign-in.
        std::shared_ptr<Api::Analytics::IGamePropertyService> gameProperties;
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync;
        std::shared_ptr<AccountProgress::IAccountProgressSettings> accountProgressSettings;
        std::shared_ptr<Client::IAccountProgress> accountProgress;
        // Supplies the types for sign-in and the id for the game properties and the push-token
        // request. It is asked again at each use; the list keeps no copy.
        std::shared_ptr<::Framework::Device::IDeviceInformationProvider> deviceInformation;
        std::shared_ptr<Api::Bank::IBankCurrencyService> bankCurrencyService;
        std::shared_ptr<Api::Messaging::IMessagingTokenReceiver> pushTokenReceiver;
        // Serves the onboarding status, which the boot awaits, and the push-token update, which it
        // does not.
        std::shared_ptr<Shared::IServerUsers> serverUsers;
        // Reloaded by the last step, from the completed steps the server returns.
        std::shared_ptr<Tutorial::ITutorialService> tutorial;
    };

    // The Facebook SDK as the step uses it: start with a completion callback, whether it is
    // initialized, and the app-activation report.
    struct FacebookSdk
    {
        // May call onInitComplete before it returns, much later or not at all; the step copes with
        // each case.
        std::function<void(std::function<void()> onInitComplete)> init;
        // Polled during the wait and read again in the callback, so it has to be cheap and free of
        // side effects.
        std::function<bool()> isInitialized;
        // Called when a completion callback finds the SDK initialized, even if the wait has timed
        // out by then.
        std::function<void()> activateApp;
        // The platform SDK, started with the local server whose Facebook route signs the player
        // in (none: the SDK's logins fail).
        static FacebookSdk Default(std::shared_ptr<const Platform::Sdk::SignIn::IdentityStandIn> identity = nullptr);
    };
    // Asks the platform for the advertising identifier (the engine's request unless replaced).
    using AdvertisingIdentifierRequest =
        std::function<bool(const Platform::Engine::Application::AdvertisingIdentifierCallback&)>;

    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Platform::ILogger>, std::shared_ptr<UserServices::ISessionService>,
        std::shared_ptr<LifeCycle::ApplicationFocusHandler>, std::shared_ptr<Client::Dependencies::IInternetReachability>,
        std::shared_ptr<::Framework::Device::IDeviceTokenProvider>, std::shared_ptr<::Framework::Device::IMemoryInfoService>,
        std::shared_ptr<Api::Analytics::IAttRequest>, std::shared_ptr<Api::Firebase::IFirebaseServicesInitializer>,
        std::shared_ptr<Api::Analytics::IAnalyticService>, std::shared_ptr<UserServices::IFirstEnterService>,
        std::shared_ptr<Loading::SetupAdaptivePerformanceCommand>, std::shared_ptr<::Framework::Logger::ILogFiles>,
        std::shared_ptr<::Framework::Core::IGameServices::IGameServices>, std::shared_ptr<Client::IServerConnection>,
        std::shared_ptr<IServerConnectionRoute>, std::shared_ptr<API::ApiProvider::IApiProviderService>,
        std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle>, std::shared_ptr<Api::ExternalIP::IExternalIPService>,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfigService>, std::shared_ptr<Api::Analytics::IGameEventsService>,
        std::shared_ptr<::Framework::Localization::ILocalizationInitializer>, std::shared_ptr<Loading::IMaintenance>,
        std::shared_ptr<Api::Messaging::IMessagingService>, std::shared_ptr<Api::Analytics::IGamePropertyService>,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync>,
        std::shared_ptr<AccountProgress::IAccountProgressSettings>, std::shared_ptr<Client::IAccountProgress>,
        std::shared_ptr<::Framework::Device::IDeviceInformationProvider>, std::shared_ptr<Api::Bank::IBankCurrencyService>,
        std::shared_ptr<Api::Messaging::IMessagingTokenReceiver>, std::shared_ptr<Shared::IServerUsers>,
        std::shared_ptr<Tutorial::ITutorialService>>;

    // The parameters must keep the order of the types in Inject. Delegating to the constructor
    // below leaves one place where the SDK and identifier-request defaults are set.
    ProgressBootList(
        std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<UserServices::ISessionService> sessions,
        std::shared_ptr<LifeCycle::ApplicationFocusHandler> applicationFocusHandler,
        std::shared_ptr<Client::Dependencies::IInternetReachability> internetReachability,
        std::shared_ptr<::Framework::Device::IDeviceTokenProvider> deviceTokenProvider,
        std::shared_ptr<::Framework::Device::IMemoryInfoService> memoryInfoService,
        std::shared_ptr<Api::Analytics::IAttRequest> tracking,
        std::shared_ptr<Api::Firebase::IFirebaseServicesInitializer> firebase,
        std::shared_ptr<Api::Analytics::IAnalyticService> analytics,
        std::shared_ptr<UserServices::IFirstEnterService> launchTracker,
        std::shared_ptr<Loading::SetupAdaptivePerformanceCommand> adaptivePerformance,
        std::shared_ptr<::Framework::Logger::ILogFiles> logFiles,
        std::shared_ptr<::Framework::Core::IGameServices::IGameServices> gameServices,
        std::shared_ptr<Client::IServerConnection> serverConnection,
        std::shared_ptr<IServerConnectionRoute> serverConnectionRoute,
        std::shared_ptr<API::ApiProvider::IApiProviderService> apiProvider,
        std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> webErrorHandler,
        std::shared_ptr<Api::ExternalIP::IExternalIPService> externalIPService,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfigService> remoteConfig,
        std::shared_ptr<Api::Analytics::IGameEventsService> events,
        std::shared_ptr<::Framework::Localization::ILocalizationInitializer> localizationInitializer,
        std::shared_ptr<Loading::IMaintenance> maintenance, std::shared_ptr<Api::Messaging::IMessagingService> messaging,
        std::shared_ptr<Api::Analytics::IGamePropertyService> gameProperties,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
        std::shared_ptr<AccountProgress::IAccountProgressSettings> accountProgressSettings,
        std::shared_ptr<Client::IAccountProgress> accountProgress,
        std::shared_ptr<::Framework::Device::IDeviceInformationProvider> deviceInformation,
        std::shared_ptr<Api::Bank::IBankCurrencyService> bankCurrencyService,
        std::shared_ptr<Api::Messaging::IMessagingTokenReceiver> pushTokenReceiver,
        std::shared_ptr<Shared::IServerUsers> serverUsers, std::shared_ptr<Tutorial::ITutorialService> tutorial)
        : ProgressBootList(Services{
              std::move(logger), std::move(sessions), std::move(applicationFocusHandler),
              std::move(internetReachability), std::move(deviceTokenProvider), std::move(memoryInfoService),
              std::move(tracking), std::move(firebase), std::move(analytics), std::move(launchTracker),
              std::move(adaptivePerformance), std::move(logFiles), std::move(gameServices),
              std::move(serverConnection), std::move(serverConnectionRoute), std::move(apiProvider),
              std::move(webErrorHandler), std::move(externalIPService), std::move(remoteConfig), std::move(events),
              std::move(localizationInitializer), std::move(maintenance), std::move(messaging),
              std::move(gameProperties), std::move(timeSync), std::move(accountProgressSettings),
              std::move(accountProgress), std::move(deviceInformation), std::move(bankCurrencyService),
              std::move(pushTokenReceiver), std::move(serverUsers), std::move(tutorial)})
    {
    }
    // Takes the services already packed, for use without the container, and calls none of them.
    explicit ProgressBootList(Services services);
    ~ProgressBootList();

    // Calls no service itself. The steps hold plain pointers to this object, so the list can be
    // run again for later boots but not after the object is gone.
    BootSequence Build();

    // Replace the platform's SDK (the composition root's, started with the run's server; tests'
    // own) and the advertising-identifier request (tests).
    void SetFacebookSdk(FacebookSdk sdk) { _facebook = std::move(sdk); }
    // The step ignores the bool the request returns and relies on the callback alone. It reads
    // this member when it runs, so a replacement made after Build still takes effect.
    void SetAdvertisingIdentifierRequest(AdvertisingIdentifierRequest request) { _advertisingIdRequest = std::move(request); }

    // Whether an advertising identifier answer is stored: tracking allowed, no error text (blank
    // counts as none), on Android.
    static bool ShouldStoreAdvertisingId(bool trackingEnabled, const std::string& error,
                                         Platform::Engine::RuntimePlatform platform);

    // True before the first start, false while a start is running and after it succeeds, and true
    // again after a failure or a time-out.
    bool FacebookInitializationNeeded() const { return _facebookInitializationNeeded; }

private:
    // Reports failure by throwing API::NoInternetException; a normal return means the internet is
    // reachable.
    void ThrowIfInternetNotReachable();
    static Platform::Task<> InitLudorService(std::shared_ptr<ProgressBootList> self);
    // Replaces the event handlers and connects to the configured route, with
    // InvalidOperationException if there is none. Serves both as a step and as the reopening part
    // of ActualizeServerConnection.
    static Platform::Task<> OpenServerConnection(std::shared_ptr<ProgressBootList> self);
    // Belongs after both OpenServerConnection and the configuration fetch, as it judges the result
    // of the first by the outcome of the second.
    static Platform::Task<> ActualizeServerConnection(std::shared_ptr<ProgressBootList> self);
    void RequestAdvertisingIdentifier();
    // The wait is bounded by FacebookWait. A failed start or a time-out is logged and not thrown,
    // so the boot can go on without Facebook.
    static Platform::Task<> InitializeFacebook(std::shared_ptr<ProgressBootList> self);
    static Platform::Task<> BootAccountProgress(std::shared_ptr<ProgressBootList> self);
    void SetDeviceId();
    // Keeps at most one subscription waiting, so it can be called on every boot.
    void SubscribeForPushToken();
    // Awaits the server's answer, so an exception from that request leaves this step too and the
    // tutorial is not reloaded.
    static Platform::Task<> InitTutorialStatus(std::shared_ptr<ProgressBootList> self);

    // The built steps point at this member, so the object must stay where it is while a list
    // exists.
    Services _s;
    // Read in place by the wait and by the callback, so replacing it while the step is waiting
    // would make them question a different SDK from the one that was started.
    FacebookSdk _facebook;
    AdvertisingIdentifierRequest _advertisingIdRequest;
    // Starts as true so that the first boot makes the attempt.
    bool _facebookInitializationNeeded = true;
    // The Facebook start the wait is for; a later start's callback does not touch an earlier one.
    int _facebookAttempt = 0;
    // This boot's push-token subscription (a new boot drops the one before).
    Platform::Disposable _pushTokenSubscription;
};

} // namespace Drapo::ApplicationLayer::Boot
