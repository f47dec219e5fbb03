#include "Presenters/Routing/Router.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Rx/TaskObservable.h"
#include "Presenters/Checkout/Commands/CheckoutCommands.h"
#include "Presenters/DressUp/Commands/LoadSavedLook.h"
#include "Presenters/DressUp/Commands/PrepareNewLook.h"
#include "Presenters/DressUp/Commands/SaveLookCommand.h"
#include "Presenters/DressUp/Commands/SetLookClothesDirtyCommand.h"
#include "Presenters/DressUp/Commands/SetUpDressCodeCommand.h"
#include "Services/Challenges/TrackBoughtChallengeClothesCommand.h"
#include "Services/Commands/DelayCommand.h"
#include "Services/Levels/LevelUpCommands.h"
#include "Services/Levels/TryClaimLevelRewardsCommand.h"
#include "Services/Scenes/LoadSceneAdditiveCommand.h"
#include "Services/Scenes/UnloadSceneCommand.h"
#include "Services/Sync/SyncCommand.h"
#include "Services/Sync/UpdateStickersCommand.h"
#include "Services/Tutorial/SubmitTutorialCommand.h"

#include <utility>

namespace Drapo::ApplicationLayer::Routing
{

namespace
{

using Framework::Core::Commands::CommandExecutor;
using Scenes::TypedScene;
using Shared::Models::Balance::Currency;
using Shared::Models::Events::DrapoEvents;

constexpr float TransitionDelaySeconds = 0.4f;

// Runs `start` inside a task, so that a step that throws before its first suspension fails its
// task like one that fails later (a step started at once must not stop the steps started with it).
Platform::Task<> Started(std::function<Platform::Task<>()> start)
{
    Platform::Task<> task = start();
    co_await task;
}

Platform::Task<> Delay(CommandExecutor& executor, float seconds)
{
    auto delay = executor.Execute(std::make_shared<Commands::DelayCommand>(seconds));
    co_await delay;
}

Platform::Task<> LoadScene(Platform::DI::DiContainer& container, TypedScene scene)
{
    auto command = container.Instantiate<Scenes::LoadSceneAdditiveCommand>(scene);
    auto loaded = command->Execute(Platform::Unit{});
    co_await loaded;
}

Platform::Task<> UnloadScene(CommandExecutor& executor, TypedScene scene)
{
    auto unloaded = executor.Execute<Scenes::UnloadSceneCommand>(scene);
    co_await unloaded;
}

std::shared_ptr<const DrapoEvents> Share(DrapoEvents events)
{
    return std::make_shared<const DrapoEvents>(std::move(events));
}

bool HoldsItems(const DrapoEvents& events)
{
    return (events.AddedClothesIds && !events.AddedClothesIds->empty()) ||
           (events.AddedStickers && !events.AddedStickers->empty());
}

} // namespace

Router::Router(Platform::DI::DiContainer& container, std::shared_ptr<CommandExecutor> commandExecutor,
               std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService> gameEventsService,
               std::shared_ptr<UserServices::ISelectedChallengeService> selectedChallenge,
               std::shared_ptr<ChallengeScreen::ChallengeCardsService::IChallengeCardsService> challengeCardsService,
               std::shared_ptr<DressUpServices::IExchangeCoefficients> exchangeCoefficients,
               std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Scenes::ICanvasService> canvasService,
               std::shared_ptr<ChallengeScreen::IChallengeCardsContext> challengeCardsContext,
               std::shared_ptr<Framework::Shop::IShop> shop, std::shared_ptr<Scenes::ISceneService> sceneService,
               std::shared_ptr<Framework::Wallet::IWallet> wallet, std::shared_ptr<Tutorial::ITutorialService> tutorial,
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
               std::shared_ptr<::Drapo::Api::RateUs::IRateUsService> rateUsService)
    : _container(&container),
      _services{std::move(commandExecutor),     std::move(gameEventsService),    std::move(selectedChallenge),
                std::move(challengeCardsService), std::move(exchangeCoefficients), std::move(logger),
                std::move(canvasService),         std::move(challengeCardsContext), std::move(shop),
                std::move(sceneService),          std::move(wallet),               std::move(tutorial),
                std::move(advertisingService),    std::move(rewardDialogService),  std::move(serverIronSource),
                std::move(profileService),        std::move(profileSavingService), std::move(profileOperations),
                std::move(navigationService),     std::move(screenNavigation),     std::move(dressUpViewService),
                std::move(screenDialogs),         std::move(challengeDialogs),     std::move(checkoutDialogs),
                std::move(rewardDialogs),         std::move(levelDialogs),         std::move(submitLookService),
                std::move(challengeSubmitOffer),  std::move(rateUsService)},
      _spriteCamera(spriteCamera.get())
{
    // The handle is disposed with the router, so the handler never outlives it.
    _quitting = Platform::Engine::Application::Quitting().Subscribe([this](const Platform::Unit&)
                                                                     { _applicationQuitting = true; });
}

Router::~Router()
{
    _quitting.Dispose();
}

Platform::Rx::CompositeDisposable& Router::Composite()
{
    if (!_composite)
        _composite = std::make_unique<Platform::Rx::CompositeDisposable>();
    return *_composite;
}

void Router::Dispose()
{
    if (_composite)
        _composite->Dispose();
    _composite.reset();
}

Router::Alive Router::Hold()
{
    auto alive = std::make_shared<bool>(true);
    Composite().Add(Platform::Disposable::Create([alive] { *alive = false; }));
    return alive;
}

Platform::Engine::Canvas* Router::ChallengesCanvas() const
{
    return _services.canvasService ? _services.canvasService->ChallengesCanvas() : nullptr;
}

bool Router::ShuttingDown() const
{
    return _applicationQuitting || _container->Disposed();
}

void Router::SetChallengesCanvasActive(bool active) const
{
    if (auto* canvas = ChallengesCanvas())
        canvas->GetGameObject().SetActive(active);
}

void Router::SetSpriteCameraEnabled(bool enabled) const
{
    if (auto* camera = _spriteCamera.Get())
        camera->SetEnabled(enabled);
}

void Router::TrackEvent(EventsPtr events)
{
    // A chain of its own: the command is synchronous, so it has ended when Execute returns.
    auto tracked = _services.commandExecutor->Execute<Challenges::TrackBoughtChallengeClothesCommand>(
        std::pair<EventsPtr, bool>{std::move(events), false});
    tracked.Subscribe([](const Platform::Unit&) {}, [](std::exception_ptr) {}).AddTo(Composite());
}

void Router::Sync(EventsPtr events)
{
    auto synced = _services.commandExecutor->Execute<Sync::SyncCommand>(std::move(events));
    // A synchronous command: its failure is already in the stream; rethrow it here.
    Platform::Task<Platform::Unit> done = Platform::Rx::ToTask(synced);
    if (done.IsFaulted())
        std::rethrow_exception(done.Exception());
}

Platform::Task<> Router::Recover(Self self, Recovery recovery, std::exception_ptr failure, std::string message,
                                 const char* tag)
{
    // Each step on its own: one that fails must not keep the others from giving the screen back.
    auto& services = self->_services;
    if (recovery.loader)
        recovery.loader->HideProgress();
    if (recovery.levelUpSuppressed)
    {
        auto enabled = services.commandExecutor->Execute<Levels::DisableLevelUpSuppress>();
        enabled.Subscribe([](const Platform::Unit&) {}, [](std::exception_ptr) {}).Dispose();
    }
    for (auto hide : {&IScreenDialogs::HideBlocker, &IScreenDialogs::HideWaitingLoader})
    {
        bool hidden = true;
        try
        {
            Platform::Task<> task = Started([&services, hide] { return ((*services.screenDialogs).*hide)(); });
            co_await task;
        }
        catch (...)
        {
            hidden = false;
        }
        (void)hidden;
    }
    if (tag)
        Framework::Logger::LoggerExtensions::LogErrorException(services.logger.get(), std::string(tag), failure,
                                                               message);
    else
        Framework::Logger::LoggerExtensions::LogErrorException(services.logger.get(), failure, message);
}

Platform::Task<> Router::Guarded(Self self, Chain chain, Recovery recovery, std::string message, Alive alive,
                                 bool rethrow)
{
    std::exception_ptr failure;
    try
    {
        Platform::Task<> run = chain(recovery);
        co_await run;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    if (!alive || *alive)
    {
        Platform::Task<> recovered = Recover(self, recovery, failure, std::move(message), nullptr);
        co_await recovered;
    }
    if (rethrow)
        std::rethrow_exception(failure);
}

std::vector<Api::Rewards::GiftViewModel> Router::GetGiftViewModel(const DrapoEvents& events, bool currencyOnly)
{
    std::vector<Api::Rewards::GiftViewModel> gifts;
    if (events.BalanceUpdates.HasValue())
    {
        for (const auto& update : *events.BalanceUpdates)
        {
            const long long gain = static_cast<long long>(update.To) - update.From;
            if (gain <= 0)
                continue;
            Api::Rewards::GiftViewModel gift;
            gift.Reward.Currency = update.Currency;
            gift.Reward.CurrencyAmount = static_cast<int>(std::min<long long>(gain, INT32_MAX));
            gifts.push_back(std::move(gift));
        }
    }
    if (currencyOnly)
        return gifts;
    if (events.AddedClothesIds)
    {
        for (int id : *events.AddedClothesIds)
        {
            Api::Rewards::GiftViewModel gift;
            gift.Reward.ClothesId = id;
            gifts.push_back(std::move(gift));
        }
    }
    if (events.AddedStickers)
    {
        for (const auto& sticker : *events.AddedStickers)
        {
            Api::Rewards::GiftViewModel gift;
            gift.Reward.StickerId = sticker.Id;
            gift.Reward.StickerAmount = sticker.Amount;
            gifts.push_back(std::move(gift));
        }
    }
    return gifts;
}

// ---- Challenges ---------------------------------------------------------------------------------

void Router::OpenDetailedInfo(ChallengePtr challenge)
{
    auto self = shared_from_this();
    auto alive = Hold();
    // Given back even when the chain was ended meanwhile.
    Guarded(
        self, [self, alive, challenge](Recovery&) { return RunOpenDetailedInfo(self, alive, challenge); }, {},
        "Open detailed info failed", nullptr)
        .Forget();
}

Platform::Task<> Router::RunOpenDetailedInfo(Self self, Alive alive, ChallengePtr challenge)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    auto dressCode = executor.Execute<::Drapo::DressUpServices::SetUpDressCodeCommand>(challenge);
    co_await dressCode;
    // Started at once, in this order: the saved look, then the card.
    auto loaded = executor.Execute<::Drapo::DressUpServices::LoadSavedLook>(challenge);
    Platform::Task<> card = Started([&services, challenge] { return services.challengeDialogs->ShowFullDescriptionCard(challenge); });
    auto look = co_await loaded;
    if (!*alive)
        co_return;
    auto prepared = executor.Execute<::Drapo::DressUpServices::PrepareNewLook>(std::move(look));
    co_await prepared;
    co_await card;
    if (!*alive)
        co_return;
    Platform::Task<> blocker = services.screenDialogs->ShowBlocker();
    co_await blocker;
    if (!*alive)
        co_return;
    Platform::Task<> delay = Delay(executor, TransitionDelaySeconds);
    co_await delay;
    if (!*alive)
        co_return;
    self->SetChallengesCanvasActive(false);
    self->SetSpriteCameraEnabled(true);
    Platform::Task<> scene = LoadScene(*self->_container, TypedScene::DressUp);
    co_await scene;
    if (!*alive)
        co_return;
    Platform::Task<> hidden = services.screenDialogs->HideBlocker();
    co_await hidden;
}

void Router::ExitToDescription()
{
    auto self = shared_from_this();
    auto challenge = _services.selectedChallenge->SelectedChallenge();
    RunShowDialog(self, Hold(),
                  [self, challenge] { return self->_services.challengeDialogs->ShowFullDescriptionCard(challenge); },
                  "Exit to description failed")
        .Forget();
}

void Router::GoToSubmitScreen()
{
    auto challenge = _services.selectedChallenge->SelectedChallenge();
    if (!_services.tutorial->Available() && challenge)
        _services.gameEventsService->TrackChallengeStart(challenge->Id);
    auto self = shared_from_this();
    RunShowDialog(self, Hold(),
                  [self, challenge] { return self->_services.challengeDialogs->ShowSubmitDialog(challenge); },
                  "Go to submit screen failed")
        .Forget();
}

void Router::ShowCheckoutDialog(Checkout::CheckoutModel checkoutModel)
{
    auto self = shared_from_this();
    RunShowDialog(self, Hold(),
                  [self, model = std::move(checkoutModel)]
                  { return self->_services.checkoutDialogs->ShowCheckoutDialog(model); },
                  "ShowCheckoutDialog failed")
        .Forget();
}

Platform::Task<> Router::RunShowDialog(Self self, Alive alive, std::function<Platform::Task<>()> show,
                                       std::string failureMessage)
{
    return Guarded(
        std::move(self), [show = std::move(show)](Recovery&) { return Started(show); }, {}, std::move(failureMessage),
        std::move(alive));
}

Platform::Task<> Router::ExitToMenu()
{
    if (ShuttingDown())
    {
        _services.logger->LogWarning("ApplicationShutdownIssues", "Suppressed scene unload shutdown issue!");
        return Platform::Task<>::CompletedTask();
    }
    SetChallengesCanvasActive(true);
    auto self = shared_from_this();
    return Guarded(self, [self](Recovery&) { return RunExitToMenu(self); }, {}, "Exit to menu failed", nullptr, true);
}

Platform::Task<> Router::RunExitToMenu(Self self)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    // The unload starts together with the blocker; the look is saved once the blocker shows.
    Platform::Task<> blocker = Started([&services] { return services.screenDialogs->ShowBlocker(); });
    Platform::Task<> unload = Started([&executor] { return UnloadScene(executor, TypedScene::DressUp); });
    co_await blocker;
    auto saved = executor.Execute<::Drapo::DressUpServices::SaveLookCommand>();
    co_await saved;
    co_await unload;
    Platform::Task<> hidden = services.screenDialogs->HideBlocker();
    co_await hidden;
    self->SetSpriteCameraEnabled(false);
    services.selectedChallenge->SetSelectedChallenge(nullptr);
    services.navigationService->ConfirmChange(Api::Navigation::NavigationState::Home);
}

