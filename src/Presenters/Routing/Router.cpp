/*
 * Moves the player between screens by running coroutine chains. A public method captures its
 * arguments and starts a `Run...` coroutine, mostly through `Guarded`, which pairs it with a token
 * and with `Recover` for a failure. A typical chain shows the blocker, changes scenes or calls the
 * server, passes the returned events to `Sync` and hides the blocker again, so the order of its
 * steps is what the player sees. Some chains end by starting another: an exchange leads to a
 * spend, and that to a submit or a profile save. Opening a profile records which dialogs were up,
 * for the closing chain to restore.
 */
#include "Presenters/Routing/Router.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/Core/Exceptions.h"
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

// Wait used by the dress-up and profile transitions while the blocker is up: before the canvas is
// swapped for dress-up, after the profile scene has loaded, and before the blocker goes when a
// profile closes.
constexpr float TransitionDelaySeconds = 0.4f;

// Runs `start` inside a task, so that a step that throws before its first suspension fails its
// task like one that fails later (a step started at once must not stop the steps started with it).
Platform::Task<> Started(std::function<Platform::Task<>()> start)
{
    // `start` is taken by value, so the closure and what it captures live in this coroutine's
    // frame until the inner task has ended. A reference parameter would dangle once the caller's
    // temporary is gone.
    Platform::Task<> task = start();
    co_await task;
}

Platform::Task<> Delay(CommandExecutor& executor, float seconds)
{
    // The coroutine keeps just a reference to the executor, so the caller has to hold it over the
    // wait; the chains do so through their `self`.
    auto delay = executor.Execute(std::make_shared<Commands::DelayCommand>(seconds));
    co_await delay;
}

Platform::Task<> LoadScene(Platform::DI::DiContainer& container, TypedScene scene)
{
    // The command is made by the container, with the scene as an extra argument, and stays in this
    // frame until the load has ended.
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
    // Puts the events behind one shared, read-only copy, so that `Sync`, the tracking command and
    // the chain can each hold them across suspensions without copying the lists or changing them
    // under each other.
    return std::make_shared<const DrapoEvents>(std::move(events));
}

bool HoldsItems(const DrapoEvents& events)
{
    // An absent list and an empty one both count as no items. Balance changes are not looked at,
    // so events with a currency gain alone give false.
    return (events.AddedClothesIds && !events.AddedClothesIds->empty()) ||
           (events.AddedStickers && !events.AddedStickers->empty());
}

} // namespace

// The services are handed to `_services` by position, so a service added, removed or moved has to
// change place in both lists together; two neighbours of convertible types would otherwise swap
// without an error. The sprite camera is left out of that list: the router keeps no share in it
// and reads it through a handle that may come back empty.
Router::Router(
    Platform::DI::DiContainer& container, std::shared_ptr<CommandExecutor> commandExecutor,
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
    : _container(&container), _services{std::move(commandExecutor),
                                        std::move(gameEventsService),
                                        std::move(selectedChallenge),
                                        std::move(challengeCardsService),
                                        std::move(exchangeCoefficients),
                                        std::move(logger),
                                        std::move(canvasService),
                                        std::move(challengeCardsContext),
                                        std::move(shop),
                                        std::move(sceneService),
                                        std::move(wallet),
                                        std::move(tutorial),
                                        std::move(advertisingService),
                                        std::move(rewardDialogService),
                                        std::move(serverIronSource),
                                        std::move(profileService),
                                        std::move(profileSavingService),
                                        std::move(profileOperations),
                                        std::move(navigationService),
                                        std::move(screenNavigation),
                                        std::move(dressUpViewService),
                                        std::move(screenDialogs),
                                        std::move(challengeDialogs),
                                        std::move(checkoutDialogs),
                                        std::move(rewardDialogs),
                                        std::move(levelDialogs),
                                        std::move(submitLookService),
                                        std::move(challengeSubmitOffer),
                                        std::move(rateUsService)},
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
    // Made at first use, since many runs need no background subscription. `Dispose` drops it, so a
    // call after that builds a new one.
    if (!_composite)
        _composite = std::make_unique<Platform::Rx::CompositeDisposable>();
    return *_composite;
}

void Router::Dispose()
{
    // At the container's end no chain may run on: the chains use the container and its services.
    if (ShuttingDown())
        _runner.End();
    else
        _runner.Dispose();
    // Comes after the runner, so that a chain being ended can no longer add a background
    // subscription to the list being disposed. The pointer is null if nothing was ever added.
    if (_composite)
        _composite->Dispose();
    _composite.reset();
}

Platform::Engine::Canvas* Router::ChallengesCanvas() const
{
    // Null both without a canvas service and when the service has no canvas, so a caller has to
    // test the result before using it.
    return _services.canvasService ? _services.canvasService->ChallengesCanvas() : nullptr;
}

bool Router::ShuttingDown() const
{
    // Two signs of the same end: the application's quitting event, which may come while the
    // container is still whole, and the container's own disposal, which may come without that
    // event. Either one is enough to stop scene work.
    return _applicationQuitting || _container->Disposed();
}

void Router::SetChallengesCanvasActive(bool active) const
{
    // Without a canvas the call does nothing, so a chain can run these switches without checking
    // for one and without failing.
    if (auto* canvas = ChallengesCanvas())
        canvas->GetGameObject().SetActive(active);
}

void Router::SetSpriteCameraEnabled(bool enabled) const
{
    // The handle is asked at each call, because the camera may be gone by the time a chain gets
    // here; then nothing is switched.
    if (auto* camera = _spriteCamera.Get())
        camera->SetEnabled(enabled);
}

void Router::TrackEvent(EventsPtr events)
{
    // A chain of its own: the command is synchronous, so it has ended when Execute returns.
    auto tracked = _services.commandExecutor->Execute<Challenges::TrackBoughtChallengeClothesCommand>(
        std::pair<EventsPtr, bool>{std::move(events), false});
    // Both handlers are empty on purpose of the flow: a failure arriving through the stream ends
    // here, and the spending chain that called goes on. Where tracking has to hold up its chain,
    // the command is awaited as a step instead.
    tracked.Subscribe([](const Platform::Unit&) {}, [](std::exception_ptr) {}).AddTo(Composite());
}

