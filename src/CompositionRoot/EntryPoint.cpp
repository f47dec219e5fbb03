/*
 * Connects the game's progress, message, memory and quit events to the services that answer them.
 * `Construct` stores the collaborators, `Start` subscribes the handlers and then launches the
 * boot, and `StartAsync` adds the quit handler once the boot has ended. A new level travels in two
 * steps: the profile's change is logged and handed to the level-up service, and that service's own
 * event leads to tracking and to the reward screen. The handlers share only the injected services
 * and the stored subscriptions, so `Construct` must have run before `Start`.
 */
#include "CompositionRoot/EntryPoint.h"

#include "Framework/Analytics/DefaultEvents/DefaultEventModels.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"

#include <utility>
#include <vector>

namespace Drapo::CompositionRoot
{

using ApplicationLayer::FloatNotifications::ProgressStyle;

// Only stores what it receives; no service is called until `Start`. The two notification services
// have the same type and are told apart by their binding ids, so swapping the ids would compile
// and show progress in the wrong place.
void EntryPoint::Construct(
    std::shared_ptr<ApplicationLayer::Routing::IRouter> router, std::shared_ptr<Api::Boot::IBootstrap> bootstrap,
    Platform::DI::Id<ApplicationLayer::FloatNotifications::IProgressNotificationService, "LevelNotification">
        levelNotificationService,
    Platform::DI::Id<ApplicationLayer::FloatNotifications::IProgressNotificationService, "StarsNotification">
        starsNotificationService,
    std::shared_ptr<::Framework::Storage::IApplicationStorage> storage,
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
    std::shared_ptr<Api::Analytics::IAnalyticService> analyticService,
    std::shared_ptr<Api::Messaging::IMessagingService> messagingService,
    std::shared_ptr<Api::Messaging::IMessagingHistory> messagingHistory,
    std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> levelUpService,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
    std::shared_ptr<ApplicationLayer::StarPass::IStarPassService> starPassService, std::shared_ptr<Platform::ILogger> logger,
    std::shared_ptr<::Framework::Device::IMemoryInfoService> memoryInfoService,
    std::shared_ptr<::Framework::Core::AssetResources::IAssets> assets)
{
    _router = std::move(router);
    _bootstrap = std::move(bootstrap);
    // The id wrapper matters only for injection, so just the pointer inside it is kept.
    _levelNotificationService = std::move(levelNotificationService).Value;
    _starsNotificationService = std::move(starsNotificationService).Value;
    _storage = std::move(storage);
    _userProfile = std::move(userProfile);
    _analyticService = std::move(analyticService);
    _messagingService = std::move(messagingService);
    _messagingHistory = std::move(messagingHistory);
    _levelUpService = std::move(levelUpService);
    _gameEventsService = std::move(gameEventsService);
    _starPassService = std::move(starPassService);
    _logger = std::move(logger);
    _memoryInfoService = std::move(memoryInfoService);
    _assets = std::move(assets);
}

// Every subscription here is made before the boot is launched, so an event raised during the boot
// already finds its handler.
void EntryPoint::Start()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // The handlers run inside the services' raises on the main thread; the component ends every
    // subscription but the quit's when it is destroyed, so `this` is alive whenever they run.
    _closetChanged = _userProfile->CurrentClosetValueChanged().Subscribe(
        [this](const ApplicationLayer::UserServices::ClosetValueChange& change)
        { OnClosetChanged(change.Previous, change.Current); });
    _passStarsChanged = _starPassService->StarsChanged().Subscribe(
        [this](const ApplicationLayer::StarPass::StarsChange& change)
        { OnPassStarsChange(change.Previous, change.Current); });
    _levelChanged = _userProfile->LevelChanged().Subscribe(
        [this](const ApplicationLayer::UserServices::LevelChange& change) { OnUserLevelChanged(change); });
    _lowMemory = Platform::Engine::Application::LowMemory().Subscribe([this](const Platform::Unit&) { OnLowMemory(); });
    _levelUp = _levelUpService->LevelUp().Subscribe(
        [this](const ApplicationLayer::UserServices::LevelChange& change) { OnLevelUp(change); });

    // An empty history means no message has come in yet, so the first one is awaited. Otherwise a
    // message arrived before this component started: it is logged at once, with no time check, and
    // `_messageReceive` stays unset.
    if (_messagingHistory->MessageHistory().empty())
        _messageReceive = _messagingService->OnMessageReceive(
            [this](const Api::Messaging::MessageEventArgs& args) { OnMessageReceive(args); });
    else
        LogOpenedFromPush();

    _startUp = StartAsync(Platform::Engine::Ref<EntryPoint>(this), _bootstrap);
}