void Router::ExitToMenuOnChallengeOver()
{
    if (ShuttingDown())
    {
        _services.logger->LogWarning("ApplicationShutdownIssues", "Suppressed scene unload shutdown issue!");
        return;
    }
    SetChallengesCanvasActive(true);
    auto self = shared_from_this();
    auto alive = Hold();
    // Given back even when the chain was ended meanwhile.
    Guarded(
        self, [self, alive](Recovery&) { return RunExitToMenuOnChallengeOver(self, alive); }, {},
        "Exit to menu on challenge over failed", nullptr)
        .Forget();
}

Platform::Task<> Router::RunExitToMenuOnChallengeOver(Self self, Alive alive)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    Platform::Task<> blocker = Started([&services] { return services.screenDialogs->ShowBlocker(); });
    Platform::Task<> unload = Started([&executor] { return UnloadScene(executor, TypedScene::DressUp); });
    co_await blocker;
    if (!*alive)
        co_return;
    services.challengeCardsService->RemoveFinishedChallenge(services.selectedChallenge->SelectedChallenge());
    services.challengeCardsService->Fetch().Forget();
    self->SetSpriteCameraEnabled(false);
    services.selectedChallenge->SetSelectedChallenge(nullptr);
    co_await unload;
    if (!*alive)
        co_return;
    Platform::Task<> card = services.challengeDialogs->HideFullDescriptionCard();
    co_await card;
    Platform::Task<> checkout = services.checkoutDialogs->HideCheckoutDialog();
    co_await checkout;
    Platform::Task<> hidden = services.screenDialogs->HideBlocker();
    co_await hidden;
}

