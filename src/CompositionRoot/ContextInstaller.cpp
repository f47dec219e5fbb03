/*
 * Fills the game's dependency container, so that services, dialogs and settings can be asked for
 * by contract. InstallBindings goes through fixed stages: the run's settings, the shared
 * extensions, the feature installers and last the single bindings; later stages resolve the
 * LaunchOptions that the first one binds. Factories given as lambdas resolve what they need when
 * they are called, so they may name contracts that are bound further down. The static options of
 * the outside networks' SDKs are set on the way. Numbers beside the entries give their place in
 * the stage's list, and order counts where several objects answer to one contract.
 */
#include "CompositionRoot/ContextInstaller.h"
#include "Api/Cache/ICacheSavingConfigs.h"
#include "CompositionRoot/CoreInstaller.h"
#include "CompositionRoot/InstallerExtensions.h"
#include "Framework/Advertising/AdvertisingService/NullObjects/NullAdvertisingProvider.h"
#include "Framework/Advertising/AdvertisingService/NullObjects/NullAdvertisingService.h"
#include "Services/ChallengeScreen/BottomMenu/BottomMenuService.h"
#include "Services/Advertising/IronSourceProvider.h"
#include "Services/Advertising/NullObjects/NullAdvertisingRemoteService.h"
#include "Services/Advertising/RewardDialogService.h"
#include "Services/CurrencyView/CurrencyViewService.h"
#include "Services/ExtraRewardsFlow/ExtraRewardsFlowService.h"
#include "Framework/Advertising/IronSourceService/IronSourceAdQualityService.h"
#include "Framework/Advertising/IronSourceService/IronSourceAdsService.h"
#include "Framework/Advertising/IronSourceService/IronSourceSettings.h"
#include "Platform/Sdk/IronSource/IronSource.h"
#include "Services/BankService/BankModel.h"
#include "Views/ChallengeScreen/BottomMenu/NavigationService.h"
#include "Views/ChallengeScreen/BottomMenu/ScreenNavigation.h"
#include "Views/Bank/BankDialogHandler.h"
#include "Services/Iap/BankInstaller.h"
#include "Services/DailyBonus/DailyBonusInstaller.h"
#include "CompositionRoot/Placeholders/ChallengeSubmitOfferPlaceholder.h"
#include "CompositionRoot/Placeholders/ConnectSocialAccountProgressDialogsPlaceholder.h"
#include "CompositionRoot/Placeholders/ContactUsServicePlaceholder.h"
#include "CompositionRoot/Placeholders/CriticalErrorDialogsPlaceholder.h"
#include "CompositionRoot/Placeholders/DeepLinkServicePlaceholder.h"
#include "CompositionRoot/Placeholders/DoomsdayScreensPlaceholder.h"
#include "CompositionRoot/Placeholders/HelpCenterServicePlaceholder.h"
#include "CompositionRoot/Placeholders/ProfileOperationsPlaceholder.h"
#include "CompositionRoot/Placeholders/ProfileSavingServicePlaceholder.h"
#include "CompositionRoot/Placeholders/ProfileServicePlaceholder.h"
#include "CompositionRoot/Placeholders/RateUsServicePlaceholder.h"
#include "CompositionRoot/Placeholders/SaleServicePlaceholder.h"
#include "CompositionRoot/Placeholders/ShowDialoguesOnStartApplicationServicePlaceholder.h"
#include "CompositionRoot/Placeholders/SpecialOfferLocalizationServicePlaceholder.h"
#include "CompositionRoot/Placeholders/SpecialOfferServicePlaceholder.h"
#include "CompositionRoot/Placeholders/StarPassServicePlaceholder.h"
#include "CompositionRoot/Placeholders/StarPassViewServicePlaceholder.h"
#include "Drapo/Client/HubrixClient.h"
#include "Framework/Provider/TapResearch/TapResearchProviderInstaller.h"
#include "Framework/Provider/Tapjoy/TapjoyProviderInstaller.h"
#include "Platform/Sdk/Tapjoy/Tapjoy.h"
#include "Services/Tapjoy/ShowTapJoyExchangeService.h"
#include "Services/Tapjoy/TapjoyInstaller.h"
#include "Services/Tapjoy/TapjoyModel.h"
#include "Platform/Sdk/TapResearch/TapResearch.h"
#include "Services/TapResearch/TapResearchExchanger.h"
#include "Services/TapResearch/TapResearchModel.h"
#include "Services/TapResearch/TapResearchServiceInstaller.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceInstaller.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceRemoteConfig.h"
#include "Drapo/Shared/LocalServer.h"
#include "Framework/Analytics/AnalyticsInstaller.h"
#include "Framework/Analytics/AppsFlyerAnalytics/AppsFlyerSettings.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/IAppsFlyerConversionConfig.h"
#include "Framework/Analytics/GooglePubSub/GooglePubSubSettingsReader.h"
#include "Framework/Core/Commands/CommandExtensions.h"
#include "Framework/Core/IGameServices/GameServices.h"
#include "Framework/Core/InstallerExtensions.h"
#include "Framework/Device/DeviceInstaller.h"
#include "Framework/Device/MemoryInfoInstaller.h"
#include "Framework/Device/SimpleVibrationService.h"
#include "Framework/Firebase/FirebaseInstallerExtensions.h"
#include "Framework/Firebase/FirebaseServiceLocator.h"
#include "Framework/Firebase/FirebaseServicesInstaller.h"
#include "Framework/Firebase/FirebaseSettings.h"
#include "Framework/InGamePopup/InGamePopupInstaller.h"
#include "Framework/Logger/LoggerInstaller.h"
#include "Framework/Messaging/MessagingInstaller.h"
#include "Framework/Messaging/MessagingTokenInstaller.h"
#include "Framework/NativePopup/NativePopupAndroid.h"
#include "Framework/Screenshot/ScreenshotInstaller.h"
#include "Framework/Sharing/SharingInstaller.h"
#include "Framework/Shop/RemoteShop.h"
#include "Framework/Storage/StorageInstaller.h"
#include "Framework/Timers/ChallengeNotificationService.h"
#include "Framework/Timers/TimeConvertorService.h"
#include "Framework/Wallet/WalletInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Sdk/SignIn/IdentityStandIn.h"
#include "Presenters/Routing/Router.h"
#include "Services/API/ApiInstaller.h"
#include "Services/Analytics/AnalyticsEventsInstaller.h"
#include "Services/Analytics/GamePropertyService.h"
#include "Services/Authentication/AuthenticationInstallers.h"
#include "Services/Authorization/BaseDeleteAccountService.h"
#include "Services/Boot/BootSequences.h"
#include "Services/Boot/Bootstrap.h"
#include "Services/Boot/CircularDependency.h"
#include "Services/Boot/ServerConnectionRoute.h"
#include "Services/Cache/CacheInstaller.h"
#include "Services/Streaks/StreakRemotesService.h"
#include "Services/ChallengeScreen/ChallengeCardsInstaller.h"
#include "Services/Checkout/CheckoutIAPService.h"
#include "Services/DressUp/DressUpLocalizationService.h"
#include "Api/DressUp/IStickersService.h"
#include "Services/DressUp/DressUpServicesInstaller.h"
#include "Services/ExternalIP/ExternalIPService.h"
#include "Services/FeatureFlag/FeatureFlagService.h"
#include "Services/FloatNotifications/FloatNotificationInstaller.h"
#include "Services/Identifiers/IdentifierService.h"
#include "Services/LifeCycle/ApplicationFocusHandler.h"
#include "Services/LifeCycle/LifeCycleBindingsInstaller.h"
#include "Services/Loading/ForceUpdateService.h"
#include "Services/Loading/LoadingErrorFlowService.h"
#include "Services/Loading/LoadingService.h"
#include "Services/Loading/Maintenance.h"
#include "Services/Localization/GlossoLocalizationInitializer.h"
#include "Services/Localization/LocalizationConfig.h"
#include "Services/Localization/LocalizationInstaller.h"
#include "Services/Localization/UserLanguageService.h"
#include "Services/RemoteConfig/FetchConfigSettingsService.h"
#include "Services/RemoteConfig/RemoteConfigFirebaseService.h"
#include "Services/RemoteConfig/RemoteConfigInstallerExtensions.h"
#include "Services/Routing/BackBehaviourService.h"
#include "Services/Scenes/CanvasService.h"
#include "Services/Sync/SyncService.h"
#include "Services/TextureCache/CacheInstaller.h"
#include "Services/TimeSynchronizer/TimeSyncInstaller.h"
#include "Services/Tutorial/MicroonboardingConditions.h"
#include "Services/Tutorial/TutorialInstaller.h"
#include "Services/User/SessionService.h"
#include "Services/User/UserInstaller.h"
#include "Services/UserServices/UserServicesInstallerExtensions.h"
#include "Services/Voting/VotingEventService.h"
#include "Services/Voting/VotingService.h"
#include "Services/WebErrorHandler/WebErrorHandleInstaller.h"
#include "Views/ChallengeScreen/Cards/ChallengeCardsContext.h"
#include "Views/ChallengeScreen/ChallengeScreenScrollerCordsContainer.h"
#include "Views/ChallengeScreen/Scroll/ScrollService.h"
#include "Views/DressUp/Partners/PartnerProvider.h"
#include "Views/Gifts/Dialogs/RewardDialog.h"
#include "Views/Loading/DialogServiceProvider.h"
#include "Views/Routing/BootDialogs.h"
#include "Views/Routing/ChallengeDialogs.h"
#include "Views/Routing/CheckoutDialogs.h"
#include "Views/Routing/LevelDialogs.h"
#include "Views/ChallengeScreen/Streaks/StreakWarningCommand.h"
#include "Views/Routing/RewardDialogs.h"
#include "Views/Routing/ScreenDialogs.h"
#include "Views/Shop/ClothesShopItemProcessor.h"
#include "Views/Shop/HairColorShopItemProcessor.h"
#include "Views/Shop/MakeUpShopItemProcessor.h"
#include "Views/Shop/RenewShopItemProcessor.h"
#include "Views/Shop/StickerShopItemProcessor.h"
#include "Views/Shop/TattooShopItemProcessor.h"