// Static and given a `Ref` instead of `this`, because the component can be destroyed while the
// boot is awaited. Both parameters are taken by value, so the coroutine holds its own share of the
// bootstrap until it finishes.
Platform::Task<> EntryPoint::StartAsync(Platform::Engine::Ref<EntryPoint> self, std::shared_ptr<Api::Boot::IBootstrap> bootstrap)
{
    co_await bootstrap->Boot();
    // Tested only after the await, when the component may be gone; in that case the quit handler
    // is not added.
    if (!self)
        co_return;
    EntryPoint* entryPoint = self.Get();
    // Owned by the component itself, so it ends in the component's destroy step, after the quit.
    Platform::Engine::Application::Quitting()
        .Subscribe([entryPoint](const Platform::Unit&) { entryPoint->ApplicationOnQuitting(); })
        .AddTo(*entryPoint);
}

// Does not stop a boot that is still running; `StartAsync` notices the destroyed component by its
// own check when it resumes.
void EntryPoint::OnDestroy()
{
    _closetChanged.Dispose();
    _levelChanged.Dispose();
    _passStarsChanged.Dispose();
    // May have been disposed already by `OnMessageReceive`, or never set when the history was not
    // empty, so this relies on `Dispose` being harmless in both cases.
    _messageReceive.Dispose();
    _lowMemory.Dispose();
    _levelUp.Dispose();
    // The quit's subscription is not ended here: the component owns it, and it ends in the
    // component's destroy step (the root scene's, after the quit has been raised).
}

void EntryPoint::OnClosetChanged(int prev, int closet)
{
    // Only a rise is shown: 100 to 150 gives a notification, while 150 to 150 or 150 to 100 gives
    // none.
    if (prev < closet)
        _levelNotificationService->ShowProgressNotification(static_cast<float>(prev), static_cast<float>(closet),
                                                             ProgressStyle::ClosetValue);
}

void EntryPoint::OnPassStarsChange(float previous, float current)
{
    // Unlike the closet value, the change is passed on without comparison, so a fall in stars
    // reaches the service too.
    _starsNotificationService->ShowProgressNotification(previous, current, ProgressStyle::StarsValue);
}

// Records the level in analytics, then queues it with the level-up service; the reward screen is
// not opened here but in `OnLevelUp`, when that service raises its event.
void EntryPoint::OnUserLevelChanged(const ApplicationLayer::UserServices::LevelChange& change)
{
    ::Framework::Analytics::DefaultEvents::Model::LevelAchievedModel model;
    model.Level = change.Level;
    // The change does not supply the score, so it is the closet value at the moment the handler
    // runs.
    model.Score = _userProfile->ClosetValue();
    _analyticService->LogDefaultEvent(model, Api::Analytics::FilteringType::None, {});
    _levelUpService->AddNewLevel(change.Level, change.Rewards);
}

void EntryPoint::OnLevelUp(const ApplicationLayer::UserServices::LevelChange& change)
{
    _gameEventsService->TrackLevelUp(change.Level, change.Rewards);
    // A level granted without rewards is claimed with none.
    std::vector<Shared::Models::Rewards::Responses::UserRewardModel> rewards;
    // `Rewards` can be null, so it is tested before `Get`; the list is copied because `change` is
    // const and belongs to the caller.
    if (!change.Rewards.IsNull())
        rewards = change.Rewards.Get();
    _router->ClaimLevelReward(change.Level, std::move(rewards));
}

// Handles one message at most: whatever its timing, the subscription ends afterwards. The
// message's content is not looked at, only when it arrived.
void EntryPoint::OnMessageReceive(const Api::Messaging::MessageEventArgs&)
{
    const double sinceStartUp = Platform::Engine::Engine::Require().Driver().RealtimeSinceStartup().TotalSeconds();
    // The limit is exclusive: a message at 12.5 seconds is logged as the opening push, one at
    // exactly 30.0 or at 45 is not.
    if (sinceStartUp < PushOpenSeconds)
        LogOpenedFromPush();
    // Kept as the last step because it ends the subscription whose handler is still running.
    _messageReceive.Dispose();
}

void EntryPoint::LogOpenedFromPush()
{
    _analyticService->LogDefaultEvent(::Framework::Analytics::DefaultEvents::Model::OpenedFromPushNotificationModel{},
                                      Api::Analytics::FilteringType::None, {});
}

void EntryPoint::OnLowMemory()
{
    // The figures are read before the unload below, so the log shows the state that raised the
    // warning.
    _logger->LogWarning(LowMemoryTag, "Low memory on device!\nUnused reserved RAM: " + _memoryInfoService->GetUnusedRam() +
                                          "\nTotal reserved RAM: " + _memoryInfoService->GetTotalReservedRam() +
                                          "\nAvailable disk space: " + _memoryInfoService->GetAvailableSpace());
    _assets->UnloadUnused();
}

void EntryPoint::ApplicationOnQuitting()
{
    // Tracked before the flush, so that anything the tracking puts into storage is written out
    // with the rest.
    _gameEventsService->TrackSessionEnds();
    _storage->Flush();
}

} // namespace Drapo::CompositionRoot