void Router::OpenVotingScreen()
{
    _services.screenNavigation->ToVoting();
}

void Router::OpenVotingScreenFromDressup()
{
    _services.gameEventsService->TrackOpenVotingMainClick();
    auto self = shared_from_this();
    auto alive = Hold();
    Guarded(
        self, [self, alive](Recovery&) { return RunOpenVotingScreenFromDressup(self, alive); }, {},
        "OpenVotingScreenFromDressup failed", alive)
        .Forget();
}

Platform::Task<> Router::RunOpenVotingScreenFromDressup(Self self, Alive alive)
{
    Platform::Task<> scene = LoadScene(*self->_container, TypedScene::Voting);
    co_await scene;
}

void Router::CloseVotingScreen()
{
    _services.screenNavigation->CloseVoting();
}

void Router::CloseStarPassScreen()
{
    _services.screenNavigation->CloseStarPass();
}

// ---- Submit -------------------------------------------------------------------------------------

void Router::Submit(IProgress* loader)
{
    auto self = shared_from_this();
    Guarded(
        self, [self, loader](Recovery& recovery) { return RunSubmit(self, loader, recovery); }, {loader, false},
        "Submit failed", nullptr)
        .Forget();
}

Platform::Task<> Router::RunSubmit(Self self, IProgress* loader, Recovery& recovery)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    const ChallengePtr challenge = services.selectedChallenge->SelectedChallenge();
    EventsPtr events = Share(DrapoEvents{});
    std::optional<Shared::Models::Rewards::Responses::UserStreakModel> streak;
    std::optional<int> rewardToClaim;
    std::optional<std::vector<Shared::Models::Events::UsedStickerEvent>> usedStickers;

    if (loader)
        loader->ShowProgress(1);
    Platform::Task<> blocker = services.screenDialogs->ShowBlocker();
    co_await blocker;
    auto suppressed = executor.Execute<Levels::EnableLevelUpSuppress>();
    co_await suppressed;
    recovery.levelUpSuppressed = true;

    Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents> submitted =
        services.submitLookService->SubmitLook();
    Shared::Models::Events::SubmitChallengeLookEvents reply = co_await submitted;
    rewardToClaim = reply.StreakRewardIdToClaim;
    streak = reply.UserStreak;
    if (reply.Events)
        events = Share(*reply.Events);
    if (!reply.UsedStickerEvent.IsNull())
        usedStickers = reply.UsedStickerEvent.Get();

    auto stickers = executor.Execute<Sync::UpdateStickersCommand>(usedStickers);
    co_await stickers;
    auto tracked = executor.Execute<Challenges::TrackBoughtChallengeClothesCommand>(
        std::pair<EventsPtr, bool>{events, false});
    co_await tracked;
    if (!services.tutorial->Available() && challenge)
    {
        std::vector<int> stickerIds;
        if (usedStickers)
            for (const auto& sticker : *usedStickers)
                stickerIds.push_back(sticker.StickerId);
        const int streakLevel = streak && streak->CurrentStreak ? streak->CurrentStreak->StreakLevel : 0;
        services.gameEventsService->TrackSubmitChallenge(challenge->Id, streakLevel, stickerIds);
    }
    auto tutorialSubmitted = executor.Execute<Tutorial::SubmitTutorialCommand>();
    co_await tutorialSubmitted;
    // The profile is fetched again in the background while the tutorial is not complete.
    if (!services.tutorial->IsStepCompleted(Tutorial::ITutorialService::Step::TutorialComplete))
    {
        auto profile = Platform::Rx::ToObservable(
            Started([&services] { return services.profileOperations->LoadUserProfile(); }));
        profile.Subscribe([](const Platform::Unit&) {}, [](std::exception_ptr) {}).AddTo(self->Composite());
    }
    Platform::Task<> unload = UnloadScene(executor, TypedScene::DressUp);
    co_await unload;
    if (loader)
        loader->HideProgress();
    Platform::Task<> checkoutClosed = services.checkoutDialogs->WaitCheckoutDialogClose();
    co_await checkoutClosed;
    Platform::Task<> hidden = services.screenDialogs->HideBlocker();
    co_await hidden;
    self->SetChallengesCanvasActive(true);
    if (challenge && services.challengeCardsContext)
        if (auto* card = services.challengeCardsContext->FindActiveCard(challenge->Id))
            card->SetInteractive(false);
    self->SetSpriteCameraEnabled(false);
    services.challengeDialogs->StartSubmitDialogAnimation();
    Platform::Task<> submitClosed = services.challengeDialogs->WaitSubmitDialogClose();
    co_await submitClosed;
    self->Sync(events);
    Platform::Task<> card = services.challengeDialogs->HideFullDescriptionCard();
    co_await card;
    services.rewardDialogs->UpdateLocalUserStreak(streak);
    Platform::Task<> giftClosed = services.rewardDialogs->WaitGiftDialogClose();
    co_await giftClosed;
    if (streak)
    {
        Api::Rewards::StreaksDialogModel model;
        model.StreakOpenPlace = Api::Rewards::StreakOpenPlace::Submit;
        model.RewardId = rewardToClaim;
        model.ChallengeId = challenge ? challenge->Id : 0;
        model.StreakUpdated = true;
        // Started, not awaited: the wait below sees the dialog while it still loads.
        Started([&services, model] { return services.rewardDialogs->ShowStreaksDialog(model); }).Forget();
    }
    Platform::Task<> streakClosed = services.rewardDialogs->WaitStreaksDialogClose();
    co_await streakClosed;
    Platform::Task<> offer = services.challengeSubmitOffer->ShowOfferAfterChallengeSubmit();
    co_await offer;
    auto levelUp = executor.Execute<Levels::TryShowLevelUpReward>();
    co_await levelUp;
    auto unsuppressed = executor.Execute<Levels::DisableLevelUpSuppress>();
    co_await unsuppressed;
    recovery.levelUpSuppressed = false;
    Platform::Task<> rateUs = services.rateUsService->ShowRateUsOnSubmit();
    co_await rateUs;
    auto dirty = executor.Execute<::Drapo::DressUpServices::SetLookClothesDirtyCommand>();
    co_await dirty;
    services.challengeCardsService->RemoveFinishedChallenge(challenge);
    services.challengeCardsService->Fetch().Forget();
    services.selectedChallenge->SetSelectedChallenge(nullptr);
}