void Router::Sync(EventsPtr events)
{
    auto synced = _services.commandExecutor->Execute<Sync::SyncCommand>(std::move(events));
    // A synchronous command: its failure is already in the stream; rethrow it here.
    Platform::Task<Platform::Unit> done = Platform::Rx::ToTask(synced);
    // The rethrow makes a failed sync behave like a failed step: the calling chain stops at this
    // point, its later steps are skipped, and its give-back runs.
    if (done.IsFaulted())
        std::rethrow_exception(done.Exception());
}

Platform::Task<> Router::Recover(Self self, Recovery recovery, std::exception_ptr failure,
                                 std::string message, const char* tag)
{
    // Each step on its own: one that fails must not keep the others from giving the screen back.
    auto& services = self->_services;
    // Done for every chain, also for those without a loader, which pass a default `Recovery`; the
    // handle therefore has to accept this call in its default state.
    recovery.loader.HideProgress();
    if (recovery.levelUpSuppressed)
    {
        // Undoes the suppression that a submit had switched on, since the step that normally lifts
        // it was not reached. The outcome is ignored and the subscription dropped, so the hides
        // below go ahead whatever comes of it.
        auto enabled = services.commandExecutor->Execute<Levels::DisableLevelUpSuppress>();
        enabled.Subscribe([](const Platform::Unit&) {}, [](std::exception_ptr) {}).Dispose();
    }
    for (auto hide : {&IScreenDialogs::HideBlocker, &IScreenDialogs::HideWaitingLoader})
    {
        // Declared inside the loop, so each hide has its own outcome: if the blocker's hide
        // throws, the waiting loader's is still tried.
        bool hidden = true;
        try
        {
            Platform::Task<> task =
                Started([&services, hide] { return ((*services.screenDialogs).*hide)(); });
            co_await task;
        }
        catch (...)
        {
            // The failure is noted and dropped here. The one worth logging is `failure`, which
            // brought the chain to this point, and it is logged once below.
            hidden = false;
        }
        (void)hidden;
    }
    // `Guarded` passes no tag, so its failures take the overload without one.
    if (tag)
        Framework::Logger::LoggerExtensions::LogFailure(services.logger.get(), std::string(tag), failure,
                                                        message);
    else
        Framework::Logger::LoggerExtensions::LogFailure(services.logger.get(), failure, message);
}

Platform::Task<> Router::Guarded(Self self, Span span, TransitionRunner::Chain chain,
                                 std::shared_ptr<Recovery> recovery, std::string message, bool rethrow)
{
    // The token is taken before the chain starts and goes with it through its steps; `span`
    // decides which kind of token the runner hands out.
    auto token = self->_runner.Token(span);
    // `recovery` is shared with the chain and read when the failure comes, not when the chain
    // starts. That is how `RunSubmit` can switch `levelUpSuppressed` on and off on its way and
    // have `Recover` undo just what is in force at that moment.
    auto giveBack = [self, recovery, message = std::move(message)](std::exception_ptr failure)
    { return Recover(self, *recovery, std::move(failure), message, nullptr); };
    // With `rethrow` the caller of the task sees the failure too, as `ExitToMenu` and
    // `RunPurchaseRewards` ask, since their tasks are returned to whoever called.
    return TransitionRunner::Run(std::move(token), std::move(chain), std::move(giveBack), rethrow);
}

std::vector<Api::Rewards::GiftViewModel> Router::GetGiftViewModel(const DrapoEvents& events,
                                                                  bool currencyOnly)
{
    // Gifts come in a fixed order: currencies, then clothes, then stickers. Entries are not
    // merged, so two updates of one currency or a repeated clothes id give two gifts.
    std::vector<Api::Rewards::GiftViewModel> gifts;
    if (events.BalanceUpdates.HasValue())
    {
        for (const auto& update : *events.BalanceUpdates)
        {
            // Widened before the subtraction, so that a difference outside the range of int does
            // not overflow. From 100 to 150 is a gain of 50; from 150 to 100 gives −50 and is
            // skipped, as is an unchanged balance, because a price paid is no gift.
            const long long gain = static_cast<long long>(update.To) - update.From;
            if (gain <= 0)
                continue;
            Api::Rewards::GiftViewModel gift;
            gift.Reward.Currency = update.Currency;
            // A gain above the largest 32-bit int is cut to it: 4,000,000,000 becomes
            // 2,147,483,647 instead of wrapping to a negative amount.
            gift.Reward.CurrencyAmount = static_cast<int>(std::min<long long>(gain, INT32_MAX));
            gifts.push_back(std::move(gift));
        }
    }
    // Leaves before the items are read, so in this mode events that brought just clothes or
    // stickers give an empty list.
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
    // The chain's closure holds this pointer, so the router lives at least until the chain has
    // ended, even if its other owners let go. It requires the router to be owned by a shared
    // pointer: on one built any other way, `shared_from_this` throws.
    auto self = shared_from_this();
    Guarded(
        self, Span::Held,
        [self, challenge](Token token) { return RunOpenDetailedInfo(self, token, challenge); },
        std::make_shared<Recovery>(), "Open detailed info failed")
        .Forget();
}

Platform::Task<> Router::RunOpenDetailedInfo(Self self, Token token, ChallengePtr challenge)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    co_await Step(executor.Execute<::Drapo::DressUpServices::SetUpDressCodeCommand>(challenge), token);
    // Started at once, in this order: the saved look, then the card.
    auto loaded = executor.Execute<::Drapo::DressUpServices::LoadSavedLook>(challenge);
    Platform::Task<> card = Started(
        [&services, challenge] { return services.challengeDialogs->ShowFullDescriptionCard(challenge); });
    // The look is awaited before the card because the next step needs it; the card has been
    // opening since before this line, so the two waits overlap instead of adding up.
    auto look = co_await Step(loaded, token);
    co_await Step(executor.Execute<::Drapo::DressUpServices::PrepareNewLook>(std::move(look)), token);
    co_await Step(card, token);
    // From here to the last step the blocker covers the change: the challenges canvas goes off and
    // the sprite camera on before the dress-up scene is there, which would otherwise show as a
    // gap.
    co_await Step(services.screenDialogs->ShowBlocker(), token);
    co_await Step(Delay(executor, TransitionDelaySeconds), token);
    self->SetChallengesCanvasActive(false);
    self->SetSpriteCameraEnabled(true);
    co_await Step(LoadScene(*self->_container, TypedScene::DressUp), token);
    co_await Step(services.screenDialogs->HideBlocker(), token);
}