#include <string>

namespace Drapo::CompositionRoot
{

using Platform::DI::DiContainer;
namespace P = Placeholders;

namespace
{

// The run's server address without its trailing slashes.
std::string ServerBase(const LaunchOptions& options)
{
    // A run without an address falls back to the local server's, the same fallback that
    // BindRunSettings and the bank use, so that the parts of the game agree on one server.
    std::string base = options.ServerAddress().value_or(std::string(Shared::LocalServerUrl));
    // All trailing slashes go, not just one: a base that ends in "//" loses both, so a path that
    // starts with a slash can be appended with exactly one between them. The empty() test has to
    // come first, because back() on an empty string is undefined and an address made up of slashes
    // alone would get there.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

// Where a partner's stand-in reports a completed offer or survey: the partner routes of the run's
// server, which play the partner's crediting.
std::string PartnerUrl(const LaunchOptions& options, const std::string& partner)
{
    // The base brings no trailing slash, so the path supplies its own: partner "tapjoy" gives the
    // base followed by "/partners/tapjoy/completed". The partner's name goes in as it is, without
    // URL escaping, so it must be a plain path segment, as the literals of both callers are.
    return ServerBase(options) + "/partners/" + partner + "/completed";
}

} // namespace

// The two statics receive the container before anything is bound, so code that goes through them
// during the later stages already meets this container. CommandExtensions is given a bare pointer
// that keeps nothing alive, which is why OnDestroy takes it back.
void ContextInstaller::InstallBindings()
{
    auto& container = Container();
    ::Framework::Core::Commands::CommandExtensions::SetContainer(&container);
    ::Framework::Firebase::FirebaseServiceLocator::SetDIContainer(container);

    // Has to come first. The marketplace, the bank, the Google sign-in and the maintenance binding
    // read the build settings through LaunchOptions while the later stages run, and would have
    // nothing to resolve if this call moved down.
    BindRunSettings();
    // Stays ahead of the feature installers, since listeners are kept in the order they were
    // bound: the marketplace's, bound in here, are meant to lead lists that the installers then
    // add to.
    BindExtensions();
    // One single object under two contracts: code that asks for a flag and the remote
    // configuration that delivers the flags' model reach the same service. Two separate bindings
    // would risk two objects, with the fetched flags arriving in the one nobody asks.
    container.Bind<Api::FeatureFlag::IFeatureFlagService,
                   Api::RemoteConfig::IRemoteConfig<Api::FeatureFlag::FeaturesFlagsModel>>()
        .To<ApplicationLayer::FeatureFlag::FeatureFlagService>()
        .AsSingle();
    InstallFeatureInstallers();
    // Comes last, but its factories run on demand. Only what is resolved outside a lambda or in a
    // lambda's capture, such as LaunchOptions and the ad settings, must already be bound when this
    // stage runs.
    BindDirectBindings();
}

void ContextInstaller::OnDestroy()
{
    // Clears the static only while it still points here. If another context has registered its own
    // container in the meantime, the addresses differ and that registration stays; clearing
    // without the test would cut the commands off from a container that is still in use.
    if (::Framework::Core::Commands::CommandExtensions::Container() == &Container())
        ::Framework::Core::Commands::CommandExtensions::SetContainer(nullptr);
}

// The settings records that the outside services' stand-ins read: what the build settings file
// and the command line give this run.
void ContextInstaller::BindRunSettings()
{
    auto& container = Container();
    // Without launch options a set of defaults is built from empty host options and empty build
    // settings, so the code below and the later stages can use the options without a null test.
    // The launchOptions member itself stays null, which InstallFeatureInstallers still relies on
    // to tell the two cases apart.
    auto options = launchOptions ? launchOptions
                                 : std::make_shared<const LaunchOptions>(Platform::Engine::EngineHostOptions{},
                                                                         ::Framework::Configs::BuildSettings{});
    // The container stores a pointer to a non-const type, hence the cast; the object is shared,
    // not copied. Treat it as read-only wherever it is resolved: the fallback above is created
    // const, so writing to it through this pointer would be undefined behaviour.
    container.Bind<LaunchOptions>().FromInstance(std::const_pointer_cast<LaunchOptions>(options));
    // Taken as given, trailing slashes included, and handed on to the Firebase settings and the
    // sign-in identity below. URLs that are joined in this file go through ServerBase instead.
    const std::string server = options->ServerAddress().value_or(std::string(Shared::LocalServerUrl));
    auto firebase = std::make_shared<::Framework::Firebase::FirebaseSettings>(
        ::Framework::Firebase::FirebaseSettings::Read(options->BuildSettings(), server));
    // Applied before it is bound and before BindExtensions reaches BindFirebase, so the Firebase
    // bindings are made with the settings already in force. The object that was applied is also
    // the one that later consumers resolve.
    firebase->Apply();
    container.Bind<::Framework::Firebase::FirebaseSettings>().FromInstance(firebase);
    // The settings records are read here once and bound as finished objects. Their consumers take
    // the record from the container and need to know neither the build settings file nor its
    // section names.
    container.Bind<::Framework::Analytics::AppsFlyerAnalytics::AppsFlyerSettings>().FromInstance(
        std::make_shared<::Framework::Analytics::AppsFlyerAnalytics::AppsFlyerSettings>(
            ::Framework::Analytics::AppsFlyerAnalytics::AppsFlyerSettings::Read(options->BuildSettings())));
    container.Bind<Client::GooglePubSubSettings>().FromInstance(std::make_shared<Client::GooglePubSubSettings>(
        ::Framework::Analytics::GooglePubSub::ReadGooglePubSubSettings(options->BuildSettings())));
    // Beyond serving the ad services, this record steers the installation itself:
    // BindDirectBindings resolves it and chooses by its AdsMode between the null objects and the
    // ad network's services. It therefore has to be bound before that stage.
    container.Bind<::Framework::Advertising::IronSourceService::IronSourceSettings>().FromInstance(
        std::make_shared<::Framework::Advertising::IronSourceService::IronSourceSettings>(
            ::Framework::Advertising::IronSourceService::IronSourceSettings::Read(options->BuildSettings())));
    // The ad network's stand-in reports rewarded views to the network's callback, which the local
    // server plays beside the game server.
    auto adNetwork = Platform::Sdk::IronSource::IronSource::Options();
    // adNetwork is a copy of the options in force, and this one field is all that changes, so
    // whatever else was set before survives. ServerBase has removed the trailing slashes, so
    // exactly one slash stands before "adnetwork"; the path's own closing slash is kept.
    adNetwork.NetworkUrl = ServerBase(*options) + "/adnetwork/";
    // The options are static and replaced as a whole, so a change to the copy above has no effect
    // until this call.
    Platform::Sdk::IronSource::IronSource::SetOptions(std::move(adNetwork));
    // The sign-in stand-ins take their credentials from the identity routes of the same server.
    container.Bind<Platform::Sdk::SignIn::IdentityStandIn>().FromInstance(
        std::make_shared<Platform::Sdk::SignIn::IdentityStandIn>(server));
}

void ContextInstaller::BindExtensions()
{
    auto& container = Container();
    // The numbers here and below mark places in an ordered list. When adding an entry, choose its
    // place with care: contracts with several bindings, such as the life-cycle listeners, hand out
    // their objects in the order of these calls.
    InstallerExtensions::BindSharedServices(container);                                      // 1
    InstallerExtensions::BindAccountProgress(container);                                     // 2
    ::Framework::Core::InstallerExtensions::BindBackgroundTracker(container);                // 3
    ::Framework::Core::InstallerExtensions::BindAsyncOperations(container);                  // 4
    ::Framework::Core::InstallerExtensions::BindAssets(container);                           // 5
    LifetimeInstallerExtensions::BindLifetime(container);                                    // 6
    ::Framework::Firebase::FirebaseInstallerExtensions::BindFirebase(container);             // 7
    // The IRemoteConfigService and the table of its consumers are not set up at this point; they
    // follow in BindDirectBindings as entry 23.
    ApplicationLayer::RemoteConfig::RemoteConfigInstallerExtensions::BindRemoteConfig(container); // 8
    // 9: the invalid-token screen.
    container.Bind<Client::Dependencies::IDoomsdayScreens>().To<P::DoomsdayScreensPlaceholder>().AsSingle();
    InstallerExtensions::BindLoadSaveProgressErrors(container);                              // 10
    // 11: the save-progress dialogs.
    container.Bind<Client::Dependencies::IConnectSocialAccountProgressDialogs>()
        .To<P::ConnectSocialAccountProgressDialogsPlaceholder>()
        .AsSingle();
    InstallerExtensions::BindAccountProgressTutorialListener(container);                     // 12
    ApplicationLayer::UserServices::UserServicesInstallerExtensions::BindAppsFlyerAnalyticBridge(container); // 13
    // 14: the web-offer marketplace; its life cycle leads the focus, reboot and start-up lists.
    // Its credential is the build settings' "Marketplace" section.
    ApplicationLayer::ZUDAMarketplace::ZUDAMarketplaceInstaller::BindZUDAMarketplace(
        container, container.Resolve<LaunchOptions>()->BuildSettings());
    // 15: the flash sales.
    container.BindInterfacesTo<P::SaleServicePlaceholder>().AsSingle();
}

void ContextInstaller::InstallFeatureInstallers()
{
    auto& container = Container();
    // The reference outlives the pointer that Resolve returns, because the container itself holds
    // the instance that BindRunSettings gave it. It is valid for the whole method.
    const auto& options = *container.Resolve<LaunchOptions>();
    // Install with a type leaves the making of the installer to the container. Installers that
    // need values of this run, such as the bank's, the API's and Google's, are built by hand
    // further down and passed as objects.
    container.Install<ApplicationLayer::API::WebPageHandlersInstaller>();   // 1
    container.Install<::Framework::Logger::LoggerInstaller>();               // 2
    container.Install<::Framework::Messaging::MessagingTokenInstaller>();    // 3
    container.Install<::Framework::Storage::StorageInstaller>();             // 4
    container.Install<::Framework::Device::DeviceInstaller>();               // 5
    container.Install<::Framework::Firebase::FirebaseServicesInstaller>();   // 6
    container.Install<::Framework::Localization::LocalizationInstaller>();   // 7
    container.Install<::Framework::Wallet::WalletInstaller>();               // 8
    // 9: the challenge cards, first of the start-up reply's listeners, and their dialogs (the
    // look's submission is the user services').
    container.Install<ApplicationLayer::ChallengeScreen::ChallengeCardsService::ChallengeCardsInstaller>();
    // 10: the bank: its configuration, exchange packs (a start-up listener), the button state (a
    // reboot listener), the store's products, purchases and prices (the store's servers: "Store"/"BillingUrl", by
    // default the game server of the run).
    ApplicationLayer::Iap::BankInstaller bank(ApplicationLayer::Iap::BankInstaller::OptionsFor(
        options.BuildSettings().FindString("Store", "BillingUrl"),
        options.ServerAddress().value_or(std::string(Shared::LocalServerUrl))));
    // OptionsFor has received both the store's own setting and the run's server address, so the
    // choice between them is made once, when the installer is built. The installer must be
    // complete before this call.
    container.Install(bank);
    container.Install<DressUpServices::DressUpServicesInstaller>();        // 11
    // This entry goes on after the call: the profile, streak warning and language bindings that
    // stand before 13 belong to it and carry no numbers of their own. Keep them here, since the
    // position decides the order of the start-up listeners.
    container.Install<ApplicationLayer::UserServices::UserInstaller>();    // 12
    // The shown profile, the second start-up command listener.
    container.BindInterfacesTo<P::ProfileServicePlaceholder>().AsSingle();
    container.BindInterfacesTo<P::ProfileOperationsPlaceholder>().AsSingle();
    container.BindInterfacesTo<P::ProfileSavingServicePlaceholder>().AsSingle();
    // The rest of the user installer's list: the streak warning, the player's language.
    container.BindInterfacesTo<PresentationLayer::Views::ChallengeScreen::Streaks::StreakWarningCommand>().AsSingle();
    // Reachable through this one contract alone. Bind with To registers just the contracts it
    // names, while BindInterfacesTo registers the class under the interfaces it implements.
    container.Bind<ApplicationLayer::UserServices::IUserLanguageService>()
        .To<ApplicationLayer::UserServices::UserLanguageService>()
        .AsSingle();
    container.Install<::Framework::Sharing::SharingInstaller>();          // 13
    container.Install<::Framework::Screenshot::ScreenshotInstaller>();    // 14
    container.Install<ApplicationLayer::FloatNotifications::FloatNotificationInstaller>(); // 15
    container.Install<::Framework::Analytics::AnalyticsInstaller>();        // 16
    // 17 settings, 18 language dialog: nothing of theirs is asked for yet.
    ApplicationLayer::API::ApiInstaller api(launchOptions ? options.ServerAddress() : std::nullopt);
    // The API installer gets an optional address and no fallback. It sees nullopt when there are
    // no launch options, and also when there are options that name no address, whereas the bank
    // and the partner URLs turn to the local server in both cases.
    container.Install(api);                                                 // 19
    container.Install<CoreInstaller>();                                     // 20
    container.Install<::Framework::Device::MemoryInfoInstaller>();          // 21
    container.Install<ApplicationLayer::Cache::CacheInstaller>();           // 22
    container.Install<::Framework::Messaging::MessagingInstaller>();        // 23
    container.Install<ApplicationLayer::DailyBonus::DailyBonusInstaller>();    // 24
    container.Install<ApplicationLayer::TimeSynchronizer::TimeSyncInstaller>(); // 25
    container.Install<ApplicationLayer::Authorization::AuthorizationInstaller>(); // 26
    container.Install<ApplicationLayer::Authentication::AppleInstaller>();        // 27
    ApplicationLayer::Authentication::GoogleInstaller google(
        ApplicationLayer::Authentication::GoogleInstaller::ClientIdFrom(options.BuildSettings()));
    // The client id is read from the build settings and handed over with the installer, so the
    // Google sign-in does not have to look it up. The Apple and Facebook installers around it take
    // no such value.
    container.Install(google);                                                    // 28
    container.Install<ApplicationLayer::Authentication::FacebookInstaller>();     // 29
    container.Install<ApplicationLayer::WebErrorHandler::WebErrorHandleInstaller>(); // 30
    // 31: the special offers, a start-up listener.
    container.BindInterfacesTo<P::SpecialOfferServicePlaceholder>().AsSingle();
    // Part of entry 31 as well: the offer made on a challenge's submission is bound next to the
    // special offers.
    container.BindInterfacesTo<P::ChallengeSubmitOfferPlaceholder>().AsSingle();
    container.Install<ApplicationLayer::LifeCycle::GameReloadInstaller>();        // 32
    // 33 web view: nothing of its is asked for yet.
    container.Install<ApplicationLayer::TextureCache::CacheInstaller>();          // 34
    // 35: the offer wall, as the network's settings say (TapjoySettings.h); the network's
    // stand-in reports completed offers to the partner routes of the run's server.
    {
        namespace Offers = Kelbrin::Framework::Provider::Tapjoy;
        // The block keeps the namespace alias and the local names to this entry; the surveys below
        // use "network" and "provider" again for types of their own.
        Platform::Sdk::Tapjoy::TapjoyOptions network;
        // Gives the server's base followed by "/partners/tapjoy/completed". The other options keep
        // the values they are created with.
        network.PartnerUrl = PartnerUrl(options, "tapjoy");
        // Set before the provider is installed, so that nothing made from the provider's bindings
        // can run ahead of the address for completed offers.
        Platform::Sdk::Tapjoy::Tapjoy::SetOptions(std::move(network));
        Offers::TapjoyProviderInstaller provider(Offers::TapjoySettings::Read(options.BuildSettings()));
        // Two installers share entry 35: first the network's provider, which depends on the run's
        // settings, then the game's own offer-wall service, which does not take them directly.
        container.Install(provider);
        container.Install<ApplicationCore::Service::Tapjoy::TapjoyInstaller>();
    }
    container.Install<ApplicationLayer::Analytics::AnalyticsEventsInstaller>();   // 36
    // 37: the season pass, the last start-up listener.
    container.BindInterfacesTo<P::StarPassServicePlaceholder>().AsSingle();
    // Bound apart from the season pass service, so the logic and its view can be replaced one at a
    // time. Both count as entry 37.
    container.BindInterfacesTo<P::StarPassViewServicePlaceholder>().AsSingle();
    // 38 remote offers: nothing of theirs is asked for yet.
    // 39: the support desk (given `supportTemplate` once it is built): its two contracts are
    // direct bindings 46 and 47.
    container.Install<ApplicationLayer::LifeCycle::LifeCycleBindingsInstaller>(); // 40
    container.Install<::Framework::InGamePopup::InGamePopupInstaller>();         // 41
    container.Install<ApplicationLayer::API::UserAgentInstaller>();               // 42
    // 43: the surveys, as the network's settings say (TapResearchSettings.h); the network's
    // stand-in reports completed surveys to the partner routes of the run's server.
    {
        namespace Surveys = Kelbrin::Framework::Provider::TapResearch;
        // Read once and used twice, for the placement below and for the provider, so the network
        // and the game work from the same values.
        const auto settings = Surveys::TapResearchSettings::Read(options.BuildSettings());
        Platform::Sdk::TapResearch::TapResearchOptions network;
        network.PartnerUrl = PartnerUrl(options, "tapresearch");
        // Without a configuration no placement is added and the list stays as the options were
        // created. The provider and the service are installed all the same, so code that asks for
        // the surveys' contracts still resolves them.
        if (settings.IsConfigured())
            network.Placements.push_back({settings.bankPlacementIdAndroid});
        // As with the offer wall, the network's options are in place before its provider is
        // installed. The local object is moved away here and must not be read afterwards.
        Platform::Sdk::TapResearch::TapResearch::SetOptions(std::move(network));
        Surveys::TapResearchProviderInstaller provider(settings);
        container.Install(provider);
        container.Install<ApplicationCore::Service::TapResearch::TapResearchServiceInstaller>();
    }
    // The last installer of this stage. Anything added after it also comes after it in the lists
    // of listeners.
    container.Install<ApplicationLayer::Tutorial::TutorialInstaller>();           // 44
}

void ContextInstaller::BindDirectBindings()
{
    using namespace ApplicationLayer;
    auto& container = Container();
    // Registered under its interfaces and also under its own class, so it can be asked for by
    // either. With AsSingle both ways are meant to lead to the same object.
    container.BindInterfacesAndSelfTo<PresentationLayer::Views::Bank::BankDialogHandler>().AsSingle(); // 1
    container.BindInterfacesTo<::Framework::Shop::RemoteShop>().AsSingle();                      // 2
    {
        // The shop's item processors, made anew at every boot, in their registration order.
        namespace Shop = PresentationLayer::Views::Shop;
        using ::Framework::Shop::IShopItemProcessor;
        // Six bindings under one contract do not replace each other; together they form the list
        // of processors. A new kind of shop item joins by a further line, and its place among
        // these lines is its place in that list.
        container.Bind<IShopItemProcessor>().To<Shop::ClothesShopItemProcessor>().AsTransient();
        container.Bind<IShopItemProcessor>().To<Shop::MakeUpShopItemProcessor>().AsTransient();
        container.Bind<IShopItemProcessor>().To<Shop::HairColorShopItemProcessor>().AsTransient();
        container.Bind<IShopItemProcessor>().To<Shop::StickerShopItemProcessor>().AsTransient();
        container.Bind<IShopItemProcessor>().To<Shop::TattooShopItemProcessor>().AsTransient();
        container.Bind<IShopItemProcessor>().To<Shop::RenewShopItemProcessor>().AsTransient();
    }
    // Again one object for two contracts: the loading code asks for the service, the remote
    // configuration delivers to the same object.
    container.Bind<Loading::IForceUpdateService, Api::RemoteConfig::IRemoteConfig<Loading::ForceUpdateRemoteConfig>>()
        .To<Loading::ForceUpdateService>()
        .AsSingle();                                                                              // 3
    container.Bind<Loading::IMaintenance>()
        .FromMethod(
            [store = Loading::Maintenance::StorePageFrom(container.Resolve<LaunchOptions>()->BuildSettings())](
                DiContainer& owner)
            {
                // The capture above is evaluated now, during installation, while this body runs
                // when the contract is resolved. LaunchOptions must thus be bound already, but the
                // dependencies of Maintenance itself may be bound later.
                auto maintenance = owner.Instantiate<Loading::Maintenance>();
                // The store page is a plain value of this run that the container cannot inject, so
                // it is set after construction. AsSingle keeps the result, and every user of
                // IMaintenance gets the object that has it.
                maintenance->SetStorePage(store);
                return maintenance;
            })
        .AsSingle();                                                                              // 4
    // 5 offers to show, 6 offer factory, 7 holiday: nothing of theirs is asked for yet.
    container.Bind<ApplicationCore::Service::Tapjoy::ShowTapJoyExchangeService>().AsSingle(); // 8
    // 9: the survey exchange, made at the start so that it hears every dismissed survey.
    container.BindInterfacesAndSelfTo<ApplicationCore::Service::TapResearch::TapResearchExchanger>()
        .AsSingle()
        .NonLazy();
    // Carries a number of its own, although the exchange bound before it is made at the start and
    // this one is not: NonLazy applies to the binding it ends.
    container.BindInterfacesTo<P::ShowDialoguesOnStartApplicationServicePlaceholder>().AsSingle(); // 10
    // The scene keeps the ownership of the event system and the cameras, so the container refers
    // to them without destroying them. A reference that is not set in the scene leaves the
    // contract unbound instead of binding null.
    if (eventSystem)
        container.Bind<Platform::Engine::EventSystem>().FromUnownedInstance(*eventSystem.Get());     // 11
    // Two cameras share one type, and the id tells them apart: a consumer has to ask for
    // "SpriteCamera" or for the main camera's tag.
    if (spriteCamera)
        container.Bind<Platform::Engine::Camera>().WithId("SpriteCamera").FromUnownedInstance(*spriteCamera.Get()); // 12
    // The main camera is looked up once, at installation. The binding keeps pointing to that
    // camera even if another one becomes the main camera later.
    if (auto* mainCamera = Platform::Engine::Camera::Main())
        container.Bind<Platform::Engine::Camera>().WithId(Platform::Engine::Camera::MainCameraTag).FromUnownedInstance(
            *mainCamera);                                                                          // 13
    container.BindInterfacesTo<Routing::Router>().AsSingle();                                      // 14
    // ReportBootEndToHost resolves IBootstrap and casts it back to this very class. If another
    // class is bound here, the cast fails and the engine host is no longer told of the end of the
    // boot.
    container.BindInterfacesTo<Boot::Bootstrap>().AsSingle();                                      // 15
    using BootstrapHandle = Boot::CircularDependency<Api::Boot::IBootstrap>;
    // The container owns the handle, so the container it captures outlives it.
    container.Bind<BootstrapHandle>().FromInstance(
        std::make_shared<BootstrapHandle>([&container] { return container.Resolve<Api::Boot::IBootstrap>(); })); // 16
    // The boot's lists: each builder is made once and keeps its steps for every later boot.
    container.BindInterfacesTo<Boot::BootSequences>().AsSingle();
    container.Bind<Boot::ProgressBootList>()
        .FromMethod(
            [](DiContainer& owner)
            {
                // Instantiate supplies the constructor's dependencies; the Facebook part is added
                // by hand afterwards, because it is built from the sign-in identity. Both happen
                // before the list leaves the factory, so no caller sees it half set up.
                auto list = owner.Instantiate<Boot::ProgressBootList>();
                list->SetFacebookSdk(
                    Boot::ProgressBootList::FacebookSdk::Default(owner.Resolve<Platform::Sdk::SignIn::IdentityStandIn>()));
                return list;
            })
        .AsSingle();
    // Bound to itself: no To follows, so the class is both the contract and what is made. The boot
    // lists are asked for by their class names.
    container.Bind<Boot::StartUpBootLists>().AsSingle();
    container.Bind<Boot::BackgroundBootList>().AsSingle();
    container.Bind<Boot::IServerConnectionRoute>().To<Boot::ServerConnectionRoute>().AsSingle();
    // Made anew at each request, in contrast to the boot lists above, which are made once and
    // kept.
    container.Bind<Loading::SetupAdaptivePerformanceCommand>().AsTransient();
    container.Bind<Loading::ICriticalErrorDialogs>().To<P::CriticalErrorDialogsPlaceholder>().AsSingle();
    // The numbers pick up again here. The unnumbered entries since 16 are the parts the bootstrap
    // works with.
    container.Bind<Sync::ISyncService>().To<Sync::SyncService>().AsSingle();                       // 17
    container.Bind<ApplicationLayer::Tutorial::IMicroonboardingConditions>()
        .To<ApplicationLayer::Tutorial::MicroonboardingConditions>()
        .AsSingle();                                                                               // 18
    // 19 terms of use: nothing of its is asked for yet.
    container.Bind<UserServices::ISessionService>().To<UserServices::SessionService>().AsSingle(); // 20
    container.BindInterfacesTo<Analytics::GamePropertyService>().AsSingle();                       // 21
    container.BindInterfacesTo<P::RateUsServicePlaceholder>().AsSingle();                         // 22
    container.Bind<Api::RemoteConfig::IRemoteConfigService>()
        .FromMethod(
            [](DiContainer& owner)
            {
                // Instantiate and not Resolve, since this lambda is the contract's own factory and
                // would be entered again. For the same reason a consumer attached below must not
                // ask for IRemoteConfigService in its constructor: it is resolved while the
                // service is still being made.
                auto service = owner.Instantiate<RemoveConfig::RemoteConfigFirebaseService>();
                // Consumers that the service's constructor does not take join its parse table, in
                // the table's order: "iapProducts", "bankModel", "checkoutIAP", "partners", "stickersModel", "bottomMenu", "advertisingPlacements", "extraRewardsFlow",
                // "loadingErrorFlow", "serverCacheSaving", "repairRewardConfig", "AppsFlyerConversionConfig",
                // "ZUDA", "tapjoy", "tapResearch".
                service->Attach(owner.Resolve<Api::RemoteConfig::IRemoteConfig<ApplicationLayer::Bank::IapModel>>());
                // A consumer that is bound under its IRemoteConfig contract can be attached as
                // resolved. Each model type has a contract of its own, so the template argument
                // alone picks the consumer.
                service->Attach(owner.Resolve<Api::RemoteConfig::IRemoteConfig<ApplicationLayer::BankService::BankModel>>());
                // The checkout service is bound by ICheckoutIAPService alone, so the configuration
                // contract cannot be resolved for it. It is fetched by the service contract and
                // then cast to its IRemoteConfig part; both pointers share one object, so the
                // parsed model reaches the service the game uses.
                service->Attach(std::static_pointer_cast<Api::RemoteConfig::IRemoteConfig<Checkout::CheckoutIAPModel>>(
                    owner.Resolve<Checkout::ICheckoutIAPService>()));
                service->Attach(owner.Resolve<Api::RemoteConfig::IRemoteConfig<ApplicationLayer::Partners::PartnerConfig>>());
                service->Attach(std::static_pointer_cast<
                                Api::RemoteConfig::IRemoteConfig<ApplicationLayer::DressUpServices::StickersRemoteModel>>(
                    owner.Resolve<ApplicationLayer::DressUpServices::IStickersService>()));
                service->Attach(owner.Resolve<Api::RemoteConfig::IRemoteConfig<
                                    ApplicationLayer::ChallengeScreen::BottomMenu::BottomMenuModel>>());
                // Resolved through the advertising contract, so the object depends on the ad mode
                // chosen further down. That choice is made during installation, before this
                // factory is meant to run.
                service->Attach(std::static_pointer_cast<
                                Api::RemoteConfig::IRemoteConfig<ApplicationLayer::Advertising::AdvertisingPlacementModel>>(
                    owner.Resolve<ApplicationLayer::Advertising::IAdvertisingRemoteService>()));
                service->Attach(owner.Resolve<Api::RemoteConfig::IRemoteConfig<
                                    ApplicationLayer::ExtraRewardsFlow::ExtraRewardsFlowModel>>());
                service->Attach(owner.Resolve<Api::RemoteConfig::IRemoteConfig<Loading::LoadingErrorFlowModel>>());
                service->Attach(owner.Resolve<Api::RemoteConfig::IRemoteConfig<Cache::CacheSavingModel>>());
                service->Attach(owner.Resolve<Api::RemoteConfig::IRemoteConfig<Streaks::StreakRewardConfig>>());
                // Fetched by its own contract and cast, like the checkout and stickers entries
                // above.
                service->Attach(std::static_pointer_cast<
                                Api::RemoteConfig::IRemoteConfig<::Framework::Analytics::AppsFlyerAnalytics::
                                                                     CollectLudorAnalytics::AppsFlyerConversionModel>>(
                    owner.Resolve<::Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics::
                                      IAppsFlyerConversionConfig>()));
                service->Attach(owner.Resolve<Api::RemoteConfig::IRemoteConfig<
                                    ApplicationLayer::ZUDAMarketplace::ZUDAMarketplaceModel>>());
                service->Attach(owner.Resolve<Api::RemoteConfig::IRemoteConfig<
                                    ApplicationCore::Service::Tapjoy::TapjoyConfig>>());
                service->Attach(owner.Resolve<Api::RemoteConfig::IRemoteConfig<
                                    ApplicationCore::Service::TapResearch::TapResearchConfig>>());
                // Returned only after the whole table is attached, so the first fetch cannot miss
                // a consumer. A consumer of a new section needs an Attach above this line, at the
                // place its section has in the table.
                return service;
            })
        .AsSingle();                                                                               // 23
    // Short names such as CurrencyView, Loading and Voting are found through the using directive
    // at the top of the method; the types outside ApplicationLayer are written out in full.
    container.Bind<CurrencyView::ICurrencyViewService>().To<CurrencyView::CurrencyViewService>().AsSingle(); // 24
    container.Bind<Loading::ILoadingService>().To<Loading::LoadingService>().AsSingle();           // 25
    container.Bind<Voting::IVotingService>().To<Voting::VotingService>().AsSingle();             // 26
    container.BindInterfacesTo<Voting::VotingEventService>().AsSingle();                          // 27
    container.Bind<::Framework::Device::IVibrationService>().To<::Framework::Device::SimpleVibrationService>().AsSingle(); // 28
    // The default translation sheet lies on the server the run was started with.
    container.Bind<::Framework::Localization::ILocalizationConfig,
                   Api::RemoteConfig::IRemoteConfig<::Framework::Localization::LocalizationConfigModel>>()
        .FromMethod(
            [contentHost = container.Resolve<LaunchOptions>()->ServerAddress()](DiContainer& owner)
            {
                // Built directly, because the content host is a value the container does not know.
                // No injection takes place here, so a new constructor parameter has to be resolved
                // by hand. The host stays an optional: a run without an address passes none, and
                // the local server is not put in its place.
                return std::make_shared<::Framework::Localization::LocalizationConfig>(
                    owner.Resolve<::Framework::Storage::IApplicationStorage>(), contentHost);
            })
        .AsSingle();                                                                               // 29
    // Kept apart from the configuration above: this contract prepares the translations, the other
    // one says where they come from.
    container.Bind<::Framework::Localization::ILocalizationInitializer>()
        .To<::Framework::Localization::GlossoLocalizationInitializer>()
        .AsSingle();                                                                               // 30
    container.BindInterfacesTo<PresentationLayer::Views::DressUp::Views::Clothes::Partners::PartnerProvider>()
        .AsSingle();                                                                               // 31
    // 32 holidays: nothing of theirs is asked for yet.
    container.Bind<Api::Popups::INativePopup>().To<::Framework::NativePopup::NativePopupAndroid>().AsSingle(); // 33
    container.BindInterfacesTo<ApplicationLayer::Advertising::RewardDialogService>().AsSingle();  // 34
    // Bound in both ad modes, since it stands before the choice below.
    container.BindInterfacesTo<::Framework::Advertising::IronSourceService::IronSourceAdQualityService>()
        .AsSingle();                                                                               // 35
    // The ad network of the run, as its settings say (IronSourceSettings.h); without one the
    // null objects stand for the layer and the screens' front.
    if (container.Resolve<::Framework::Advertising::IronSourceService::IronSourceSettings>()->AdsMode ==
        ::Framework::Advertising::IronSourceService::IronSourceSettings::Mode::None)
    {
        // Null objects keep the contracts resolvable when the run has no ad network, so the
        // classes that depend on them need no test for it and no optional dependency.
        container.BindInterfacesTo<::Framework::Advertising::AdvertisingService::NullObjects::NullAdvertisingService>()
            .AsSingle();                                                                           // 36
        container.BindInterfacesTo<::Framework::Advertising::AdvertisingService::NullObjects::NullAdvertisingProvider>()
            .AsSingle();                                                                           // 37
        // Needed although no ads are shown: the remote configuration's factory resolves
        // IAdvertisingRemoteService in either mode, and the whole service could not be made
        // without an answer.
        container.BindInterfacesTo<ApplicationLayer::Advertising::NullObjects::NullAdvertisingRemoteService>()
            .AsSingle();
    }
    else
    {
        // These two bindings face three in the branch above. Between them they have to answer the
        // same contracts, IAdvertisingRemoteService included; a contract added to one branch needs
        // its counterpart in the other, or one ad mode fails at the first request.
        container.BindInterfacesTo<::Framework::Advertising::IronSourceService::IronSourceAdsService>().AsSingle();
        container.BindInterfacesTo<ApplicationLayer::Advertising::IronSourceProvider>().AsSingle();
    }
    container.Bind<Scenes::IDialogServiceProvider>()
        .To<PresentationLayer::Views::Loading::DialogServiceProvider>()
        .AsSingle();                                                                               // 38
    // The dialogs the transitions and the boot show, over the dialog system.
    container.BindInterfacesTo<PresentationLayer::Views::Routing::ScreenDialogs>().AsSingle();
    // The routing dialogs are split by subject and bound under their interfaces, so the router and
    // the boot depend on contracts and not on the views. They belong to entry 38 and have no
    // numbers.
    container.BindInterfacesTo<PresentationLayer::Views::Routing::CheckoutDialogs>().AsSingle();
    container.BindInterfacesTo<PresentationLayer::Views::Routing::ChallengeDialogs>().AsSingle();
    container.BindInterfacesTo<PresentationLayer::Views::Routing::LevelDialogs>().AsSingle();
    container.BindInterfacesTo<PresentationLayer::Views::Routing::UIBlockerDialogs>().AsSingle();
    container.BindInterfacesTo<PresentationLayer::Views::Routing::BulkLevelupDialogs>().AsSingle();
    container.BindInterfacesTo<PresentationLayer::Views::Routing::RewardDialogs>().AsSingle();
    container.BindInterfacesTo<ApplicationLayer::ExtraRewardsFlow::ExtraRewardsFlowService>().AsSingle(); // 39
    container.BindInterfacesTo<Loading::LoadingErrorFlowService>().AsSingle();                     // 40
    // 41 cross promotion: nothing of its is asked for yet.
    container.Bind<Checkout::ICheckoutIAPService>().To<Checkout::CheckoutIAPService>().AsSingle(); // 42
    container.Bind<Scenes::ICanvasService>().To<Scenes::CanvasService>().AsSingle();    // 43
    container.BindInterfacesTo<Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll::ScrollService>()
        .AsSingle();                                                                               // 44
    // 45 custom rate-us: nothing of its is asked for yet.
    container.Bind<Api::Support::IContactUsService>().To<P::ContactUsServicePlaceholder>().AsSingle();   // 46
    // With the line above this fulfils entry 39 of the feature installers, the support desk, which
    // binds nothing at its own place.
    container.Bind<Api::Support::IHelpCenterService>().To<P::HelpCenterServicePlaceholder>().AsSingle(); // 47
    // 48 news, 49 info dialogs: nothing of theirs is asked for yet.
    container.BindInterfacesTo<Routing::BackBehaviourService>().AsSingle();                        // 50
    container.BindInterfacesTo<P::DeepLinkServicePlaceholder>().AsSingle();                       // 51
    // 52 social, 53 browser: nothing of theirs is asked for yet.
    container.BindInterfacesTo<::Framework::Timers::ChallengeNotificationService>().AsSingle();    // 54
    container.BindInterfacesTo<ApplicationLayer::ChallengeScreen::BottomMenu::BottomMenuService>().AsSingle(); // 55
    container.BindInterfacesTo<PresentationLayer::Presenters::ChallengeScreen::BottomMenu::NavigationService>()
        .AsSingle();                                                                               // 56
    // The voting and season-pass screens' commands, with the navigation.
    container.BindInterfacesTo<PresentationLayer::Views::ChallengeScreen::BottomMenu::ScreenNavigation>().AsSingle();
    container.Bind<ApplicationLayer::DressUpServices::IDressUpLocalizationService>()
        .To<ApplicationLayer::DressUpServices::DressUpLocalizationService>()
        .AsSingle();                                                                               // 57
    container.Bind<SpecialOffers::ISpecialOfferLocalizationService>()
        .To<P::SpecialOfferLocalizationServicePlaceholder>()
        .AsSingle();                                                                               // 58
    container.BindInterfacesTo<::Framework::Timers::TimeConvertorService>().AsSingle();            // 59
    container.BindInterfacesTo<::Drapo::Challenges::Cards::ChallengeCardsContext>().AsSingle();     // 60
    container.Bind<::Framework::Core::IGameServices::IGameServices>()
        .To<::Framework::Core::IGameServices::GameServices>()
        .AsSingle();                                                                               // 61
    container.Bind<Api::RemoteConfig::IFetchConfigSettingsService>()
        .To<RemoveConfig::FetchConfigSettingsService>()
        .AsSingle();                                                                               // 62
    // Like the boot lists, bound under its own class, so its users name the class and not an
    // interface.
    container.Bind<LifeCycle::ApplicationFocusHandler>().AsSingle();                               // 63
    container.Bind<Api::Identifiers::IIdentifierService>().To<Identifiers::IdentifierService>().AsSingle(); // 64
    container.Bind<Api::ExternalIP::IExternalIPService>().To<ExternalIP::ExternalIPService>().AsSingle();   // 65
    // A single container of coordinates, so that the parts of the challenge screen that read them
    // and those that write them meet in one object. A transient binding would give each its own
    // copy.
    container.Bind<PresentationLayer::Views::ChallengeScreen::ChallengeScreenScrollerCordsContainer>().AsSingle(); // 66
    // The last of the direct bindings, under its interfaces alone; the views' class name is not a
    // contract.
    container.BindInterfacesTo<PresentationLayer::Views::Gifts::Dialogs::RewardDialog>().AsSingle(); // 67
    // The popup hub comes from the root scene's data (PopupServicesInstaller).
}

} // namespace Drapo::CompositionRoot