// ---- Checkout, exchange and rewards -------------------------------------------------------------

void Router::Spend(IProgress* loader, DressUpServices::CheckoutLook checkoutLook)
{
    auto self = shared_from_this();
    auto alive = Hold();
    Guarded(
        self, [self, alive, loader, look = std::move(checkoutLook)](Recovery&)
        { return RunSpendLook(self, alive, loader, look); }, {loader, false}, "Spend failed", alive)
        .Forget();
}

Platform::Task<> Router::RunSpendLook(Self self, Alive alive, IProgress* loader, DressUpServices::CheckoutLook look)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    if (loader)
        loader->ShowProgress(1);
    Platform::Task<> blocker = services.screenDialogs->ShowBlocker();
    co_await blocker;
    if (!*alive)
        co_return;
    auto bought = executor.Execute<::Drapo::PresentationLayer::Presenters::Commands::Checkout::BulkPurchaseCommand>(look);
    EventsPtr purchaseEvents = Share(co_await bought);
    if (!*alive)
        co_return;
    self->Sync(purchaseEvents);
    self->TrackEvent(purchaseEvents);
    auto renewed = executor.Execute<::Drapo::PresentationLayer::Presenters::Commands::Checkout::BulkRenewCommand>(look);
    EventsPtr renewalEvents = Share(co_await renewed);
    if (!*alive)
        co_return;
    self->Sync(renewalEvents);
    Platform::Task<> hidden = services.screenDialogs->HideBlocker();
    co_await hidden;
    if (!*alive)
        co_return;
    self->TrackEvent(renewalEvents);
    if (services.sceneService->CurrentScene() == TypedScene::Profile)
        self->SaveProfile(loader);
    else
        self->Submit(loader);
}