void Router::ExitToDescription()
{
    auto self = shared_from_this();
    // Read now and captured, so the card shows the challenge that was selected at the call, even
    // if the selection changes before the dialog is built.
    auto challenge = _services.selectedChallenge->SelectedChallenge();
    RunShowDialog(
        self,
        [self, challenge] { return self->_services.challengeDialogs->ShowFullDescriptionCard(challenge); },
        "Exit to description failed")
        .Forget();
}

void Router::GoToSubmitScreen()
{
    auto challenge = _services.selectedChallenge->SelectedChallenge();
    // The start is counted when the tutorial is not available and a challenge is selected. The
    // dialog opens in either case, so it can be handed a null challenge.
    if (!_services.tutorial->Available() && challenge)
        _services.gameEventsService->TrackChallengeStart(challenge->Id);
    auto self = shared_from_this();
    RunShowDialog(
        self, [self, challenge] { return self->_services.challengeDialogs->ShowSubmitDialog(challenge); },
        "Go to submit screen failed")
        .Forget();
}

void Router::ShowCheckoutDialog(Checkout::CheckoutModel checkoutModel)
{
    auto self = shared_from_this();
    RunShowDialog(
        self,
        [self, model = std::move(checkoutModel)]
        { return self->_services.checkoutDialogs->ShowCheckoutDialog(model); },
        "ShowCheckoutDialog failed")
        .Forget();
}

Platform::Task<> Router::RunShowDialog(Self self, std::function<Platform::Task<>()> show,
                                       std::string failureMessage)
{
    // A chain of one step, with a default `Recovery`: if the dialog fails to show, the blocker and
    // the waiting loader are hidden and `failureMessage` is logged. `show` is copied into
    // `Started`, so its captures last as long as the dialog's task.
    return Guarded(
        std::move(self), Span::Held,
        [show = std::move(show)](Token token) { return Step(Started(show), token); },
        std::make_shared<Recovery>(), std::move(failureMessage));
}

Platform::Task<> Router::ExitToMenu()
{
    // At shutdown the scenes are being torn down anyway, so no unload is started. The caller gets
    // a completed task and goes on as after a normal exit.
    if (ShuttingDown())
    {
        _services.logger->LogWarning("ApplicationShutdownIssues", "Suppressed scene unload shutdown issue!");
        return Platform::Task<>::CompletedTask();
    }
    // Switched on before the chain starts, in the caller's own turn, so the canvas is already
    // active behind the dress-up scene when the unload begins.
    SetChallengesCanvasActive(true);
    auto self = shared_from_this();
    return Guarded(
        self, Span::ThroughDispose, [self](Token token) { return RunExitToMenu(self, token); },
        std::make_shared<Recovery>(), "Exit to menu failed", true);
}

Platform::Task<> Router::RunExitToMenu(Self self, Token token)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    // The unload starts together with the blocker; the look is saved once the blocker shows.
    Platform::Task<> blocker = Started([&services] { return services.screenDialogs->ShowBlocker(); });
    Platform::Task<> unload = Started([&executor] { return UnloadScene(executor, TypedScene::DressUp); });
    co_await Step(blocker, token);
    // The unload is already under way here, but it is awaited after the save, so the blocker
    // cannot go before both have ended.
    co_await Step(executor.Execute<::Drapo::DressUpServices::SaveLookCommand>(), token);
    co_await Step(unload, token);
    co_await Step(services.screenDialogs->HideBlocker(), token);
    // Reached when every step above has succeeded. After a failed save or unload the camera stays
    // on, the challenge stays selected and the navigation does not move to home.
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
    // Differs from `ExitToMenu` in what follows: the look is not saved, the finished challenge is
    // taken off the cards, and the description card and the checkout dialog are closed too, as
    // they belong to a challenge that is over.
    SetChallengesCanvasActive(true);
    auto self = shared_from_this();
    Guarded(
        self, Span::Held, [self](Token token) { return RunExitToMenuOnChallengeOver(self, token); },
        std::make_shared<Recovery>(), "Exit to menu on challenge over failed")
        .Forget();
}

Platform::Task<> Router::RunExitToMenuOnChallengeOver(Self self, Token token)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    Platform::Task<> blocker = Started([&services] { return services.screenDialogs->ShowBlocker(); });
    Platform::Task<> unload = Started([&executor] { return UnloadScene(executor, TypedScene::DressUp); });
    co_await Step(blocker, token);
    // Has to come before the selection is cleared below, because it reads the finished challenge
    // from there; the other way round it would be given null.
    services.challengeCardsService->RemoveFinishedChallenge(services.selectedChallenge->SelectedChallenge());
    // Runs in the background: the exit does not wait for the new cards, and a failed fetch does
    // not fail it.
    services.challengeCardsService->Fetch().Forget();
    self->SetSpriteCameraEnabled(false);
    services.selectedChallenge->SetSelectedChallenge(nullptr);
    co_await Step(unload, token);
    // Both dialogs are hidden while the blocker is still up, so the player gets back to the
    // challenges with neither of them open.
    co_await Step(services.challengeDialogs->HideFullDescriptionCard(), token);
    co_await Step(services.checkoutDialogs->HideCheckoutDialog(), token);
    co_await Step(services.screenDialogs->HideBlocker(), token);
}

void Router::OpenVotingScreen()
{
    _services.screenNavigation->ToVoting();
}

