#pragma once

// The root scene's component that turns the started engine into a running game: it receives its
// collaborators from the root container (`Construct`), and when the engine starts it, it wires
// the run's progress reactions (closet value, season-pass stars, level, level-up, low memory, the
// push that opened the game), awaits the boot, and only then listens for the quit. It lives as
// long as the root scene, which is the whole run: a reboot boots again without it, so every
// subscription is made once per process. Destroying it ends every subscription but the quit's,
// which lasts until the quit. Handlers catch nothing: a throw reaches the service that raised the
// event. Main thread only.

#include "Api/Analytics/IAnalyticService.h"
#include "Api/Analytics/IGameEventsService.h"
#include "Api/Boot/IBootstrap.h"
#include "Api/Levels/ILevelUpService.h"
#include "Api/Messaging/IMessagingHistory.h"
#include "Api/Messaging/IMessagingService.h"
#include "Api/Progress/IProgressNotificationService.h"
#include "Api/Routing/IRouter.h"
#include "Api/StarPass/IStarPassService.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Core/AssetResources/IAssets.h"
#include "Framework/Device/IMemoryInfoService.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Drapo::CompositionRoot
{

class EntryPoint final : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* LowMemoryTag = "LowMemory";
    // A push received this soon after start-up counts as the one that opened the game.
    static constexpr double PushOpenSeconds = 30.0;

    void Construct(std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                   std::shared_ptr<Api::Boot::IBootstrap> bootstrap,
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
                   std::shared_ptr<ApplicationLayer::StarPass::IStarPassService> starPassService,
                   std::shared_ptr<Platform::ILogger> logger,
                   std::shared_ptr<::Framework::Device::IMemoryInfoService> memoryInfoService,
                   std::shared_ptr<::Framework::Core::AssetResources::IAssets> assets);
    using InjectMethod = Platform::DI::Method<&EntryPoint::Construct>;

    void OnClosetChanged(int prev, int closet);
    void OnPassStarsChange(float previous, float current);
    void OnUserLevelChanged(const ApplicationLayer::UserServices::LevelChange& change);
    void OnLevelUp(const ApplicationLayer::UserServices::LevelChange& change);
    void OnMessageReceive(const Api::Messaging::MessageEventArgs& args);
    void OnLowMemory();
    void ApplicationOnQuitting();

    // The start-up task; done once the boot has ended and the quit is listened for.
    const Platform::Task<>& StartUp() const { return _startUp; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static Platform::Task<> StartAsync(Platform::Engine::Ref<EntryPoint> self, std::shared_ptr<Api::Boot::IBootstrap> bootstrap);
    void LogOpenedFromPush();

    std::shared_ptr<ApplicationLayer::Routing::IRouter> _router;
    std::shared_ptr<Api::Boot::IBootstrap> _bootstrap;
    std::shared_ptr<ApplicationLayer::FloatNotifications::IProgressNotificationService> _levelNotificationService;
    std::shared_ptr<ApplicationLayer::FloatNotifications::IProgressNotificationService> _starsNotificationService;
    std::shared_ptr<::Framework::Storage::IApplicationStorage> _storage;
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<Api::Analytics::IAnalyticService> _analyticService;
    std::shared_ptr<Api::Messaging::IMessagingService> _messagingService;
    std::shared_ptr<Api::Messaging::IMessagingHistory> _messagingHistory;
    std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> _levelUpService;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
    std::shared_ptr<ApplicationLayer::StarPass::IStarPassService> _starPassService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<::Framework::Device::IMemoryInfoService> _memoryInfoService;
    std::shared_ptr<::Framework::Core::AssetResources::IAssets> _assets;

    Platform::Disposable _closetChanged;
    Platform::Disposable _passStarsChanged;
    Platform::Disposable _levelChanged;
    Platform::Disposable _lowMemory;
    Platform::Disposable _levelUp;
    Platform::Disposable _messageReceive;
    Platform::Task<> _startUp;
};

} // namespace Drapo::CompositionRoot