void Router::Spend(IProgress* loader, std::shared_ptr<const Framework::Shop::ShopItem> shopItem)
{
    auto self = shared_from_this();
    auto alive = Hold();
    Guarded(
        self, [self, alive, loader, shopItem = std::move(shopItem)](Recovery&)
        { return RunSpendItem(self, alive, loader, shopItem); }, {loader, false}, "Spend failed", alive)
        .Forget();
}

Platform::Task<> Router::RunSpendItem(Self self, Alive alive, IProgress* loader,
                                      std::shared_ptr<const Framework::Shop::ShopItem> shopItem)
{
    auto& services = self->_services;
    if (loader)
        loader->ShowProgress(1);
    Platform::Task<> blocker = services.screenDialogs->ShowBlocker();
    co_await blocker;
    if (!*alive)
        co_return;
    // The purchase runs on by itself; the shop reports its own outcome.
    Platform::Task<bool> bought = services.shop->TryBuy(shopItem);
    bought.Forget();
    Platform::Task<> hidden = services.screenDialogs->HideBlocker();
    co_await hidden;
}

Platform::Task<bool> Router::ProcessExchangeRequest(Self self, Alive alive, IProgress* loader,
                                                    Shared::Models::Balance::ExchangeRequest request)
{
    auto& services = self->_services;
    const auto required = services.exchangeCoefficients->GetRequiredCurrenciesFromRequest(request);
    for (const auto& [currency, amount] : required)
        if (!services.wallet->CanSpend(currency, amount))
            co_return true;
    if (loader)
        loader->ShowProgress(1);
    Platform::Task<> blocker = services.screenDialogs->ShowBlocker();
    co_await blocker;
    if (!*alive)
        co_return false;
    auto exchanged =
        services.commandExecutor->Execute<::Drapo::PresentationLayer::Presenters::Commands::Checkout::ExchangeCommand>(std::move(request));
    EventsPtr events = Share(co_await exchanged);
    if (!*alive)
        co_return false;
    self->Sync(events);
    Platform::Task<> hidden = services.screenDialogs->HideBlocker();
    co_await hidden;
    co_return *alive;
}

void Router::Exchange(IProgress* loader, DressUpServices::CheckoutLook checkoutLook)
{
    auto self = shared_from_this();
    auto alive = Hold();
    Guarded(
        self, [self, alive, loader, look = std::move(checkoutLook)](Recovery&)
        { return RunExchangeLook(self, alive, loader, look); }, {loader, false}, "Exchange failed", alive)
        .Forget();
}