void Router::OpenVotingScreenFromDressup()
{
    // Tracked before the load, so the click counts even if the voting scene then fails to load.
    // This way in loads the scene itself, while `OpenVotingScreen` leaves it to the screen
    // navigation.
    _services.gameEventsService->TrackOpenVotingMainClick();
    auto self = shared_from_this();
    Guarded(
        self, Span::Held,
        [self](Token token) { return Step(LoadScene(*self->_container, TypedScene::Voting), token); },
        std::make_shared<Recovery>(), "OpenVotingScreenFromDressup failed")
        .Forget();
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

void Router::Submit(ProgressHandle loader)
{
    auto self = shared_from_this();
    // One object for both sides: the chain writes the suppression flag in it and the give-back
    // reads it. Two separate copies would leave level-ups suppressed after a failure in the
    // middle.
    auto recovery = std::make_shared<Recovery>(Recovery{loader, false});
    Guarded(
        self, Span::ThroughDispose,
        [self, loader, recovery](Token token) { return RunSubmit(self, token, loader, recovery); }, recovery,
        "Submit failed")
        .Forget();
}

Platform::Task<> Router::RunSubmit(Self self, Token token, ProgressHandle loader,
                                   std::shared_ptr<Recovery> recovery)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    // Kept for the whole chain: tracking, the card, the streak dialog and the final removal all
    // use it, and a selection changed during the long waits would mix two challenges. It may be
    // null, so each use either checks it or passes it on.
    const ChallengePtr challenge = services.selectedChallenge->SelectedChallenge();
    // Starts as an empty set and is replaced if the reply carries events, so that tracking and
    // `Sync` below have a valid object in both cases.
    EventsPtr events = Share(DrapoEvents{});
    std::optional<Shared::Models::Rewards::Responses::UserStreakModel> streak;
    std::optional<int> rewardToClaim;
    std::optional<std::vector<Shared::Models::Events::UsedStickerEvent>> usedStickers;

    loader.ShowProgress(1);
    co_await Step(services.screenDialogs->ShowBlocker(), token);
    co_await Step(executor.Execute<Levels::EnableLevelUpSuppress>(), token);
    // Set after the command has succeeded, not before: if enabling fails, there is nothing to
    // undo. From here until the flag is cleared, a failed step makes `Recover` lift the
    // suppression.
    recovery->levelUpSuppressed = true;

    Shared::Models::Events::SubmitChallengeLookEvents reply =
        co_await Step(services.submitLookService->SubmitLook(), token);
    rewardToClaim = reply.StreakRewardIdToClaim;
    streak = reply.UserStreak;
    if (reply.Events)
        events = Share(*reply.Events);
    // Stays without a value when the reply has no sticker field, which the update command can tell
    // from a list that is present but empty.
    if (!reply.UsedStickerEvent.IsNull())
        usedStickers = reply.UsedStickerEvent.Get();

    co_await Step(executor.Execute<Sync::UpdateStickersCommand>(usedStickers), token);
    auto tracked = executor.Execute<Challenges::TrackBoughtChallengeClothesCommand>(
        std::pair<EventsPtr, bool>{events, false});
    co_await Step(tracked, token);
    if (!services.tutorial->Available() && challenge)
    {
        std::vector<int> stickerIds;
        if (usedStickers)
            for (const auto& sticker : *usedStickers)
                stickerIds.push_back(sticker.StickerId);
        // The level is 0 when the reply has no streak or a streak without a current part. A
        // current streak at level 3 is reported as 3.
        const int streakLevel = streak && streak->CurrentStreak ? streak->CurrentStreak->StreakLevel : 0;
        services.gameEventsService->TrackSubmitChallenge(challenge->Id, streakLevel, stickerIds);
    }
    co_await Step(executor.Execute<Tutorial::SubmitTutorialCommand>(), token);
    // The profile is fetched again in the background while the tutorial is not complete.
    if (!services.tutorial->IsStepCompleted(Tutorial::ITutorialService::Step::TutorialComplete))
    {
        auto profile = Platform::Rx::ToObservable(
            Started([&services] { return services.profileOperations->LoadUserProfile(); }));
        profile.Subscribe([](const Platform::Unit&) {}, [](std::exception_ptr) {}).AddTo(self->Composite());
    }
    // Dress-up is unloaded under the blocker, before the canvas and the cards are brought back
    // below.
    co_await Step(UnloadScene(executor, TypedScene::DressUp), token);
    // The progress ends before the wait on the checkout dialog, which may last as long as that
    // dialog stays open; the blocker stays up until it has closed.
    loader.HideProgress();
    co_await Step(services.checkoutDialogs->WaitCheckoutDialogClose(), token);
    co_await Step(services.screenDialogs->HideBlocker(), token);
    self->SetChallengesCanvasActive(true);
    // The challenge is taken off the cards at the very end of this chain, so until then its card
    // may still be on screen; it is made non-interactive to keep the player from opening a
    // challenge already submitted. Without a challenge, a context or an active card, nothing is
    // done.
    if (challenge && services.challengeCardsContext)
        if (auto* card = services.challengeCardsContext->FindActiveCard(challenge->Id))
            card->SetInteractive(false);
    self->SetSpriteCameraEnabled(false);
    // Started before the wait, as the wait ends with the closing of the dialog that this animation
    // plays in.
    services.challengeDialogs->StartSubmitDialogAnimation();
    co_await Step(services.challengeDialogs->WaitSubmitDialogClose(), token);
    // Held back until the submit dialog has closed. A failed sync throws from here, and then the
    // gift, streak and level-up steps do not run.
    self->Sync(events);
    co_await Step(services.challengeDialogs->HideFullDescriptionCard(), token);
    services.rewardDialogs->UpdateLocalUserStreak(streak);
    co_await Step(services.rewardDialogs->WaitGiftDialogClose(), token);
    if (streak)
    {
        // Built when the reply has a streak. A missing reward id is passed on as no value, while a
        // missing challenge becomes id 0.
        Api::Rewards::StreaksDialogModel model;
        model.StreakOpenPlace = Api::Rewards::StreakOpenPlace::Submit;
        model.RewardId = rewardToClaim;
        model.ChallengeId = challenge ? challenge->Id : 0;
        model.StreakUpdated = true;
        // Started, not awaited: the wait below sees the dialog while it still loads.
        Started([&services, model] { return services.rewardDialogs->ShowStreaksDialog(model); }).Forget();
    }
    co_await Step(services.rewardDialogs->WaitStreaksDialogClose(), token);
    co_await Step(services.challengeSubmitOffer->ShowOfferAfterChallengeSubmit(), token);
    // The level-up kept back during the submit gets its turn here, after the gift, streak and
    // offer steps, and then the suppression is lifted. Moving this step up would put its dialog in
    // competition with theirs.
    co_await Step(executor.Execute<Levels::TryShowLevelUpReward>(), token);
    co_await Step(executor.Execute<Levels::DisableLevelUpSuppress>(), token);
    // Cleared at once after the lift, so a failure in the steps below does not make `Recover` lift
    // it a second time.
    recovery->levelUpSuppressed = false;
    co_await Step(services.rateUsService->ShowRateUsOnSubmit(), token);
    co_await Step(executor.Execute<::Drapo::DressUpServices::SetLookClothesDirtyCommand>(), token);
    // Uses the challenge captured at the start. The selection is cleared last, so a chain that
    // fails earlier leaves the challenge both selected and on the cards.
    services.challengeCardsService->RemoveFinishedChallenge(challenge);
    services.challengeCardsService->Fetch().Forget();
    services.selectedChallenge->SetSelectedChallenge(nullptr);
}

