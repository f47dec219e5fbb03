#pragma once

// Api: the contracts through which the client's subsystems meet, so that no feature names another
// feature's concrete class. Each header declares one interface in the namespace its owner gives
// it; the implementation lives with its feature and is bound in the container.
//
//   Analytics/IUserAgentProvider   the device's user-agent text for analytics, when known
//   ApiProvider/IApiProviderService  the live endpoint settings: which server, which transport
//   Client/IServerConnection       the connection side of a transport, with its four events
//   Client/I...                    what the hub client library needs of the application (token
//                                  storage, reachability, chunk size, reboot, the account flows'
//                                  dialogs, pop-ups and switches)
//   Server/IServerContract         every server operation, one contract per area (IServerUsers,
//                                  IServerChallenges, IServerStorage, ...)
//   Cache/ICacheService            the item catalogue (lookups and live views of its sets),
//                                  with ISkinService, the stored sets (ICachedData), the saving
//                                  switches and the dress-up and look metadata
//   Initialization/I...Listener    the services that take the start-up reply
//   Initialization/IInitializationApiService  the start-up request and its installation, with
//                                  the reply in force (IInitializationData)
//   CurrencyView/ICurrencyViewService  how the currency bar shows itself (CurrencyViewState)
//   DressUp/IDressUpViewService    the dress-up screen's view type and active category
//   DressUp/I...                   owned and dirty clothes, the item lists (clothes, tattoos,
//                                  categories, hair, make-up, stickers), the item-update bus, the
//                                  model's picture, the language relay, the checkout look
//   DressUp/IDressUpService        the look being edited with its wear, tuck and undo rules
//                                  (ITuckService, IWearingService), the saved looks
//                                  (ISaveLookService, SafeLookInfo), dress code and glam points,
//                                  the submit bonuses, the exchange rates
//   Checkout/ICheckoutService      what the current look costs and the checkout dialog's texts
//   Checkout/ICheckoutIAPService   the diamond packs a checkout offers (CheckoutIAPModel)
//   Bank/IIapService               the store's products (IapModel, IapProduct); the packs
//                                  (BankPurchaseModel, DiscountModel); IStorePurchaseService,
//                                  a pack bought in the store (PurchaseResponse);
//                                  IStorePriceService, the store's own prices
//   Routing/IRouter                the screen transitions; ICheckoutRouter, paying for a look
//   FlashSale/ISaleService         the flash-sale discounts (DiscountInfo)
//   Profile/IProfileService        the profile on screen and whether it is the player's own
//   ChallengeScreen/IChallengeCardsService  the challenge lists
//   ChallengeScreen/IScrollService  the home screen's scroller (IScroller, ScrollZones) and its
//                                  flash-sale and common positions
//   DeepLinks/IDeepLinkService     the challenge named by the last link that opened the game
//   DressUp/Filters/IFiltersService  the filter panel's published result (RelationType)
//   DressUp/Hints/IHintService     the hint cards' bus (HintMessage, HintType)
//   StarPass/IStarPassService      the season pass's seasons data
//   StarPass/IStarPassViewService  whether the season-pass screen is open
//   SpecialOffers/ISpecialOfferLocalizationService  the relay of the offers after a language change
//   Screenshot/IScreenshotService  pictures from a camera or the screen
//   Sharing/ISharingService        a text and a picture handed to the system's share sheet
//   User/I...                      the player's profile and closet value, owned items, the
//                                  selected challenge, challenge environments, launch counters
//   Tutorial/ITutorialService      the onboarding steps passed and saved
//   Firebase/ICrashlytics          the crash reporter wrapper
//   Firebase/IFirebaseServiceLocator  the owner of the outside services' wrappers, which reaches
//                                  code the container does not build (the logger)
//   Analytics/I...                 analytics events and their sinks' filter, user properties,
//                                  the tracking-consent step, the profile id for attribution
//   Messaging/IMessagingToken...   the push token relay (sent by messaging, heard by whoever needs it)
//   Messaging/IMessagingService    push messages and reminders, with the run's message history
//   Localization/ILocalization     texts by key in the player's language, and its change
//   User/IUserLanguageService      the player's language on screen, on the connection and on the
//                                  account, kept in step
//   Progress/IProgress             a progress indicator shown while a flow waits
//   Progress/IProgressNotificationService  the float progress cards of the closet value and the
//                                  season stars (ProgressNotificationModel, LevelUpdateModel)
//   Popups/INativePopup            the operating system's alerts and toasts (NativeButton)
//   Popups/IInGamePopupService     the game's own alert and confirmation popups (PopupButtonDTO)
//   Popups/IPopupService           the popup hub: float and blocking popups (PopupModel,
//                                  PopupBlockerModel, PopupCallback with its CallBackExecutor,
//                                  PopupSettings), and IPopupServiceCallbacks, the popup layer's side
//   RemoteConfig/IRemoteConfig     a consumer of one key of the remote configuration
//   TimeSynchronizer/ITimeSync     the clock kept in step with the game server
//   Scenes/I...                    the record of loaded scenes (TypedScene), the challenges
//                                  canvas, the full-screen waiting loader
//   Loading/I...                   the splash's event hub, the failed-boot counter
//   LifeCycle/I...                 the focus, quit and reboot listeners, the reboot's observer,
//                                  the reload after a long time away
//   Support/I...                   customer support and the feedback mail (ContactPlace)
//   WebErrorHandler/IWebErrorHandle  the policy for failed server operations, the offline popup
//   Analytics/IGameEventsService   the game's analytics events (GameEventPlaces: their places),
//                                  the tutorial's (ITutorialEventsService and its view tracker),
//                                  their basic parameters and the player's properties
//   Rewards/IStreaksService        the player's streaks (StreakOpenPlace); IRepairStreakService,
//                                  the coming streak rewards
//   Rewards/IRewardDialog          the balance-gain dialog; Bank/IBankImageService, the
//                                  currencies' pictures and colours on reward cards
//   StarPass, Bank, RateUs         the current season, FreeOfferType, RateUsPlacementType
//   Rewards/IExtraRewardsFlowService, DailyBonus/IDailyBonusScheduler  their focus hooks
//   Bank/IAdvertisingService, IBankCurrencyService, IGCOWMarketplaceService, TapjoyService,
//   TapResearchService             what the boot starts of advertising, the bank, the marketplace
//                                  and the offer walls
//   Bank/IBankButtonState          the bank buttons' lock; SpecialOffers/TimedSpecialOffer, a
//                                  running offer (the currency bar's badge)
//   DailyBonus/IDailyBonusService  the daily gift list (IDailyBonusClaimingService, its claim); Rewards/StreakWarningCommand, the
//                                  broken-streak warning; RateUs/IRateUsService, the rate-us prompt
//   Popups/IShowDialoguesOnStartApplicationService  the start-up popup chain
//   Initialization/IAsyncInitServicesCommandListener  services the boot awaits after the fan-out
//   Levels/IBulkLevelupDialogs, Loading/IUIBlockerDialogs  dialogs the boot opens from services
//
// Threads: the player-data, server, storage, localization, popup, remote-configuration and clock
// contracts are main-thread only; their tasks resume on the main thread and their events are
// raised synchronously inside the call that causes them. The crash reporter wrapper may be called
// from any thread, since the logger reports from any thread.
//
// Errors: a failed server call reaches the caller as an exception of the task; the contracts
// here add no error types of their own.