Platform::Task<> Router::RunExchangeLook(Self self, Alive alive, IProgress* loader, DressUpServices::CheckoutLook look)
{
    Platform::Task<bool> exchanged =
        ProcessExchangeRequest(self, alive, loader, self->_services.exchangeCoefficients->ToExchange(look));
    const bool spend = co_await exchanged;
    if (spend)
        self->Spend(loader, std::move(look));
}

void Router::Exchange(IProgress* loader, std::shared_ptr<const Framework::Shop::ShopItem> shopItem, int neededCoins)
{
    auto self = shared_from_this();
    auto alive = Hold();
    Guarded(
        self, [self, alive, loader, shopItem = std::move(shopItem), neededCoins](Recovery&)
        { return RunExchangeItem(self, alive, loader, shopItem, neededCoins); }, {loader, false}, "Exchange failed",
        alive)
        .Forget();
}

Platform::Task<> Router::RunExchangeItem(Self self, Alive alive, IProgress* loader,
                                         std::shared_ptr<const Framework::Shop::ShopItem> shopItem, int neededCoins)
{
    Platform::Task<bool> exchanged = ProcessExchangeRequest(
        self, alive, loader, self->_services.exchangeCoefficients->CoinsFromDiamonds(neededCoins));
    const bool spend = co_await exchanged;
    if (spend)
        self->Spend(loader, std::move(shopItem));
}

Platform::Task<> Router::AdvertisingExchange(std::string placement, std::string partner)
{
    return RunAdvertisingExchange(shared_from_this(), std::move(placement), std::move(partner));
}

Platform::Task<> Router::RunAdvertisingExchange(Self self, std::string placement, std::string partner)
{
    auto& services = self->_services;
    if (services.advertisingService->GetCurrency() < 1)
        co_return;
    std::exception_ptr failure;
    try
    {
        Platform::Task<> blocker = services.screenDialogs->ShowBlocker();
        co_await blocker;
        Platform::Task<DrapoEvents> exchanged = services.serverIronSource->ExchangeIronSourceRewards();
        EventsPtr events = Share(co_await exchanged);
        int diamondAmount = 0;
        if (events->BalanceUpdates.HasValue())
        {
            for (const auto& update : *events->BalanceUpdates)
            {
                if (update.Currency == Currency::Diamond)
                {
                    diamondAmount = update.To - update.From;
                    break;
                }
            }
        }
        services.gameEventsService->TrackGetFreeDiamonds(::Drapo::Api::Bank::FreeOfferType::Video, diamondAmount, placement, partner);
        Platform::Task<> hidden = services.screenDialogs->HideBlocker();
        co_await hidden;
        auto model = services.rewardDialogService->GetAdsGiftDialogModel(events->BalanceUpdates);
        Platform::Task<> shown = services.rewardDialogs->ShowGiftDialog(std::move(model));
        co_await shown;
        Platform::Task<> collected = services.rewardDialogs->WaitForCollect();
        co_await collected;
        self->Sync(events);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        // The callers decide what to say; the screen is given back here.
        auto& dialogs = *services.screenDialogs;
        std::exception_ptr ignored;
        try
        {
            Platform::Task<> hidden = Started([&dialogs] { return dialogs.HideBlocker(); });
            co_await hidden;
        }
        catch (...)
        {
            ignored = std::current_exception();
        }
        std::rethrow_exception(failure);
    }
}

Platform::Task<> Router::TryShowPurchaseRewards(std::shared_ptr<const Bank::PurchaseResponse> response)
{
    if (!response || !response->Events)
        return Platform::Task<>::CompletedTask();
    return RunPurchaseRewards(shared_from_this(), std::move(response), false);
}

Platform::Task<> Router::TryShowPurchaseOfferRewards(std::shared_ptr<const Bank::PurchaseResponse> response)
{
    if (!response || !response->Events)
        return Platform::Task<>::CompletedTask();
    return RunPurchaseRewards(shared_from_this(), std::move(response), true);
}

Platform::Task<> Router::RunPurchaseRewards(Self self, std::shared_ptr<const Bank::PurchaseResponse> response,
                                            bool offer)
{
    const EventsPtr events = Share(*response->Events);
    Api::Rewards::GiftDialogModel model;
    model.Gifts = GetGiftViewModel(*events, !offer);
    if (model.Gifts.empty())
    {
        if (!offer && HoldsItems(*events))
            self->_services.logger->LogWarning(LogTag, "Purchase rewards without a currency gain: items not shown");
        return Platform::Task<>::CompletedTask();
    }
    return Guarded(
        self, [self, events, model = std::move(model), offer](Recovery&)
        { return ShowPurchaseRewards(self, events, model, offer); }, {}, "Try show purchase rewards failed", nullptr,
        true);
}

Platform::Task<> Router::ShowPurchaseRewards(Self self, EventsPtr events, Api::Rewards::GiftDialogModel model, bool offer)
{
    auto& services = self->_services;
    Platform::Task<> shown = services.rewardDialogs->ShowGiftDialog(std::move(model));
    co_await shown;
    Platform::Task<> closed = services.rewardDialogs->WaitGiftDialogClose();
    co_await closed;
    self->Sync(events);
    if (!offer)
    {
        auto tracked = services.commandExecutor->Execute<Challenges::TrackBoughtChallengeClothesCommand>(
            std::pair<EventsPtr, bool>{events, false});
        co_await tracked;
    }
}