// ---- Checkout, exchange and rewards -------------------------------------------------------------

void Router::Spend(ProgressHandle loader, DressUpServices::CheckoutLook checkoutLook)
{
    auto self = shared_from_this();
    Guarded(
        self, Span::Held,
        [self, loader, look = std::move(checkoutLook)](Token token)
        { return RunSpendLook(self, token, loader, look); },
        std::make_shared<Recovery>(Recovery{loader, false}), "Spend failed")
        .Forget();
}

Platform::Task<> Router::RunSpendLook(Self self, Token token, ProgressHandle loader,
                                      DressUpServices::CheckoutLook look)
{
    using namespace ::Drapo::PresentationLayer::Presenters::Commands::Checkout;
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    loader.ShowProgress(1);
    co_await Step(services.screenDialogs->ShowBlocker(), token);
    EventsPtr purchaseEvents = Share(co_await Step(executor.Execute<BulkPurchaseCommand>(look), token));
    // The purchase is synced before the renewal is sent, so if the renewal fails, what was bought
    // is already applied on the device.
    self->Sync(purchaseEvents);
    self->TrackEvent(purchaseEvents);
    EventsPtr renewalEvents = Share(co_await Step(executor.Execute<BulkRenewCommand>(look), token));
    self->Sync(renewalEvents);
    co_await Step(services.screenDialogs->HideBlocker(), token);
    self->TrackEvent(renewalEvents);
    // The scene decides what the spend was for: on the profile the look is saved, elsewhere it is
    // submitted. Either one is a chain of its own with its own recovery and is not awaited. The
    // loader is handed on still showing, so the progress runs through without a break and the next
    // chain hides it.
    if (services.sceneService->CurrentScene() == TypedScene::Profile)
        self->SaveProfile(loader);
    else
        self->Submit(loader);
}

void Router::Spend(ProgressHandle loader, std::shared_ptr<const Framework::Shop::ShopItem> shopItem)
{
    auto self = shared_from_this();
    Guarded(
        self, Span::Held,
        [self, loader, shopItem = std::move(shopItem)](Token token)
        { return RunSpendItem(self, token, loader, shopItem); },
        std::make_shared<Recovery>(Recovery{loader, false}), "Spend failed")
        .Forget();
}

Platform::Task<> Router::RunSpendItem(Self self, Token token, ProgressHandle loader,
                                      std::shared_ptr<const Framework::Shop::ShopItem> shopItem)
{
    auto& services = self->_services;
    loader.ShowProgress(1);
    // Covers the start of the purchase alone: the blocker is hidden again below while `TryBuy` may
    // still be running, and its result is not used by this chain.
    co_await Step(services.screenDialogs->ShowBlocker(), token);
    // The purchase runs on by itself; the shop reports its own outcome.
    Platform::Task<bool> bought = services.shop->TryBuy(shopItem);
    bought.Forget();
    co_await Step(services.screenDialogs->HideBlocker(), token);
}

Platform::Task<> Router::ProcessExchangeRequest(Self self, Token token, ProgressHandle loader,
                                                Shared::Models::Balance::ExchangeRequest request)
{
    using ::Drapo::PresentationLayer::Presenters::Commands::Checkout::ExchangeCommand;
    auto& services = self->_services;
    // Worked out before the request is moved into the command further down; after that move its
    // content may no longer be read.
    const auto required = services.exchangeCoefficients->GetRequiredCurrenciesFromRequest(request);
    // Each required currency is checked on its own. One the wallet cannot cover ends the request
    // here, before the progress or the blocker shows and without a failure.
    for (const auto& [currency, amount] : required)
        if (!services.wallet->CanSpend(currency, amount))
            co_return;
    loader.ShowProgress(1);
    co_await Step(services.screenDialogs->ShowBlocker(), token);
    EventsPtr events =
        Share(co_await Step(services.commandExecutor->Execute<ExchangeCommand>(std::move(request)), token));
    // Synced before the task ends, so the caller starts its spend after the exchanged currency has
    // been applied.
    self->Sync(events);
    co_await Step(services.screenDialogs->HideBlocker(), token);
}

void Router::Exchange(ProgressHandle loader, DressUpServices::CheckoutLook checkoutLook)
{
    auto self = shared_from_this();
    Guarded(
        self, Span::Held,
        [self, loader, look = std::move(checkoutLook)](Token token)
        { return RunExchangeLook(self, token, loader, look); },
        std::make_shared<Recovery>(Recovery{loader, false}), "Exchange failed")
        .Forget();
}

Platform::Task<> Router::RunExchangeLook(Self self, Token token, ProgressHandle loader,
                                         DressUpServices::CheckoutLook look)
{
    // Awaited inside the caller's chain and with its token, so a failed exchange fails this chain
    // and the spend below is not started.
    co_await ProcessExchangeRequest(self, token, loader,
                                    self->_services.exchangeCoefficients->ToExchange(look));
    // The look is moved here, in a later statement than the one that builds the exchange from it.
    // `Spend` starts a separate chain and returns at once; this chain ends without waiting for it.
    self->Spend(loader, std::move(look));
}

