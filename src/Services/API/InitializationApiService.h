#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Cache/FullSyncModel.h"
#include "Api/Cache/ICacheService.h"
#include "Api/Client/IServerConnection.h"
#include "Api/DressUp/IDressCodeService.h"
#include "Api/FlashSale/ISaleService.h"
#include "Api/Initialization/IInitServicesCommandListener.h"
#include "Api/Initialization/IInitializationApiService.h"
#include "Api/Initialization/IInitializationData.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Api/Server/IServerInitialization.h"
#include "Api/SpecialOffers/ISpecialOfferService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/IChallengeEnvironmentService.h"
#include "Api/User/IFirstEnterService.h"
#include "Api/User/ISessionService.h"
#include "Api/User/IUserData.h"
#include "Api/User/IUserLanguageService.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/ICollectLudorAnalytics.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/API/InitializationAnalyticsProvider.h"

#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Drapo::ApplicationLayer::API
{

// Owns the start-up reply: sends the start-up request (or the tutorial's smaller one), keeps the
// reply as the data in force, installs the player's part of it and hands it to the listening
// services, the flash sales and the wallet (see IInitializationApiService for the order of calls).
//
// During the tutorial the full reply is fetched in the background with the language and sync
// model the tutorial request recorded. A waiter that comes before the reply waits for it; one
// that comes after installs it at once. A failed background request is recorded, not thrown: a
// waiter then sends the request once more and fails with its error if that fails too. The
// background request holds the service while it runs (it is started without waiting); a request
// cancelled by a reboot or the quit is logged at info level, not as a failure. Made by shared
// ownership. Main thread only.
class InitializationApiService final : public IInitializationApiService,
                                       public IInitializationData,
                                       public std::enable_shared_from_this<InitializationApiService>
{
public:
    using Response = Shared::Models::Users::Responses::InitializationResponse;
    using Language = Shared::Models::Common::Bidirectional::Language;
    using Interfaces = Platform::DI::Interfaces<IInitializationApiService, IInitializationData>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Platform::ILogger>, std::shared_ptr<Client::IServerConnection>,
        std::shared_ptr<Api::SpecialOffers::ISpecialOfferService>, std::shared_ptr<Cache::ICacheService>,
        std::shared_ptr<UserServices::ISessionService>, std::shared_ptr<UserServices::IFirstEnterService>,
        std::shared_ptr<::Framework::Device::IDeviceInformationProvider>, std::shared_ptr<Shared::IServerInitialization>,
        std::shared_ptr<UserServices::IChallengeEnvironmentService>, std::shared_ptr<Tutorial::ITutorialService>,
        std::shared_ptr<UserServices::IUserProfile>, std::shared_ptr<UserServices::IUserData>,
        std::shared_ptr<::Framework::Wallet::IWallet>, std::shared_ptr<UserServices::IUserLanguageService>,
        std::shared_ptr<DressUpServices::IDressCodeService>, std::shared_ptr<Api::Analytics::IGameEventsService>,
        std::vector<std::shared_ptr<IInitServicesCommandListener>>,
        std::vector<std::shared_ptr<IInitializeResponseListener>>,
        std::shared_ptr<::Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics::ICollectLudorAnalytics>,
        std::shared_ptr<FlashSaleService::ISaleService>>;

    static constexpr std::string_view LogTag = "InitializationApiService";

    InitializationApiService(
        std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Client::IServerConnection> connection,
        std::shared_ptr<Api::SpecialOffers::ISpecialOfferService> specialOfferService,
        std::shared_ptr<Cache::ICacheService> cacheService, std::shared_ptr<UserServices::ISessionService> sessionService,
        std::shared_ptr<UserServices::IFirstEnterService> firstEnterService,
        std::shared_ptr<::Framework::Device::IDeviceInformationProvider> deviceInformation,
        std::shared_ptr<Shared::IServerInitialization> serverInitialization,
        std::shared_ptr<UserServices::IChallengeEnvironmentService> challengeEnvironmentService,
        std::shared_ptr<Tutorial::ITutorialService> tutorialService, std::shared_ptr<UserServices::IUserProfile> userProfile,
        std::shared_ptr<UserServices::IUserData> userData, std::shared_ptr<::Framework::Wallet::IWallet> wallet,
        std::shared_ptr<UserServices::IUserLanguageService> userLanguageService,
        std::shared_ptr<DressUpServices::IDressCodeService> dressCodeService,
        std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
        std::vector<std::shared_ptr<IInitServicesCommandListener>> initializationListeners,
        std::vector<std::shared_ptr<IInitializeResponseListener>> serverInitializationListeners,
        std::shared_ptr<::Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics::ICollectLudorAnalytics>
            collectLudorAnalytics,
        std::shared_ptr<FlashSaleService::ISaleService> saleService);

    std::shared_ptr<const Response> Data() const override { return _data; }

    bool IsBackgroundLoadingCompleted() const override { return _isBackgroundLoadingCompleted; }
    Platform::Task<> RequestInitializationAsync() override;
    Platform::Task<> RequestTutorialInitializationAsync() override;
    Platform::Task<> RequestInitializationOnBackAsync() override;
    Platform::Task<> InitializeUserAsync() override;
    void InitializeServices() override;
    Platform::Task<> WaitBackgroundLoadingAsync() override;

    // The game language for a system language given by its two-letter code ("en", "pt"); any
    // other gives Default.
    static Language GetMutableLanguage(std::string_view twoLetterLanguage);

    // The tutorial challenge as the game plays it: no tag, and only the requirements whose
    // clothes filter asks for category 1, in their order.
    static void GetTutorialConditions(Shared::Models::Rewards::Responses::ChallengeModel& challenge);
    // The tutorial reply as a full start-up reply.
    static Response Convert(Shared::Models::Users::Responses::TutorialInitializationResponse tutorial);

private:
    Platform::Task<> InitializeBaseInfo();
    Platform::Task<Response> GetDataAsync();
    // The background request's body; a failure is kept for the waiter.
    Platform::Task<> FetchInBackground();
    void TrackTiming(const char* eventName, int64_t milliseconds);

    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Client::IServerConnection> _connection;
    std::shared_ptr<Api::SpecialOffers::ISpecialOfferService> _specialOfferService;
    std::shared_ptr<Cache::ICacheService> _cacheService;
    std::shared_ptr<UserServices::ISessionService> _sessionService;
    std::shared_ptr<::Framework::Device::IDeviceInformationProvider> _deviceInformation;
    std::shared_ptr<Shared::IServerInitialization> _serverInitialization;
    std::shared_ptr<UserServices::IChallengeEnvironmentService> _challengeEnvironmentService;
    std::shared_ptr<Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<UserServices::IUserProfile> _userProfile;
    std::shared_ptr<UserServices::IUserData> _userData;
    std::shared_ptr<::Framework::Wallet::IWallet> _wallet;
    std::shared_ptr<UserServices::IUserLanguageService> _userLanguageService;
    std::shared_ptr<DressUpServices::IDressCodeService> _dressCodeService;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;
    std::vector<std::shared_ptr<IInitServicesCommandListener>> _initializationListeners;
    std::vector<std::shared_ptr<IInitializeResponseListener>> _serverInitializationListeners;
    std::shared_ptr<::Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics::ICollectLudorAnalytics>
        _collectLudorAnalytics;
    std::shared_ptr<FlashSaleService::ISaleService> _saleService;
    InitializationAnalyticsProvider _analyticsProvider;

    std::shared_ptr<const Response> _data;
    bool _isBackgroundLoadingCompleted = false;
    std::shared_ptr<const Response> _backgroundCashedResponse;
    // The failure of the last background request, until a waiter sends it again.
    std::exception_ptr _backgroundFailure;
    std::optional<Platform::TaskCompletionSource<>> _backgroundLoadingCompletionSource;
    Cache::FullSyncModel _syncModel;
    Language _initLanguage = Language::Default;
};

} // namespace Drapo::ApplicationLayer::API
