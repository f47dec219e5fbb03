/*
 * Binds the first boot steps to their services and carries out those that need more than a single
 * call. Build only records the steps; the work happens when they are run, and their order matters
 * because later ones use what earlier ones set up: the connection is opened, the remote
 * configuration is fetched, and the connection is then checked against the route now in force. The
 * longer awaited steps are static coroutines that take a shared owner, so this object outlives
 * their suspensions. The Facebook flag and attempt number and the push-token subscription carry
 * over from one boot to the next.
 */
#include "Services/Boot/ProgressBootList.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Sdk/Facebook/FB.h"
#include "Platform/Tasks/Waits.h"
#include "Services/API/NoInternetException.h"
#include "Services/Boot/Bootstrap.h"
#include "Services/LifeCycle/ApplicationFocusHandler.h"

#include <algorithm>
#include <cctype>

namespace Drapo::ApplicationLayer::Boot
{
namespace
{

using SyncStep = BootStep::SyncAction;
using AsyncStep = BootStep::AsyncActionType;

bool IsBlank(const std::string& text)
{
    // Empty text counts as blank too, because all_of holds for an empty range. The character is
    // taken as unsigned since isspace is undefined for negative values, which non-ASCII bytes give
    // where char is signed.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

// The callables are filled by position, so their order must follow the struct's fields. The start
// callable captures the identity and shares it for as long as it lives itself.
ProgressBootList::FacebookSdk
ProgressBootList::FacebookSdk::Default(std::shared_ptr<const Platform::Sdk::SignIn::IdentityStandIn> identity)
{
    // The stand-in SDK keeps no activation record, so the report has nothing to do here.
    return FacebookSdk{[identity](std::function<void()> onInitComplete)
                       { Platform::Sdk::Facebook::FB::Init(std::move(onInitComplete), identity); },
                       [] { return Platform::Sdk::Facebook::FB::IsInitialized(); }, [] {}};
}

// The SDK defaults to one without an identity and the identifier request to the engine's own; the
// setters can replace either before the steps that use them run.
ProgressBootList::ProgressBootList(Services services)
    : _s(std::move(services)),
      _facebook(FacebookSdk::Default()),
      _advertisingIdRequest(&Platform::Engine::Application::RequestAdvertisingIdentifierAsync)
{
}

// Drops a push-token subscription that may still be waiting because no token came during the last
// boot.
ProgressBootList::~ProgressBootList()
{
    _pushTokenSubscription.Dispose();
}

BootSequence ProgressBootList::Build()
{
    // The list lives as long as this object (both are kept for the run); the awaited steps hold
    // the object while they run.
    auto* self = this;
    // Wraps a static coroutine as a step. The owner is taken when the step runs and goes into the
    // coroutine's parameter, which its frame keeps until it finishes. A shared_ptr must already
    // own this object by then, or shared_from_this throws.
    auto shared = [self](Platform::Task<> (*step)(std::shared_ptr<ProgressBootList>)) {
        return AsyncStep([self, step]() { return step(self->shared_from_this()); });
    };
    // Points into this object, so the steps read the services through it and must not run after it
    // is destroyed.
    Services* s = &_s;
    BootSequence list;
    BootStepExtensions::Add(list, SyncStep([s] { s->sessions->IncreaseSessionNumber(); }), "Increasing session number");
    BootStepExtensions::Add(list, SyncStep([s] { s->applicationFocusHandler->UnsubscribeFromFocusChange(); }),
                            "Unsubscribing to focus change");
    // Stands ahead of the steps that open the connection and fetch from outside, so a device
    // without internet stops here with a clear exception and not inside one of them.
    BootStepExtensions::Add(list, SyncStep([self] { self->ThrowIfInternetNotReachable(); }), "Checking internet reachability");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->deviceTokenProvider->InitializeAsync(); }),
                            "Initializing device token");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->memoryInfoService->InitializeAsync(); }),
                            "Initializing memory info");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->tracking->TryRequestAtt(); }), "Requesting tracking status");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->firebase->Initialize(); }), "Initializing Firebase services");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->analytics->Initialize(); }), "Initializing analytics");
    BootStepExtensions::Add(list, SyncStep([s] { s->launchTracker->TrackAppExecution(); }), "Increasing app execution count");
    BootStepExtensions::Add(list, SyncStep([s] { s->adaptivePerformance->Run(); }), "Configuring adaptive performance");
    BootStepExtensions::Add(list, SyncStep([s] { s->logFiles->Reset(); }), "Resetting log files");
    BootStepExtensions::Add(list, shared(&ProgressBootList::InitLudorService), "Init Ludor Game Services");
    // Runs before the remote configuration is fetched, so it uses the route known so far.
    BootStepExtensions::Add(list, shared(&ProgressBootList::OpenServerConnection), "Opening server connection",
                            "loading_opening_server_connection");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->externalIPService->Fetch(); }), "Fetch external IP-Address");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->remoteConfig->Fetch(); }), "Fetching remote config");
    // Follows the fetch, which may have changed the route. Placed ahead of it, this step would
    // compare the connection with the old route and find nothing to do.
    BootStepExtensions::Add(list, shared(&ProgressBootList::ActualizeServerConnection), "Actualizing server connection",
                            "loading_actualizing_server_connection");
    BootStepExtensions::Add(list, SyncStep([s] { s->events->TrackSessionStart(); }), "Send event session_start",
                            "loading_tracking_session_start_event");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->localizationInitializer->Initialize(); }),
                            "Initializing localization", "loading_initializing_localization");
    BootStepExtensions::Add(list, SyncStep([s] { s->maintenance->CheckForUpdateOrMaintenance(); }),
                            "Checking for app update or maintenance", "loading_checking_for_app_update_or_maintenance");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->messaging->Initialize(true); }), "Initializing messaging",
                            "loading_initializing_messaging");
    // Only sends the request; the step ends without waiting for the answer.
    BootStepExtensions::Add(list, SyncStep([self] { self->RequestAdvertisingIdentifier(); }),
                            "Requesting advertisement identifier", "loading_requesting_advertisement_identifier");
    BootStepExtensions::Add(list, shared(&ProgressBootList::InitializeFacebook), "Initializing Facebook",
                            "loading_initializing_facebook");
    BootStepExtensions::Add(list, SyncStep([s] { s->events->TrackInitStart(); }), "Tracking init start event",
                            "loading_tracking_init_start_event");
    BootStepExtensions::Add(list, SyncStep([s] { s->logFiles->DeleteOld(); }), "Deleting old log files",
                            "loading_deleting_old_log_files");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->timeSync->ValidateAndSetTime(); }), "Validating client time",
                            "loading_validating_client_time");
    BootStepExtensions::Add(list, SyncStep([s] { s->accountProgressSettings->DumpToLogIfTesting(); }),
                            "Dumping account progress settings to log (testing only)",
                            "loading_dumping_account_progress_setting");
    // Sign-in comes before the push-token and onboarding steps, which both talk to the server
    // about the user.
    BootStepExtensions::Add(list, shared(&ProgressBootList::BootAccountProgress), "Logging user in",
                            "loading_logging_user_in");
    BootStepExtensions::Add(list, SyncStep([self] { self->SetDeviceId(); }), "Set device id", "loading_set_device_id");
    BootStepExtensions::Add(list, SyncStep([s] { s->bankCurrencyService->Initialize(); }), "Initializing Bank",
                            "loading_initializing_bank");
    BootStepExtensions::Add(list, SyncStep([self] { self->SubscribeForPushToken(); }), "Subscribing for push token receiving",
                            "loading_subscribing_for_push_token_receiving");
    BootStepExtensions::Add(list, SyncStep([s] { s->events->RegisterOnCustomAttributionData(); }),
                            "Subscribing for custom attribution data", "loading_subscribing_for_custom_attribution_data");
    BootStepExtensions::Add(list, shared(&ProgressBootList::InitTutorialStatus), "Reloading tutorial",
                            "loading_reloading_tutorial");
    return list;
}