void Router::Exchange(ProgressHandle loader, std::shared_ptr<const Framework::Shop::ShopItem> shopItem,
                      int neededCoins)
{
    auto self = shared_from_this();
    Guarded(
        self, Span::Held,
        [self, loader, shopItem = std::move(shopItem), neededCoins](Token token)
        { return RunExchangeItem(self, token, loader, shopItem, neededCoins); },
        std::make_shared<Recovery>(Recovery{loader, false}), "Exchange failed")
        .Forget();
}

Platform::Task<> Router::RunExchangeItem(Self self, Token token, ProgressHandle loader,
                                         std::shared_ptr<const Framework::Shop::ShopItem> shopItem,
                                         int neededCoins)
{
    // Works like the exchange for a look, except that the request is made from the number of coins
    // still missing rather than from what the look costs.
    co_await ProcessExchangeRequest(self, token, loader,
                                    self->_services.exchangeCoefficients->CoinsFromDiamonds(neededCoins));
    self->Spend(loader, std::move(shopItem));
}

Platform::Task<> Router::AdvertisingExchange(std::string placement, std::string partner)
{
    auto self = shared_from_this();
    // The callers decide what to say; the screen is given back here.
    return TransitionRunner::Run(
        _runner.Token(Span::ThroughDispose),
        [self, placement = std::move(placement), partner = std::move(partner)](Token token)
        { return RunAdvertisingExchange(self, token, placement, partner); },
        [self](std::exception_ptr) { return HideBlockerQuietly(self); }, true);
}

Platform::Task<> Router::RunAdvertisingExchange(Self self, Token token, std::string placement,
                                                std::string partner)
{
    auto& services = self->_services;
    // With less than one unit earned there is nothing to exchange: the task completes without a
    // blocker, a server call or a dialog.
    if (services.advertisingService->GetCurrency() < 1)
        co_return;
    co_await Step(services.screenDialogs->ShowBlocker(), token);
    EventsPtr events = Share(co_await Step(services.serverIronSource->ExchangeIronSourceRewards(), token));
    // Stays 0 if the reply has no balance updates or none in diamonds, and is tracked as 0 then.
    // An update from 120 to 125 gives 5; the search stops at the first diamond update, so a second
    // one would not be added.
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
    services.gameEventsService->TrackGetFreeDiamonds(::Drapo::Api::Bank::FreeOfferType::Video, diamondAmount,
                                                     placement, partner);
    // Hidden before the gift dialog shows, since the player has to reach its button for the
    // collect wait below to end.
    co_await Step(services.screenDialogs->HideBlocker(), token);
    auto model = services.rewardDialogService->GetAdsGiftDialogModel(events->BalanceUpdates);
    co_await Step(services.rewardDialogs->ShowGiftDialog(std::move(model)), token);
    co_await Step(services.rewardDialogs->WaitForCollect(), token);
    // Passed on after the player has collected, so the balance does not change while the gift is
    // still being offered.
    self->Sync(events);
}

Platform::Task<> Router::HideBlockerQuietly(Self self)
{
    auto& dialogs = *self->_services.screenDialogs;
    std::exception_ptr ignored;
    try
    {
        Platform::Task<> hidden = Started([&dialogs] { return dialogs.HideBlocker(); });
        co_await hidden;
    }
    catch (...)
    {
        // Dropped, so the give-back itself does not fail: the failure that matters to the caller
        // is the one of the exchange.
        ignored = std::current_exception();
    }
}

Platform::Task<> Router::TryShowPurchaseRewards(std::shared_ptr<const Bank::PurchaseResponse> response)
{
    // A null response and one without events are both treated as nothing to show, and the check
    // has to stand before the call because `RunPurchaseRewards` dereferences both.
    if (!response || !response->Events)
        return Platform::Task<>::CompletedTask();
    return RunPurchaseRewards(shared_from_this(), std::move(response), false);
}

Platform::Task<> Router::TryShowPurchaseOfferRewards(std::shared_ptr<const Bank::PurchaseResponse> response)
{
    if (!response || !response->Events)
        return Platform::Task<>::CompletedTask();
    // An offer shows everything it brought, clothes and stickers included; a plain purchase passes
    // false and shows its currency gains alone.
    return RunPurchaseRewards(shared_from_this(), std::move(response), true);
}

Platform::Task<> Router::RunPurchaseRewards(Self self, std::shared_ptr<const Bank::PurchaseResponse> response,
                                            bool offer)
{
    // Copied out of the response, so the chain keeps its own events and does not depend on how
    // long the response lives.
    const EventsPtr events = Share(*response->Events);
    Api::Rewards::GiftDialogModel model;
    model.Gifts = GetGiftViewModel(*events, !offer);
    // This part is no coroutine, so an empty list ends the call with a completed task, before any
    // dialog or chain. The warning marks a plain purchase that brought items but no currency,
    // which the currency-only list leaves out.
    if (model.Gifts.empty())
    {
        if (!offer && HoldsItems(*events))
            self->_services.logger->LogWarning(LogTag,
                                               "Purchase rewards without a currency gain: items not shown");
        return Platform::Task<>::CompletedTask();
    }
    return Guarded(
        self, Span::ThroughDispose,
        [self, events, model = std::move(model), offer](Token token)
        { return ShowPurchaseRewards(self, token, events, model, offer); },
        std::make_shared<Recovery>(), "Try show purchase rewards failed", true);
}

Platform::Task<> Router::ShowPurchaseRewards(Self self, Token token, EventsPtr events,
                                             Api::Rewards::GiftDialogModel model, bool offer)
{
    auto& services = self->_services;
    co_await Step(services.rewardDialogs->ShowGiftDialog(std::move(model)), token);
    co_await Step(services.rewardDialogs->WaitGiftDialogClose(), token);
    // The gifts are applied once the dialog has closed, so the balance changes after the player
    // has seen what was won.
    self->Sync(events);
    // Awaited as a step, unlike in `TrackEvent`, so a failure of this tracking does fail the
    // chain. It is skipped for an offer.
    if (!offer)
    {
        auto tracked = services.commandExecutor->Execute<Challenges::TrackBoughtChallengeClothesCommand>(
            std::pair<EventsPtr, bool>{events, false});
        co_await Step(tracked, token);
    }
}

// ---- Profiles and levels ------------------------------------------------------------------------