// ---- Profiles and levels ------------------------------------------------------------------------

void Router::GoToProfile(int profileId)
{
    RunGoToProfile(shared_from_this(), profileId).Forget();
}

Platform::Task<> Router::RunGoToProfile(Self self, int profileId)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    std::exception_ptr failure;
    try
    {
        Platform::Task<std::shared_ptr<ChallengeScreen::IResultsDialog>> gotLooks =
            services.challengeDialogs->GetCompletedLooksDialog();
        self->_completedLooksDialog = co_await gotLooks;
        self->_wasCompletedLooksDialogShowed = self->_completedLooksDialog && self->_completedLooksDialog->IsShowing();
        if (self->_completedLooksDialog)
            self->_completedLooksDialog->DontEnableChallengeScreenOnHide();

        Platform::Task<std::shared_ptr<ChallengeScreen::IChallengeResultDialog>> gotResult =
            services.challengeDialogs->GetChallengeResultDialog();
        auto result = co_await gotResult;
        self->_wasChallengeResultDialogShowed = result && result->IsShowing();
        if (self->_wasChallengeResultDialogShowed)
        {
            result->DontEnableChallengeScreenOnHide();
            self->_challengeResponse = result->Model();
        }

        Platform::Task<> blocker = services.screenDialogs->ShowBlocker();
        co_await blocker;
        Platform::Task<> loader = services.screenDialogs->ShowWaitingLoader();
        co_await loader;
        Platform::Task<> voting = services.challengeDialogs->HideIncreasedVotingLookDialog();
        co_await voting;
        Platform::Task<> looks = services.challengeDialogs->HideCompletedLooksDialog();
        co_await looks;
        Platform::Task<> results = services.challengeDialogs->HideChallengeResultDialog();
        co_await results;

        Platform::Task<Profile::IProfileOperations::ProfilePtr> loaded =
            services.profileOperations->LoadUserProfileById(profileId);
        auto profile = co_await loaded;
        services.profileOperations->SetUserProfile(std::move(profile));
        auto look = services.profileOperations->CreateProfileLook();
        auto prepared = executor.Execute<::Drapo::DressUpServices::PrepareNewLook>(std::move(look));
        co_await prepared;
        Platform::Task<> scene = LoadScene(*self->_container, TypedScene::Profile);
        co_await scene;
        self->SetChallengesCanvasActive(false);
        self->SetSpriteCameraEnabled(true);
        Platform::Task<> delay = Delay(executor, TransitionDelaySeconds);
        co_await delay;
        services.navigationService->ConfirmChange(Api::Navigation::NavigationState::Profile);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        Framework::Logger::LoggerExtensions::LogErrorException(services.logger.get(), std::string(LogTag), failure,
                                                               "Transition to profile failed");
    // In both cases; a hide that fails must not keep the other up.
    for (auto hide : {&IScreenDialogs::HideWaitingLoader, &IScreenDialogs::HideBlocker})
    {
        std::exception_ptr hideFailure;
        try
        {
            Platform::Task<> hidden = Started([&services, hide] { return ((*services.screenDialogs).*hide)(); });
            co_await hidden;
        }
        catch (...)
        {
            hideFailure = std::current_exception();
        }
        if (hideFailure)
            Framework::Logger::LoggerExtensions::LogErrorException(services.logger.get(), std::string(LogTag),
                                                                   hideFailure, "Transition to profile failed");
    }
}

void Router::CloseProfileScreen(bool showHistory)
{
    auto self = shared_from_this();
    auto alive = Hold();
    Guarded(
        self, [self, alive, showHistory](Recovery&) { return RunCloseProfileScreen(self, alive, showHistory); }, {},
        "CloseProfileScreen failed", alive)
        .Forget();
}

Platform::Task<> Router::RunCloseProfileScreen(Self self, Alive alive, bool showHistory)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    const bool isCurrentUser = services.profileService->IsCurrentPlayer();
    if (isCurrentUser)
        services.navigationService->ConfirmChange(Api::Navigation::NavigationState::Home);
    Platform::Task<> blocker = services.screenDialogs->ShowBlocker();
    co_await blocker;
    if (!*alive)
        co_return;
    Platform::Task<> voting = services.challengeDialogs->HideIncreasedVotingLookDialog();
    co_await voting;
    if (!*alive)
        co_return;
    services.profileOperations->PopProfile();
    if (showHistory && !isCurrentUser)
    {
        // Chains of their own, not awaited.
        if (self->_wasCompletedLooksDialogShowed)
            self->RunShowDialog(self, self->Hold(),
                                [self] { return self->_services.challengeDialogs->ShowCompletedLooksDialog(); },
                                "CloseProfileScreen failed")
                .Forget();
        if (self->_wasChallengeResultDialogShowed)
            self->RunShowDialog(self, self->Hold(),
                                [self, model = self->_challengeResponse]
                                { return self->_services.challengeDialogs->ShowChallengeResultDialog(model); },
                                "CloseProfileScreen failed")
                .Forget();
    }
    if (self->_completedLooksDialog)
        self->_completedLooksDialog->EnableChallengeScreenOnHide();
    self->SetChallengesCanvasActive(true);
    self->SetSpriteCameraEnabled(false);
    Platform::Task<> loader = services.screenDialogs->ShowWaitingLoader();
    co_await loader;
    if (!*alive)
        co_return;
    if (!services.profileService->Current())
    {
        Platform::Task<> unload = UnloadScene(executor, TypedScene::Profile);
        co_await unload;
        if (!*alive)
            co_return;
    }
    Platform::Task<> delay = Delay(executor, TransitionDelaySeconds);
    co_await delay;
    if (!*alive)
        co_return;
    Platform::Task<> hidden = services.screenDialogs->HideBlocker();
    co_await hidden;
    Platform::Task<> loaderHidden = services.screenDialogs->HideWaitingLoader();
    co_await loaderHidden;
}