#include "Api/Analytics/AnalyticProvider.h"
#include "Api/Analytics/IAnalyticService.h"
#include "Api/Analytics/GameEventPlaces.h"
#include "Api/Analytics/IAppsFlyerAnalyticBridge.h"
#include "Api/Analytics/IAttRequest.h"
#include "Api/Analytics/IEventParametersService.h"
#include "Api/Analytics/IGamePropertyService.h"
#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/Analytics/ITutorialProgressEventTracker.h"
#include "Api/Analytics/IUserPropertyService.h"
#include "Api/Analytics/IUserAgentProvider.h"
#include "Api/ApiProvider/IApiProviderService.h"
#include "Api/ApiProvider/IApiSettings.h"
#include "Api/Client/IAccountProgressInformationalPopups.h"
#include "Api/Client/IApplicationReboot.h"
#include "Api/Client/IChunkSizeProvider.h"
#include "Api/Client/IConnectSocialAccountProgressDialogs.h"
#include "Api/Client/IDoomsdayScreens.h"
#include "Api/Client/IFeatureFlags.h"
#include "Api/Client/IInternetReachability.h"
#include "Api/Client/ILoadProgressErrorPopups.h"
#include "Api/Client/ISaveProgressErrorPopups.h"
#include "Api/Client/IServerConnection.h"
#include "Api/Client/ISocialAccounts.h"
#include "Api/Client/ITokenStorage.h"
#include "Api/Cache/CacheSavingModel.h"
#include "Api/Cache/CatalogueMap.h"
#include "Api/Cache/FullSyncModel.h"
#include "Api/Cache/ICacheSavingConfigs.h"
#include "Api/Cache/ICacheService.h"
#include "Api/Cache/ICachedData.h"
#include "Api/Cache/IClothesMetadataService.h"
#include "Api/Cache/ILooksMetadataService.h"
#include "Api/Cache/ISkinService.h"
#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/ChallengeScreen/IScrollService.h"
#include "Api/ChallengeScreen/IScroller.h"
#include "Api/DeepLinks/IDeepLinkService.h"
#include "Api/Checkout/CheckoutModel.h"
#include "Api/Checkout/CheckoutResult.h"
#include "Api/Checkout/ICheckoutIAPService.h"
#include "Api/Checkout/ICheckoutService.h"
#include "Api/Bank/BankPurchaseModel.h"
#include "Api/Bank/IIapService.h"
#include "Api/Bank/IStorePurchaseService.h"
#include "Api/Routing/IRouter.h"
#include "Api/CurrencyView/CurrencyViewState.h"
#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Api/DressUp/CheckoutLook.h"
#include "Api/DressUp/Bonus.h"
#include "Api/DressUp/DressCodeCounter.h"
#include "Api/DressUp/Filters/IFiltersService.h"
#include "Api/DressUp/Filters/RelationType.h"
#include "Api/DressUp/Hints/HintMessage.h"
#include "Api/DressUp/Hints/HintType.h"
#include "Api/DressUp/Hints/IHintService.h"
#include "Api/DressUp/IClothesTypesService.h"
#include "Api/DressUp/IDressUpItemsService.h"
#include "Api/DressUp/IDressUpLocalizationService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IHairService.h"
#include "Api/DressUp/IImageCacheService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Api/DressUp/IItems.h"
#include "Api/DressUp/IMakeUpService.h"
#include "Api/DressUp/IStickersService.h"
#include "Api/DressUp/ITattooService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/DressUp/ItemList.h"
#include "Api/DressUp/SkinToneContainer.h"
#include "Api/DressUp/StickersRemoteModel.h"
#include "Api/DressUp/ViewType.h"
#include "Api/DressUp/IBonusService.h"
#include "Api/DressUp/IDressCodeService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IExchangeCoefficients.h"
#include "Api/DressUp/IGlamPointsService.h"
#include "Api/DressUp/ISaveLookService.h"
#include "Api/DressUp/ITuckService.h"
#include "Api/DressUp/IWearingService.h"
#include "Api/DressUp/SafeLookInfo.h"
#include "Api/FlashSale/DiscountInfo.h"
#include "Api/FlashSale/ISaleService.h"
#include "Api/Profile/IProfileService.h"
#include "Api/Firebase/ICrashlytics.h"
#include "Api/Firebase/IFirebaseServiceLocator.h"
#include "Api/Initialization/IInitServicesCommandListener.h"
#include "Api/Initialization/IInitializationApiService.h"
#include "Api/Initialization/IInitializationData.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Messaging/IMessagingHistory.h"
#include "Api/Messaging/IMessagingService.h"
#include "Api/Messaging/IMessagingTokenProvider.h"
#include "Api/Messaging/IMessagingTokenReceiver.h"
#include "Api/Popups/IInGamePopupService.h"
#include "Api/Popups/INativePopup.h"
#include "Api/Popups/IPopupService.h"
#include "Api/Popups/IPopupServiceCallbacks.h"
#include "Api/Popups/NativeButton.h"
#include "Api/Popups/PopupButtonDTO.h"
#include "Api/Progress/IProgress.h"
#include "Api/Progress/IProgressNotificationService.h"
#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Api/Screenshot/IScreenshotService.h"
#include "Api/Server/IServerContract.h"
#include "Api/Sharing/ISharingService.h"
#include "Api/SpecialOffers/ISpecialOfferLocalizationService.h"
#include "Api/SpecialOffers/TimedSpecialOffer.h"
#include "Api/StarPass/IStarPassService.h"
#include "Api/StarPass/IStarPassViewService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/IChallengeEnvironmentService.h"
#include "Api/User/IFirstEnterService.h"
#include "Api/User/IOwnedService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Api/User/ISessionService.h"
#include "Api/User/ITestingFirstEnterService.h"
#include "Api/User/IUserData.h"
#include "Api/User/IUserHairService.h"
#include "Api/User/IUserLanguageService.h"
#include "Api/User/IUserMakeUpService.h"
#include "Api/User/IUserProfile.h"
#include "Api/User/IUserStickersService.h"
#include "Api/User/IUserTattoosService.h"
#include "Api/Analytics/IGameEventsService.h"
#include "Api/DailyBonus/IDailyBonusScheduler.h"
#include "Api/LifeCycle/IAppFocusListener.h"
#include "Api/LifeCycle/IAppQuitListener.h"
#include "Api/LifeCycle/IAppRebootListener.h"
#include "Api/LifeCycle/IGameReloadService.h"
#include "Api/LifeCycle/IRebootObserver.h"
#include "Api/Loading/ILoadingErrorFlowService.h"
#include "Api/Loading/ILoadingService.h"
#include "Api/Rewards/IExtraRewardsFlowService.h"
#include "Api/Rewards/IStreaksService.h"
#include "Api/Rewards/IRepairStreakService.h"
#include "Api/Bank/FreeOfferType.h"
#include "Api/RateUs/RateUsPlacementType.h"
#include "Api/Bank/IAdvertisingService.h"
#include "Api/Bank/IBankButtonState.h"
#include "Api/Bank/IBankCurrencyService.h"
#include "Api/Bank/IGCOWMarketplaceService.h"
#include "Api/Bank/TapjoyService.h"
#include "Api/Bank/TapResearchService.h"
#include "Api/DailyBonus/IDailyBonusService.h"
#include "Api/DailyBonus/IDailyBonusClaimingService.h"
#include "Api/Initialization/IAsyncInitServicesCommandListener.h"
#include "Api/Levels/IBulkLevelupDialogs.h"
#include "Api/Loading/IUIBlockerDialogs.h"
#include "Api/Popups/IShowDialoguesOnStartApplicationService.h"
#include "Api/RateUs/IRateUsService.h"
#include "Api/Rewards/StreakWarningCommand.h"
#include "Api/Scenes/ICanvasService.h"
#include "Api/Scenes/IDialogServiceProvider.h"
#include "Api/Scenes/ISceneService.h"
#include "Api/Scenes/TypedScene.h"
#include "Api/Support/IContactUsService.h"
#include "Api/Support/IHelpCenterService.h"
#include "Api/WebErrorHandler/IWebErrorHandle.h"
#include "Api/Routing/IProfileRouter.h"
#include "Api/Routing/IScreenDialogs.h"
#include "Api/Checkout/ICheckoutDialogs.h"
#include "Api/Levels/ILevelDialogs.h"
#include "Api/Rewards/GiftDialogModel.h"
#include "Api/Rewards/StreaksDialogModel.h"
#include "Api/Rewards/IRewardDialogs.h"
#include "Api/Rewards/IRewardDialog.h"
#include "Api/Bank/IBankImageService.h"
#include "Api/ChallengeScreen/IChallengeDialogs.h"
#include "Api/ChallengeScreen/ISubmitLookService.h"
#include "Api/Navigation/IScreenNavigation.h"
#include "Api/SpecialOffers/IChallengeSubmitOffer.h"
#include "Api/RateUs/IRateUsService.h"
#include "Api/Profile/IProfileOperations.h"
#include "Api/Bank/IAdvertisingService.h"
