#pragma once

// The game's screen transitions. Each operation is one chain of steps (show or hide a dialog,
// load or unload an additive scene, wait for a dialog to close, wait a fixed time, apply server
// events, call a service), run as a coroutine on the main thread. What the player sees is the set
// of loaded additive scenes, the dialogs that show, the challenges canvas, the sprite camera and
// the bottom menu's state; the router keeps no stack of screens.
//
// Every chain runs on the router's TransitionRunner and awaits each of its steps with the
// runner's token, holding the router (`self`) while it runs. The chains started by the void
// operations are held: `Dispose` (the reboot's) ends each of them at the step it awaits, inside
// the call (the step runs on, unobserved), and the next operation starts afresh. The operations
// that return a task (`ExitToMenu`, the reward operations, `AdvertisingExchange`), `Submit` and
// `GoToProfile` run on through a `Dispose`, except the one at the end of the container that made
// the router (the quit), which ends every chain: none outlives the container. A chain ended so
// gives nothing back and logs nothing. The spinner handed to a transition is held as a
// ProgressHandle: once its dialog is gone it is no longer turned on or off.
//
// A failing chain gives the screen back before it logs: it hides the blocker and the waiting
// loader, turns off the spinner it was given and, in `Submit`, lets level-ups show again. Steps
// already done are not undone. A step cancelled under it (a reboot or the quit cancelling a server
// call) is logged at info level, not as an error. No lock and no busy flag: the blocker keeps the player from
// starting another transition while one runs.

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Bank/IAdvertisingService.h"
#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/ChallengeScreen/IChallengeDialogs.h"
#include "Api/ChallengeScreen/ISubmitLookService.h"
#include "Api/Checkout/ICheckoutDialogs.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IExchangeCoefficients.h"
#include "Api/Levels/ILevelDialogs.h"
#include "Api/Navigation/INavigationService.h"
#include "Api/Navigation/IScreenNavigation.h"
#include "Api/Profile/IProfileOperations.h"
#include "Api/Profile/IProfileService.h"
#include "Api/RateUs/IRateUsService.h"
#include "Api/Rewards/IRewardDialogs.h"
#include "Api/Routing/IProfileRouter.h"
#include "Api/Routing/IRouter.h"
#include "Api/Routing/IScreenDialogs.h"
#include "Api/Scenes/ICanvasService.h"
#include "Api/Scenes/ISceneService.h"
#include "Api/Server/IServerIronSource.h"
#include "Api/SpecialOffers/IChallengeSubmitOffer.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Shop/IShop.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Presenters/Routing/TransitionRunner.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::Routing
{

// The contracts the router drives, gathered so that its constructor stays readable.
struct RouterServices
{
    std::shared_ptr<Framework::Core::Commands::CommandExecutor> commandExecutor;
    std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService> gameEventsService;
    std::shared_ptr<UserServices::ISelectedChallengeService> selectedChallenge;
    std::shared_ptr<ChallengeScreen::ChallengeCardsService::IChallengeCardsService> challengeCardsService;
    std::shared_ptr<DressUpServices::IExchangeCoefficients> exchangeCoefficients;
    std::shared_ptr<Platform::ILogger> logger;
    std::shared_ptr<Scenes::ICanvasService> canvasService;
    std::shared_ptr<ChallengeScreen::IChallengeCardsContext> challengeCardsContext;
    std::shared_ptr<Framework::Shop::IShop> shop;
    std::shared_ptr<Scenes::ISceneService> sceneService;
    std::shared_ptr<Framework::Wallet::IWallet> wallet;
    std::shared_ptr<Tutorial::ITutorialService> tutorial;
    std::shared_ptr<Bank::IAdvertisingService> advertisingService;
    std::shared_ptr<Bank::IRewardDialogService> rewardDialogService;
    std::shared_ptr<Shared::IServerIronSource> serverIronSource;
    std::shared_ptr<Profile::IProfileService> profileService;
    std::shared_ptr<Profile::IProfileSavingService> profileSavingService;
    std::shared_ptr<Profile::IProfileOperations> profileOperations;
    std::shared_ptr<::Drapo::Api::Navigation::INavigationService> navigationService;
    std::shared_ptr<::Drapo::Api::Navigation::IScreenNavigation> screenNavigation;
    std::shared_ptr<UserServices::IDressUpViewService> dressUpViewService;
    std::shared_ptr<IScreenDialogs> screenDialogs;
    std::shared_ptr<ChallengeScreen::IChallengeDialogs> challengeDialogs;
    std::shared_ptr<Checkout::ICheckoutDialogs> checkoutDialogs;
    std::shared_ptr<::Drapo::Api::Rewards::IRewardDialogs> rewardDialogs;
    std::shared_ptr<Levels::ILevelDialogs> levelDialogs;
    std::shared_ptr<ChallengeScreen::ISubmitLookService> submitLookService;
    std::shared_ptr<::Drapo::Api::SpecialOffers::IChallengeSubmitOffer> challengeSubmitOffer;
    std::shared_ptr<::Drapo::Api::RateUs::IRateUsService> rateUsService;
};

class Router final : public IRouter,
                     public ISubmitRouter,
                     public ICheckoutRouter,
                     public IAdvertisingRouter,
                     public IProfileRouter,
                     public Platform::IDisposable,
                     public std::enable_shared_from_this<Router>
{
public:
    using Interfaces = Platform::DI::Interfaces<IRouter, ISubmitRouter, ICheckoutRouter, IAdvertisingRouter,
                                                IProfileRouter, Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<
        Platform::DI::DiContainer&, std::shared_ptr<Framework::Core::Commands::CommandExecutor>,
        std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService>,
        std::shared_ptr<UserServices::ISelectedChallengeService>,
        std::shared_ptr<ChallengeScreen::ChallengeCardsService::IChallengeCardsService>,
        std::shared_ptr<DressUpServices::IExchangeCoefficients>, std::shared_ptr<Platform::ILogger>,
        std::shared_ptr<Scenes::ICanvasService>, std::shared_ptr<ChallengeScreen::IChallengeCardsContext>,
        std::shared_ptr<Framework::Shop::IShop>, std::shared_ptr<Scenes::ISceneService>,
        std::shared_ptr<Framework::Wallet::IWallet>, std::shared_ptr<Tutorial::ITutorialService>,
        Platform::DI::Id<Platform::Engine::Camera, "SpriteCamera">,
        std::shared_ptr<Bank::IAdvertisingService>, std::shared_ptr<Bank::IRewardDialogService>,
        std::shared_ptr<Shared::IServerIronSource>, std::shared_ptr<Profile::IProfileService>,
        std::shared_ptr<Profile::IProfileSavingService>, std::shared_ptr<Profile::IProfileOperations>,
        std::shared_ptr<::Drapo::Api::Navigation::INavigationService>,
        std::shared_ptr<::Drapo::Api::Navigation::IScreenNavigation>,
        std::shared_ptr<UserServices::IDressUpViewService>, std::shared_ptr<IScreenDialogs>,
        std::shared_ptr<ChallengeScreen::IChallengeDialogs>, std::shared_ptr<Checkout::ICheckoutDialogs>,
        std::shared_ptr<::Drapo::Api::Rewards::IRewardDialogs>, std::shared_ptr<Levels::ILevelDialogs>,
        std::shared_ptr<ChallengeScreen::ISubmitLookService>,
        std::shared_ptr<::Drapo::Api::SpecialOffers::IChallengeSubmitOffer>,
        std::shared_ptr<::Drapo::Api::RateUs::IRateUsService>>;

    static constexpr const char* LogTag = "Router";

    Router(
        Platform::DI::DiContainer& container,
        std::shared_ptr<Framework::Core::Commands::CommandExecutor> commandExecutor,
        std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService> gameEventsService,
        std::shared_ptr<UserServices::ISelectedChallengeService> selectedChallenge,
        std::shared_ptr<ChallengeScreen::ChallengeCardsService::IChallengeCardsService> challengeCardsService,
        std::shared_ptr<DressUpServices::IExchangeCoefficients> exchangeCoefficients,
        std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Scenes::ICanvasService> canvasService,
        std::shared_ptr<ChallengeScreen::IChallengeCardsContext> challengeCardsContext,
        std::shared_ptr<Framework::Shop::IShop> shop, std::shared_ptr<Scenes::ISceneService> sceneService,
        std::shared_ptr<Framework::Wallet::IWallet> wallet,
        std::shared_ptr<Tutorial::ITutorialService> tutorial,
        std::shared_ptr<Platform::Engine::Camera> spriteCamera,
        std::shared_ptr<Bank::IAdvertisingService> advertisingService,
        std::shared_ptr<Bank::IRewardDialogService> rewardDialogService,
        std::shared_ptr<Shared::IServerIronSource> serverIronSource,
        std::shared_ptr<Profile::IProfileService> profileService,
        std::shared_ptr<Profile::IProfileSavingService> profileSavingService,
        std::shared_ptr<Profile::IProfileOperations> profileOperations,
        std::shared_ptr<::Drapo::Api::Navigation::INavigationService> navigationService,
        std::shared_ptr<::Drapo::Api::Navigation::IScreenNavigation> screenNavigation,
        std::shared_ptr<UserServices::IDressUpViewService> dressUpViewService,
        std::shared_ptr<IScreenDialogs> screenDialogs,
        std::shared_ptr<ChallengeScreen::IChallengeDialogs> challengeDialogs,
        std::shared_ptr<Checkout::ICheckoutDialogs> checkoutDialogs,
        std::shared_ptr<::Drapo::Api::Rewards::IRewardDialogs> rewardDialogs,
        std::shared_ptr<Levels::ILevelDialogs> levelDialogs,
        std::shared_ptr<ChallengeScreen::ISubmitLookService> submitLookService,
        std::shared_ptr<::Drapo::Api::SpecialOffers::IChallengeSubmitOffer> challengeSubmitOffer,
        std::shared_ptr<::Drapo::Api::RateUs::IRateUsService> rateUsService);
    ~Router() override;

    // IRouter
    Platform::Task<> ExitToMenu() override;
    void ExitToMenuOnChallengeOver() override;
    void OpenDetailedInfo(
        std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> challenge) override;
    void ExitToDescription() override;
    void GoToSubmitScreen() override;
    Platform::Task<> TryShowPurchaseRewards(std::shared_ptr<const Bank::PurchaseResponse> response) override;
    Platform::Task<>
    TryShowPurchaseOfferRewards(std::shared_ptr<const Bank::PurchaseResponse> response) override;
    void ClaimLevelReward(
        int level,
        std::vector<Shared::Models::Rewards::Responses::UserRewardModel> userRewardModels) override;
    void CloseVotingScreen() override;
    void OpenVotingScreen() override;
    void OpenVotingScreenFromDressup() override;
    void CloseStarPassScreen() override;

    // ISubmitRouter
    void Submit(ProgressHandle loader) override;

    // ICheckoutRouter
    void Spend(ProgressHandle loader, DressUpServices::CheckoutLook checkoutLook) override;
    void Exchange(ProgressHandle loader, DressUpServices::CheckoutLook checkoutLook) override;
    void Spend(ProgressHandle loader, std::shared_ptr<const Framework::Shop::ShopItem> shopItem) override;
    void Exchange(ProgressHandle loader, std::shared_ptr<const Framework::Shop::ShopItem> shopItem,
                  int neededCoins) override;
    void ShowCheckoutDialog(Checkout::CheckoutModel checkoutModel) override;

    // IAdvertisingRouter
    Platform::Task<> AdvertisingExchange(std::string placement, std::string partner) override;

    // IProfileRouter
    void GoToProfile(int profileId) override;
    void CloseProfileScreen(bool showHistory) override;
    void UpdateName(ProgressHandle progress, std::string nameLabelText) override;
    void SaveProfile(ProgressHandle progress) override;

    // Ends the held chains and the subscriptions in `Composite`; the next operation starts
    // afresh. At the end of the container (its disposal, which calls this), every chain ends.
    void Dispose() override;

    // The subscriptions of the running chains (the tracked purchases, the profile fetched in the
    // background); made on first use, disposed by `Dispose`.
    Platform::Rx::CompositeDisposable& Composite();
    Platform::Engine::Canvas* ChallengesCanvas() const;

    // The gifts of granted events: the currency gains, then the added clothes and stickers.
    static std::vector<Api::Rewards::GiftViewModel>
    GetGiftViewModel(const Shared::Models::Events::DrapoEvents& events, bool currencyOnly);

private:
    using ChallengePtr = std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>;
    using EventsPtr = std::shared_ptr<const Shared::Models::Events::DrapoEvents>;
    using Self = std::shared_ptr<Router>;
    using Token = Platform::CancellationToken;
    using Span = TransitionRunner::Span;

    // What a failed chain gives back besides the blocker and the waiting loader; a chain may
    // change it as it goes.
    struct Recovery
    {
        ProgressHandle loader;
        bool levelUpSuppressed = false;
    };

    bool ShuttingDown() const;
    void SetChallengesCanvasActive(bool active) const;
    void SetSpriteCameraEnabled(bool enabled) const;
    void TrackEvent(EventsPtr events);
    void Sync(EventsPtr events);
    // Hides what a failed chain left up, then logs `message` with `failure` (at info level for a
    // cancellation).
    static Platform::Task<> Recover(Self self, Recovery recovery, std::exception_ptr failure,
                                    std::string message, const char* tag);
    // Runs `chain` on the runner for `span`; when it fails, gives the screen back with `recovery`
    // and logs `message` (`Recover`); `rethrow` then fails the returned task with the failure.
    static Platform::Task<> Guarded(Self self, Span span, TransitionRunner::Chain chain,
                                    std::shared_ptr<Recovery> recovery, std::string message,
                                    bool rethrow = false);

    static Platform::Task<> RunExitToMenu(Self self, Token token);
    static Platform::Task<> RunExitToMenuOnChallengeOver(Self self, Token token);
    static Platform::Task<> RunOpenDetailedInfo(Self self, Token token, ChallengePtr challenge);
    static Platform::Task<> RunShowDialog(Self self, std::function<Platform::Task<>()> show,
                                          std::string failureMessage);
    // `recovery` is shared with the `Guarded` call that runs the chain.
    static Platform::Task<> RunSubmit(Self self, Token token, ProgressHandle loader,
                                      std::shared_ptr<Recovery> recovery);
    static Platform::Task<> RunSpendLook(Self self, Token token, ProgressHandle loader,
                                         DressUpServices::CheckoutLook look);
    static Platform::Task<> RunSpendItem(Self self, Token token, ProgressHandle loader,
                                         std::shared_ptr<const Framework::Shop::ShopItem> shopItem);
    // Exchanges per `request`, unless the wallet cannot pay the exchange, which is then skipped;
    // the spending follows either way.
    static Platform::Task<> ProcessExchangeRequest(Self self, Token token, ProgressHandle loader,
                                                   Shared::Models::Balance::ExchangeRequest request);
    static Platform::Task<> RunExchangeLook(Self self, Token token, ProgressHandle loader,
                                            DressUpServices::CheckoutLook look);
    static Platform::Task<> RunExchangeItem(Self self, Token token, ProgressHandle loader,
                                            std::shared_ptr<const Framework::Shop::ShopItem> shopItem,
                                            int neededCoins);
    static Platform::Task<> RunAdvertisingExchange(Self self, Token token, std::string placement,
                                                   std::string partner);
    // Hides the blocker; a failure to hide is dropped (the caller's failure is the one to tell).
    static Platform::Task<> HideBlockerQuietly(Self self);
    static Platform::Task<>
    RunPurchaseRewards(Self self, std::shared_ptr<const Bank::PurchaseResponse> response, bool offer);
    static Platform::Task<> ShowPurchaseRewards(Self self, Token token, EventsPtr events,
                                                Api::Rewards::GiftDialogModel model, bool offer);
    static Platform::Task<>
    RunClaimLevelReward(Self self, Token token, Api::Rewards::GiftDialogModel model,
                        std::vector<Shared::Models::Rewards::Responses::UserRewardModel> rewards);
    static Platform::Task<> RunGoToProfile(Self self, Token token, int profileId);
    static Platform::Task<> RunCloseProfileScreen(Self self, Token token, bool showHistory);
    static Platform::Task<> RunUpdateName(Self self, Token token, ProgressHandle progress, std::string name);
    static Platform::Task<> RunSaveProfile(Self self, Token token, ProgressHandle progress);

    // The container that made the router, which outlives it.
    Platform::DI::DiContainer* _container;
    RouterServices _services;
    Platform::Engine::Ref<Platform::Engine::Camera> _spriteCamera;
    std::unique_ptr<Platform::Rx::CompositeDisposable> _composite;
    TransitionRunner _runner;
    Platform::Disposable _quitting;
    bool _applicationQuitting = false;

    // Remembered by GoToProfile for CloseProfileScreen.
    bool _wasCompletedLooksDialogShowed = false;
    bool _wasChallengeResultDialogShowed = false;
    std::shared_ptr<const ChallengeScreen::ChallengeResultDialogModel> _challengeResponse;
    std::shared_ptr<ChallengeScreen::IResultsDialog> _completedLooksDialog;
};

} // namespace Drapo::ApplicationLayer::Routing
