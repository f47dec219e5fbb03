#pragma once

#include "Api/Bank/IBankDialogCloseListener.h"
#include "Api/Bank/IGCOWMarketplaceService.h"
#include "Api/Rewards/IRewardDialog.h"
#include "Api/Scenes/ISceneService.h"
#include "Api/Sync/ISyncService.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Disposable.h"
#include "Services/BankService/BankButtonState.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceAnalytics.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceExchange.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceRemoteConfig.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceUrl.h"

#include <memory>
#include <string>

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

// The marketplace's flow. `OpenMarketplace` opens the signed link (through the engine's URL
// opening; an address the URL policy refuses opens nothing, with one line naming the host only);
// the next focus gain starts the retrying exchange, detached, and stores "ZUDAExchangeOnBoot".
// A reward it leaves pending is shown on the Challenges scene: at a scene focus change to it or
// a bank close while on it, one at a time, under placement "main_scene". Showing a reward locks
// the bank button, tracks the first diamond gain, clears the stored flag, awaits the reward
// dialog, then applies the events and unlocks the button, however the dialog ended (a failed
// dialog is still reported). At start-up a positive credit is exchanged once and shown under
// "app_start". Main thread only; detached work holds the service.
class ZUDAMarketplaceService final : public Api::Bank::IGCOWMarketplaceService,
                                     public Api::Bank::IBankDialogCloseListener,
                                     public std::enable_shared_from_this<ZUDAMarketplaceService>
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Bank::IGCOWMarketplaceService, Api::Bank::IBankDialogCloseListener>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Platform::ILogger>, std::shared_ptr<UserServices::IUserProfile>,
        std::shared_ptr<Sync::ISyncService>, std::shared_ptr<Api::Rewards::IRewardDialog>,
        std::shared_ptr<Scenes::ISceneService>, std::shared_ptr<::Framework::Storage::IApplicationStorage>,
        std::shared_ptr<IGCOWMarketplaceUrl>, std::shared_ptr<BankService::BankButtonState>,
        std::shared_ptr<IGCOWMarketplaceExchange>, std::shared_ptr<IGCOWMarketplaceAnalytics>,
        std::shared_ptr<IGCOWMarketplaceRemoteConfig>, std::shared_ptr<IGCOWMarketplaceCurrencyService>>;

    static constexpr const char* ZUDAExchangeOnBoot = "ZUDAExchangeOnBoot";
    static constexpr const char* LogTag = "ZUDAMarketplaceService";
    static constexpr const char* HeaderKey = "Bank/ZUDARewardHeader";
    static constexpr const char* BodyKey = "Bank/ZUDARewardBody";
    static constexpr const char* MainScenePlacement = "main_scene";
    static constexpr const char* AppStartPlacement = "app_start";

    ZUDAMarketplaceService(std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<UserServices::IUserProfile> profile,
                           std::shared_ptr<Sync::ISyncService> sync, std::shared_ptr<Api::Rewards::IRewardDialog> rewardDialog,
                           std::shared_ptr<Scenes::ISceneService> scenes,
                           std::shared_ptr<::Framework::Storage::IApplicationStorage> storage,
                           std::shared_ptr<IGCOWMarketplaceUrl> url, std::shared_ptr<BankService::BankButtonState> bankButton,
                           std::shared_ptr<IGCOWMarketplaceExchange> exchange,
                           std::shared_ptr<IGCOWMarketplaceAnalytics> analytics,
                           std::shared_ptr<IGCOWMarketplaceRemoteConfig> remoteConfig,
                           std::shared_ptr<IGCOWMarketplaceCurrencyService> currencyService);
    ~ZUDAMarketplaceService() override;

    bool EnableBankButton() const override;
    void Initialize() override;
    void Cleanup() override;
    Platform::Task<> TryShowOnBootAsync() override;
    void OpenMarketplace() override;
    void FocusChange(bool onFocus) override;
    bool ShouldShowOnBoot() override;

    void BankDialogClose() override;

private:
    using Events = Shared::Models::Events::DrapoEvents;

    static Platform::Task<> TryShowAndSendAnalyticsAsync(std::shared_ptr<ZUDAMarketplaceService> self,
                                                         std::string placement, std::optional<Events> events);
    static Platform::Task<> TryShowOnChallengeSceneAsync(std::shared_ptr<ZUDAMarketplaceService> self);
    static Platform::Task<> ExchangeInBackground(std::shared_ptr<IGCOWMarketplaceExchange> exchange);
    void TryShowOn(Scenes::TypedScene scene);

    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<UserServices::IUserProfile> _profile;
    std::shared_ptr<Sync::ISyncService> _sync;
    std::shared_ptr<Api::Rewards::IRewardDialog> _rewardDialog;
    std::shared_ptr<Scenes::ISceneService> _scenes;
    std::shared_ptr<::Framework::Storage::IApplicationStorage> _storage;
    std::shared_ptr<IGCOWMarketplaceUrl> _url;
    std::shared_ptr<BankService::BankButtonState> _bankButton;
    std::shared_ptr<IGCOWMarketplaceExchange> _exchange;
    std::shared_ptr<IGCOWMarketplaceAnalytics> _analytics;
    std::shared_ptr<IGCOWMarketplaceRemoteConfig> _remoteConfig;
    std::shared_ptr<IGCOWMarketplaceCurrencyService> _currencyService;
    bool _moveToStore = false;
    bool _tryingShowReward = false;
    int _levelForUnlockButton = 0;
    Platform::Rx::Disposable _sceneFocus;
};

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