void Router::GoToProfile(int profileId)
{
    // Started without `Guarded`: `RunGoToProfile` catches its own failures and hides the loader
    // and the blocker itself, so a give-back on top would hide them twice.
    auto self = shared_from_this();
    // Its own ending, in both cases, rather than a give-back.
    TransitionRunner::Run(
        _runner.Token(Span::ThroughDispose),
        [self, profileId](Token token) { return RunGoToProfile(self, token, profileId); }, nullptr)
        .Forget();
}

Platform::Task<> Router::RunGoToProfile(Self self, Token token, int profileId)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    std::exception_ptr failure;
    try
    {
        // What is showing has to be recorded before the hides below, after which neither dialog
        // would report itself as showing. `RunCloseProfileScreen` uses these flags to bring the
        // dialogs back.
        self->_completedLooksDialog =
            co_await Step(services.challengeDialogs->GetCompletedLooksDialog(), token);
        self->_wasCompletedLooksDialogShowed =
            self->_completedLooksDialog && self->_completedLooksDialog->IsShowing();
        // Told before it is hidden, so that the hide does not switch the challenge screen on in
        // the middle of the transition. The closing chain reverses this through the pointer kept
        // here.
        if (self->_completedLooksDialog)
            self->_completedLooksDialog->DontEnableChallengeScreenOnHide();

        auto result = co_await Step(services.challengeDialogs->GetChallengeResultDialog(), token);
        // Also false when there is no result dialog. The response is stored just while that dialog
        // shows, so `_challengeResponse` may hold an older one and counts only together with this
        // flag.
        self->_wasChallengeResultDialogShowed = result && result->IsShowing();
        if (self->_wasChallengeResultDialogShowed)
        {
            result->DontEnableChallengeScreenOnHide();
            self->_challengeResponse = result->Model();
        }

        co_await Step(services.screenDialogs->ShowBlocker(), token);
        co_await Step(services.screenDialogs->ShowWaitingLoader(), token);
        co_await Step(services.challengeDialogs->HideIncreasedVotingLookDialog(), token);
        co_await Step(services.challengeDialogs->HideCompletedLooksDialog(), token);
        co_await Step(services.challengeDialogs->HideChallengeResultDialog(), token);

        auto profile = co_await Step(services.profileOperations->LoadUserProfileById(profileId), token);
        // Set before the look is made: `CreateProfileLook` takes no argument and works on the
        // profile that is current by then. Swapped, it would dress the girl of the profile before.
        services.profileOperations->SetUserProfile(std::move(profile));
        auto look = services.profileOperations->CreateProfileLook();
        co_await Step(executor.Execute<::Drapo::DressUpServices::PrepareNewLook>(std::move(look)), token);
        co_await Step(LoadScene(*self->_container, TypedScene::Profile), token);
        // The canvas goes off after the profile scene has loaded, so a failed load leaves the
        // challenges screen in place behind the blocker that is hidden below.
        self->SetChallengesCanvasActive(false);
        self->SetSpriteCameraEnabled(true);
        co_await Step(Delay(executor, TransitionDelaySeconds), token);
        services.navigationService->ConfirmChange(Api::Navigation::NavigationState::Profile);
    }
    catch (...)
    {
        // Stored for use after the handler, because C++ does not allow `co_await` inside a catch
        // block and the hides below have to be awaited.
        failure = std::current_exception();
    }
    // Ended with the router: nothing to give back.
    if (failure && token.IsCancellationRequested() && Platform::IsCancellation(failure))
        std::rethrow_exception(failure);
    // A cancellation that the token did not ask for lands here too and is logged like other
    // failures. The failure goes no further: the hides run and the task ends normally.
    if (failure)
        Framework::Logger::LoggerExtensions::LogFailure(services.logger.get(), std::string(LogTag), failure,
                                                        "Transition to profile failed");
    // In both cases; a hide that fails must not keep the other up.
    for (auto hide : {&IScreenDialogs::HideWaitingLoader, &IScreenDialogs::HideBlocker})
    {
        // Fresh for each hide, so a failure of the first is logged once and not again after the
        // second.
        std::exception_ptr hideFailure;
        try
        {
            Platform::Task<> hidden =
                Started([&services, hide] { return ((*services.screenDialogs).*hide)(); });
            co_await hidden;
        }
        catch (...)
        {
            hideFailure = std::current_exception();
        }
        if (hideFailure)
            Framework::Logger::LoggerExtensions::LogFailure(services.logger.get(), std::string(LogTag),
                                                            hideFailure, "Transition to profile failed");
    }
}

void Router::CloseProfileScreen(bool showHistory)
{
    auto self = shared_from_this();
    Guarded(
        self, Span::Held,
        [self, showHistory](Token token) { return RunCloseProfileScreen(self, token, showHistory); },
        std::make_shared<Recovery>(), "CloseProfileScreen failed")
        .Forget();
}

Platform::Task<> Router::RunCloseProfileScreen(Self self, Token token, bool showHistory)
{
    auto& services = self->_services;
    auto& executor = *services.commandExecutor;
    // Asked before `PopProfile` below, because the later steps need the answer for the profile
    // being closed, not for the one left after it.
    const bool isCurrentUser = services.profileService->IsCurrentPlayer();
    if (isCurrentUser)
        services.navigationService->ConfirmChange(Api::Navigation::NavigationState::Home);
    co_await Step(services.screenDialogs->ShowBlocker(), token);
    co_await Step(services.challengeDialogs->HideIncreasedVotingLookDialog(), token);
    services.profileOperations->PopProfile();
    // The dialogs come back when another player's profile is closed and the caller wants the
    // history, and then just those that `RunGoToProfile` found showing.
    if (showHistory && !isCurrentUser)
    {
        // Chains of their own, not awaited.
        if (self->_wasCompletedLooksDialogShowed)
            RunShowDialog(
                self, [self] { return self->_services.challengeDialogs->ShowCompletedLooksDialog(); },
                "CloseProfileScreen failed")
                .Forget();
        // The stored response is copied into the closure, so the dialog keeps its model even if
        // another profile is opened and replaces the member.
        if (self->_wasChallengeResultDialogShowed)
            RunShowDialog(
                self,
                [self, model = self->_challengeResponse]
                { return self->_services.challengeDialogs->ShowChallengeResultDialog(model); },
                "CloseProfileScreen failed")
                .Forget();
    }
    // Reverses what `RunGoToProfile` set, so a later hide of this dialog brings the challenge
    // screen back again. Null if that dialog was never fetched.
    if (self->_completedLooksDialog)
        self->_completedLooksDialog->EnableChallengeScreenOnHide();
    self->SetChallengesCanvasActive(true);
    self->SetSpriteCameraEnabled(false);
    co_await Step(services.screenDialogs->ShowWaitingLoader(), token);
    // Read after the pop: while a profile is still current, the scene stays loaded for it, and
    // with none left it is unloaded.
    if (!services.profileService->Current())
        co_await Step(UnloadScene(executor, TypedScene::Profile), token);
    // The wait runs with the blocker and the loader both up, so the canvas and camera switched
    // above have settled before the screen is shown.
    co_await Step(Delay(executor, TransitionDelaySeconds), token);
    co_await Step(services.screenDialogs->HideBlocker(), token);
    co_await Step(services.screenDialogs->HideWaitingLoader(), token);
}