void Router::UpdateName(IProgress* progress, std::string nameLabelText)
{
    auto self = shared_from_this();
    auto alive = Hold();
    Guarded(
        self, [self, alive, progress, name = std::move(nameLabelText)](Recovery&)
        { return RunUpdateName(self, alive, progress, name); }, {progress, false}, "UpdateName failed", alive)
        .Forget();
}

Platform::Task<> Router::RunUpdateName(Self self, Alive alive, IProgress* progress, std::string name)
{
    auto& services = self->_services;
    if (progress)
        progress->ShowProgress(1);
    // Started together: the name goes to the server whether or not the blocker shows.
    Platform::Task<> blocker = Started([&services] { return services.screenDialogs->ShowBlocker(); });
    Platform::Task<> updated =
        Started([&services, name] { return services.profileOperations->UpdateUserName(name); });
    std::exception_ptr blockerFailure;
    try
    {
        co_await blocker;
    }
    catch (...)
    {
        blockerFailure = std::current_exception();
    }
    co_await updated;
    if (blockerFailure)
        std::rethrow_exception(blockerFailure);
    if (!*alive)
        co_return;
    Platform::Task<> hidden = services.screenDialogs->HideBlocker();
    co_await hidden;
    if (!*alive)
        co_return;
    if (progress)
        progress->HideProgress();
}

void Router::SaveProfile(IProgress* progress)
{
    auto self = shared_from_this();
    auto alive = Hold();
    Guarded(
        self, [self, alive, progress](Recovery&) { return RunSaveProfile(self, alive, progress); }, {progress, false},
        "SaveProfile failed", alive)
        .Forget();
}

Platform::Task<> Router::RunSaveProfile(Self self, Alive alive, IProgress* progress)
{
    auto& services = self->_services;
    if (progress)
        progress->ShowProgress(1);
    Platform::Task<> blocker = services.screenDialogs->ShowBlocker();
    co_await blocker;
    if (!*alive)
        co_return;
    Platform::Task<> saved = services.profileOperations->SaveProfileLook();
    co_await saved;
    if (!*alive)
        co_return;
    Platform::Task<> hidden = services.screenDialogs->HideBlocker();
    co_await hidden;
    if (!*alive)
        co_return;
    auto levelUp = services.commandExecutor->Execute<Levels::TryShowLevelUpReward>();
    co_await levelUp;
    if (progress)
        progress->HideProgress();
    services.dressUpViewService->ChangeViewType(UserServices::ViewType::FullGirlLook);
    services.profileSavingService->SetSaveState(true);
}

void Router::ClaimLevelReward(int level, std::vector<Shared::Models::Rewards::Responses::UserRewardModel> userRewardModels)
{
    Api::Rewards::GiftDialogModel model;
    model.Level = level;
    for (const auto& reward : userRewardModels)
    {
        Api::Rewards::GiftViewModel gift;
        if (!reward.Reward.IsNull())
            gift.Reward = reward.Reward.Get();
        gift.Stars = -1;
        model.Gifts.push_back(std::move(gift));
    }
    auto self = shared_from_this();
    auto alive = Hold();
    Guarded(
        self, [self, alive, model = std::move(model), rewards = std::move(userRewardModels)](Recovery&)
        { return RunClaimLevelReward(self, alive, model, rewards); }, {}, "Claim level reward failed", alive)
        .Forget();
}

Platform::Task<> Router::RunClaimLevelReward(Self self, Alive alive, Api::Rewards::GiftDialogModel model,
                                             std::vector<Shared::Models::Rewards::Responses::UserRewardModel> rewards)
{
    auto& services = self->_services;
    Platform::Task<> shown = services.levelDialogs->ShowLevelUpDialog(std::move(model));
    co_await shown;
    if (!*alive)
        co_return;
    Platform::Task<> blocker = services.screenDialogs->ShowBlocker();
    co_await blocker;
    if (!*alive)
        co_return;
    auto claimed = services.commandExecutor->Execute<Levels::TryClaimLevelRewardsCommand>(
        Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::UserRewardModel>>(std::move(rewards)));
    EventsPtr events = Share(co_await claimed);
    if (!*alive)
        co_return;
    Platform::Task<> hidden = services.screenDialogs->HideBlocker();
    co_await hidden;
    if (!*alive)
        co_return;
    Platform::Task<> closed = services.levelDialogs->WaitLevelUpDialogClose();
    co_await closed;
    if (!*alive)
        co_return;
    self->Sync(events);
    Platform::Task<> rateUs = services.rateUsService->ShowRateUsOnLevelUp();
    co_await rateUs;
}

} // namespace Drapo::ApplicationLayer::Routing