bool ProgressBootList::ShouldStoreAdvertisingId(bool trackingEnabled, const std::string& error,
                                                Platform::Engine::RuntimePlatform platform)
{
    // With tracking allowed on Android, an error of two spaces still lets the identifier be
    // stored, while the text "denied" does not. On another platform nothing is stored, whatever
    // the answer.
    return trackingEnabled && IsBlank(error) && platform == Platform::Engine::RuntimePlatform::Android;
}

void ProgressBootList::ThrowIfInternetNotReachable()
{
    if (!_s.internetReachability->IsInternetReachable())
        throw API::NoInternetException("Internet is not reachable");
}

// A failure of these game services is logged and goes no further, so the step completes normally
// and the boot can go on without them.
Platform::Task<> ProgressBootList::InitLudorService(std::shared_ptr<ProgressBootList> self)
{
    std::exception_ptr failure;
    try
    {
        co_await self->_s.gameServices->Initialize();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        ::Framework::Logger::LoggerExtensions::LogErrorException(self->_s.logger.get(), failure, "Fail init Ludor Services");
}

Platform::Task<> ProgressBootList::OpenServerConnection(std::shared_ptr<ProgressBootList> self)
{
    const Services& s = self->_s;
    // ActualizeServerConnection may call this a second time in the same boot. If the old handlers
    // stayed, each message would then be logged twice and each error handled twice.
    s.serverConnection->UnsubscribeEventHandlers();
    // The handlers stay until the next opening drops them (above).
    auto logger = s.logger;
    // The handlers are attached before Connect, so that what is raised while connecting reaches
    // them. They hold the logger or the error handler themselves and need nothing from this
    // object.
    s.serverConnection->OnInformation()
        .Subscribe([logger](const Client::ServerConnectionMessageEventArgs& args) { logger->Log(HubLogTag, args.Message()); })
        .LivesAsLongAsItsSource();
    s.serverConnection->OnCompleted()
        .Subscribe([logger](const Client::ServerConnectionSuccessfulMessageEventArgs& args) {
            logger->Log(HubLogTag, args.Message());
        })
        .LivesAsLongAsItsSource();
    auto webErrorHandler = s.webErrorHandler;
    s.serverConnection->OnError()
        .Subscribe([webErrorHandler](const Client::ServerConnectionErrorEventArgs& args) { webErrorHandler->Handle(args); })
        .LivesAsLongAsItsSource();
    // Read at each opening, since the remote configuration may have changed it since the last one.
    // A missing route throws before any connection is attempted.
    const auto& route = s.apiProvider->GetSettings().Route();
    if (!route)
        throw Platform::InvalidOperationException("No server route is configured.");
    // Copied out of the settings, so the address handed to Connect does not depend on them while
    // the connection is being made.
    std::string address = *route;
    co_await s.serverConnection->Connect(std::move(address));
}

// Keeps the connection opened before the fetch if it still fits. Connected at the same route, it
// returns at once; connected at another one, say when the port went from 5000 to 6000, it opens a
// new connection; not connected, it opens one even if the route is unchanged.
Platform::Task<> ProgressBootList::ActualizeServerConnection(std::shared_ptr<ProgressBootList> self)
{
    const Services& s = self->_s;
    // A missing route is just empty text here, for the comparison and the log.
    // OpenServerConnection reads the settings again and throws if there is none.
    std::string route = s.apiProvider->GetSettings().Route().value_or("");
    if (s.serverConnection->Connected())
    {
        if (s.serverConnectionRoute->IsOpenedAt(route))
        {
            s.logger->Log(Bootstrap::LogTag, "Server connection is active and URL didn't change, nothing to do here.");
            co_return;
        }
        s.logger->Log(Bootstrap::LogTag,
                      "Server URL changed from " + s.serverConnection->BaseUrl() + " to " + route + ". Opening new connection.");
    }
    else
    {
        s.logger->Log(Bootstrap::LogTag, "Server connection closed. Possible reason: protocol changed. Opening new connection.");
    }
    co_await OpenServerConnection(self);
}

void ProgressBootList::RequestAdvertisingIdentifier()
{
    // The answer may come later than the step; it holds what it needs itself.
    auto gameProperties = _s.gameProperties;
    // The platform is read when the answer arrives. An answer that does not qualify leaves the
    // stored identifier as it was.
    _advertisingIdRequest([gameProperties](const std::string& advertisingId, bool trackingEnabled, const std::string& error) {
        if (ShouldStoreAdvertisingId(trackingEnabled, error, Platform::Engine::Application::Platform()))
            gameProperties->AdvertisingId(advertisingId);
    });
}

Platform::Task<> ProgressBootList::InitializeFacebook(std::shared_ptr<ProgressBootList> self)
{
    // Once a start has succeeded, later boots skip the step. After a failure or a time-out the
    // flag is true again and the next boot retries.
    if (!self->_facebookInitializationNeeded)
        co_return;
    // Cleared before the start because the SDK may call back from inside init; clearing it
    // afterwards would erase a failure the callback had just recorded.
    self->_facebookInitializationNeeded = false;
    // Numbers the starts, so that a callback of start 1 arriving during start 2 cannot change the
    // flag that start 2 is responsible for.
    const int attempt = ++self->_facebookAttempt;
    // Shared with the callback, which may still come after this coroutine has ended.
    auto completed = std::make_shared<bool>(false);
    // Weak, so that a callback held by the SDK does not keep the boot list alive.
    std::weak_ptr<ProgressBootList> weak = self;
    self->_facebook.init([weak, attempt, completed] {
        auto list = weak.lock();
        if (!list)
            return;
        // True when this start has already been settled, for example by the time-out below. A
        // failure reported then is ignored, as it was logged once. A success still reports the
        // activation and, if no newer start was made, clears the flag so that the next boot does
        // not start the SDK again.
        const bool lateAnswer = *completed;
        *completed = true;
        if (list->_facebook.isInitialized())
        {
            list->_facebook.activateApp();
            if (attempt == list->_facebookAttempt)
                list->_facebookInitializationNeeded = false;
        }
        else if (!lateAnswer && attempt == list->_facebookAttempt)
        {
            list->_facebookInitializationNeeded = true;
            list->_s.logger->LogError(Bootstrap::LogTag, "Failed to Initialize the Facebook SDK");
        }
    });

    // A start that never completes never reports itself initialized: the wait is bounded.
    auto timeout = Platform::Delay(FacebookWait, Platform::DelayType::Unscaled);
    // Plain pointers are enough: what they point to is held by this coroutine's frame, directly or
    // through its shared pointers, until the wait ends.
    auto* sdk = &self->_facebook;
    bool* done = completed.get();
    auto* bound = &timeout;
    // The SDK is asked as well as the callback, so a start that becomes initialized without
    // calling back ends the wait then and not after the full ten seconds.
    std::function<bool()> finished = [sdk, done, bound] { return *done || sdk->isInitialized() || bound->IsCompleted(); };
    auto waiting = Platform::WaitUntil(finished);
    co_await waiting;
    // Tests the outcome and not the timer, so a start that succeeds just as the time runs out
    // still counts as a success.
    if (!*completed && !sdk->isInitialized())
    {
        // Time-out: counted as a failed start; a late answer no longer changes the outcome.
        *completed = true;
        self->_facebookInitializationNeeded = true;
        self->_s.logger->LogError(Bootstrap::LogTag, "Failed to Initialize the Facebook SDK");
    }
}

Platform::Task<> ProgressBootList::BootAccountProgress(std::shared_ptr<ProgressBootList> self)
{
    // Held in a local so that it lasts until the awaited sign-in has finished with it.
    auto information = self->_s.deviceInformation->DeviceInformation();
    co_await self->_s.accountProgress->Boot(information.Type(), information.Types());
}

void ProgressBootList::SetDeviceId()
{
    _s.gameProperties->DeviceId(_s.deviceInformation->DeviceInformation().Id());
}

void ProgressBootList::SubscribeForPushToken()
{
    // One token per boot: a subscription left waiting by an earlier boot goes first.
    _pushTokenSubscription.Dispose();
    // The handler captures these two services and not this object, so a token that arrives later
    // needs nothing from the list.
    auto serverUsers = _s.serverUsers;
    auto deviceInformation = _s.deviceInformation;
    _pushTokenSubscription = _s.pushTokenReceiver->OnTokenReceived(
        [serverUsers, deviceInformation](const std::string& token, Platform::IDisposable& subscription) {
            // Disposed before the request is sent, so that a further token does not send a second
            // request in the same boot.
            subscription.Dispose();
            Shared::Models::Users::Requests::UpdatePushTokenRequest request;
            request.Token = token;
            request.DeviceId = deviceInformation->DeviceInformation().Id();
            // Not awaited: the handler returns at once, and the boot does not depend on the
            // outcome.
            serverUsers->UpdatePushToken(std::move(request)).Forget();
        });
}

Platform::Task<> ProgressBootList::InitTutorialStatus(std::shared_ptr<ProgressBootList> self)
{
    auto status = co_await self->_s.serverUsers->GetOnboardingStatus();
    std::vector<Tutorial::ITutorialService::Step> steps;
    // A null list is treated as no completed steps: the tutorial service is still reloaded, with
    // an empty list.
    if (!status.CompletedOnboardingSteps.IsNull())
        steps = *status.CompletedOnboardingSteps;
    self->_s.tutorial->ReloadTutorialService(std::move(steps));
}

} // namespace Drapo::ApplicationLayer::Boot