void Router::UpdateName(ProgressHandle progress, std::string nameLabelText)
{
    auto self = shared_from_this();
    Guarded(
        self, Span::Held,
        [self, progress, name = std::move(nameLabelText)](Token token)
        { return RunUpdateName(self, token, progress, name); },
        std::make_shared<Recovery>(Recovery{progress, false}), "UpdateName failed")
        .Forget();
}

Platform::Task<> Router::RunUpdateName(Self self, Token token, ProgressHandle progress, std::string name)
{
    auto& services = self->_services;
    progress.ShowProgress(1);
    // Started together: the name goes to the server whether or not the blocker shows.
    Platform::Task<> blocker = Started([&services] { return services.screenDialogs->ShowBlocker(); });
    Platform::Task<> updated =
        Started([&services, name] { return services.profileOperations->UpdateUserName(name); });
    // A blocker that fails to show is kept back here, so that the chain still waits for the
    // server's answer to the new name.
    std::exception_ptr blockerFailure;
    try
    {
        co_await Step(blocker, token);
    }
    catch (...)
    {
        blockerFailure = std::current_exception();
    }
    // If both have failed, this step throws first and the update's failure is the one that gets
    // logged. If just the blocker failed, it is rethrown after the update has ended, and `Recover`
    // hides the progress.
    co_await Step(updated, token);
    if (blockerFailure)
        std::rethrow_exception(blockerFailure);
    co_await Step(services.screenDialogs->HideBlocker(), token);
    progress.HideProgress();
}

void Router::SaveProfile(ProgressHandle progress)
{
    auto self = shared_from_this();
    // Also the last leg of a spend on the profile scene, which passes a loader already showing;
    // the recovery made here then takes over the duty of hiding it.
    Guarded(
        self, Span::Held, [self, progress](Token token) { return RunSaveProfile(self, token, progress); },
        std::make_shared<Recovery>(Recovery{progress, false}), "SaveProfile failed")
        .Forget();
}

Platform::Task<> Router::RunSaveProfile(Self self, Token token, ProgressHandle progress)
{
    auto& services = self->_services;
    progress.ShowProgress(1);
    co_await Step(services.screenDialogs->ShowBlocker(), token);
    co_await Step(services.profileOperations->SaveProfileLook(), token);
    co_await Step(services.screenDialogs->HideBlocker(), token);
    // Runs after the blocker is gone, so that a level-up dialog can be used, and before the
    // progress ends.
    co_await Step(services.commandExecutor->Execute<Levels::TryShowLevelUpReward>(), token);
    progress.HideProgress();
    // The view type and the save state change after a successful save alone; a failed one leaves
    // both as they were, and the screen does not present the look as saved.
    services.dressUpViewService->ChangeViewType(UserServices::ViewType::FullGirlLook);
    services.profileSavingService->SetSaveState(true);
}

void Router::ClaimLevelReward(
    int level, std::vector<Shared::Models::Rewards::Responses::UserRewardModel> userRewardModels)
{
    Api::Rewards::GiftDialogModel model;
    model.Level = level;
    // One gift for each reward, in the same order. A reward whose inner value is null still gets a
    // gift, with an empty reward, so the two lists stay equal in length. The loop has to run
    // before the rewards are moved into the chain below.
    for (const auto& reward : userRewardModels)
    {
        Api::Rewards::GiftViewModel gift;
        if (!reward.Reward.IsNull())
            gift.Reward = reward.Reward.Get();
        gift.Stars = -1;
        model.Gifts.push_back(std::move(gift));
    }
    auto self = shared_from_this();
    Guarded(
        self, Span::Held,
        [self, model = std::move(model), rewards = std::move(userRewardModels)](Token token)
        { return RunClaimLevelReward(self, token, model, rewards); },
        std::make_shared<Recovery>(), "Claim level reward failed")
        .Forget();
}

Platform::Task<>
Router::RunClaimLevelReward(Self self, Token token, Api::Rewards::GiftDialogModel model,
                            std::vector<Shared::Models::Rewards::Responses::UserRewardModel> rewards)
{
    auto& services = self->_services;
    // The dialog goes up before the claim is sent, so the player sees the new level without
    // waiting for the server. If showing it fails, the chain stops here and nothing is claimed.
    co_await Step(services.levelDialogs->ShowLevelUpDialog(std::move(model)), token);
    co_await Step(services.screenDialogs->ShowBlocker(), token);
    // The rewards are moved into the command, as this is their last use; the dialog works from the
    // model built earlier.
    auto claimed = services.commandExecutor->Execute<Levels::TryClaimLevelRewardsCommand>(
        Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::UserRewardModel>>(
            std::move(rewards)));
    EventsPtr events = Share(co_await Step(claimed, token));
    co_await Step(services.screenDialogs->HideBlocker(), token);
    co_await Step(services.levelDialogs->WaitLevelUpDialogClose(), token);
    // The claim's events wait for the dialog to close, so the balance does not change behind it,
    // and the rating prompt comes after both.
    self->Sync(events);
    co_await Step(services.rateUsService->ShowRateUsOnLevelUp(), token);
}

} // namespace Drapo::ApplicationLayer::Routing
