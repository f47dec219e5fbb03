// The router's transitions through fakes of the screens they drive: the step order of a
// submission, paying for a look, the exchange the wallet cannot pay, the gifts of granted events,
// the profile transition and the level rewards, and every failing chain giving the screen back;
// chains and spinners whose owner ends while they wait; an exchange against the local server, on
// the wire and refused.

#include "API/RestTestSupport.h"
#include "DressUp/DressUpTestSupport.h"
#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Api/Levels/ILevelUpService.h"
#include "Api/Server/IServerCloset.h"
#include "Api/Server/IServerRewards.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Presenters/Routing/Router.h"
#include "Drapo/Shared/Services/Implementations/LooksValidatorFactory.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Text/Json.h"
#include "Services/DressUp/DressCodeService.h"
#include "Services/DressUp/ExchangeService.h"
#include "Services/DressUp/GlamPointsService.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/Scenes/CanvasService.h"
#include "Services/DressUp/UserClothesService.h"
#include "Services/Scenes/ISceneLoader.h"
#include "Support/Fakes/Navigation/FakeNavigationService.h"
#include "Services/User/SelectedChallengeService.h"
#include "Services/User/UserHairService.h"
#include "Services/User/UserMakeUpService.h"
#include "Services/User/UserStickersService.h"
#include "Services/User/UserTattoosService.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/DressUp/FakeDressUpViewService.h"
#include "Analytics/GameEventsStub.h"
#include "Support/Fakes/ChallengeScreen/FakeChallengeCardsService.h"
#include "Support/Fakes/FlashSale/FakeSaleService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace DressUpTests;
using Drapo::ApplicationLayer::IProgress;
using Drapo::ApplicationLayer::Routing::Router;
using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Events::DrapoEvents;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

using Log = std::vector<std::string>;

// Joins the captured lines into one string, a newline after each, so that a test can look for a
// phrase with HasSubstr. The type of a line is lost here; a test that cares whether something was
// an error goes through Lines() itself.
std::string Text(const Support::LogCapture& logs)
{
    std::string text;
    for (const auto& line : logs.Lines())
        text += line.text + "\n";
    return text;
}
namespace Api = Drapo::Api;
namespace App = Drapo::ApplicationLayer;

// The challenges started, by id.
class ChallengeStarts final : public Drapo::Tests::GameEventsStub
{
public:
    void TrackChallengeStart(int challengeId) override { started.push_back(challengeId); }
    std::vector<int> started;
};

// Every dialog, screen and server step, written in order into one log. A step named in `fail`
// throws when it is reached.
class Screen final : public App::Routing::IScreenDialogs,
                     public App::ChallengeScreen::IChallengeDialogs,
                     public App::Checkout::ICheckoutDialogs,
                     public Api::Rewards::IRewardDialogs,
                     public App::Levels::ILevelDialogs,
                     public App::Profile::IProfileOperations,
                     public App::Profile::IProfileSavingService,
                     public Api::Navigation::IScreenNavigation,
                     public Api::SpecialOffers::IChallengeSubmitOffer,
                     public Api::RateUs::IRateUsService,
                     public App::Bank::IAdvertisingService,
                     public App::Bank::IRewardDialogService,
                     public App::ChallengeScreen::ISubmitLookService,
                     public App::ChallengeScreen::IChallengeCardsContext,
                     public Drapo::Shared::IServerIronSource,
                     public App::Levels::ILevelUpService,
                     public App::CurrencyView::ICurrencyViewService,
                     public App::Scenes::ISceneService,
                     public App::Scenes::ISceneLoader,
                     public Drapo::Shared::IServerRewards,
                     public Drapo::Shared::IServerCloset,
                     public Framework::Shop::IShop,
                     public App::DressUpServices::IExchangeCoefficients,
                     public App::UserServices::IUserProfile,
                     public IProgress
{
public:
    Platform::Task<> Step(std::string step)
    {
        // Logged before the outcome is chosen, so a step that is refused, cancelled or held still
        // has its line. A failing step is therefore the last thing its chain logs before the
        // clean-up steps begin.
        log.push_back(step);
        // The hook runs between the log line and the outcome, so it sees the state in which the
        // router reached the step, before anything after that step has happened.
        if (onStep)
            onStep(step);
        // Step is not a coroutine, so this throws out of the call itself instead of returning a
        // failed task. Inside coroutines such as SubmitLook it surfaces in their body, before the
        // line that would return a result. A name listed in both `fail` and `cancel` is refused,
        // since this check comes first.
        if (std::find(fail.begin(), fail.end(), step) != fail.end())
            throw Platform::InvalidOperationException(step + " refused");
        if (std::find(cancel.begin(), cancel.end(), step) != cancel.end())
            throw Platform::OperationCanceledException();
        // The source must be in the map before the step is reached; writing screen->held["show
        // blocker"] is enough to put it there. Reaching the step again hands out a task of the
        // same source, so once the test has completed it, later passes no longer wait.
        if (const auto found = held.find(step); found != held.end())
            return found->second.Task();
        // Already complete, so a chain awaiting it can go on within the same call. This is why
        // several tests can check the log right after calling the router, without stepping a
        // frame.
        return Platform::Task<>::CompletedTask();
    }
    // A step that completes when the test says so.
    Platform::Task<> Pending(std::string step, Platform::TaskCompletionSource<>& source)
    {
        // Unlike Step, this looks at neither `fail`, `cancel` nor `held` and does not call
        // `onStep`. Listing "wait gifts" in `fail`, for example, changes nothing; the wait ends
        // only through its source.
        log.push_back(step);
        return source.Task();
    }

    Platform::Task<> ShowBlocker() override { return Step("show blocker"); }
    Platform::Task<> HideBlocker() override { return Step("hide blocker"); }
    Platform::Task<> ShowWaitingLoader() override { return Step("show loader"); }
    Platform::Task<> HideWaitingLoader() override { return Step("hide loader"); }

    Platform::Task<> ShowFullDescriptionCard(ChallengePtr) override { return Step("show card"); }
    Platform::Task<> HideFullDescriptionCard() override { return Step("hide card"); }
    Platform::Task<> ShowSubmitDialog(ChallengePtr) override { return Step("show submit"); }
    void StartSubmitDialogAnimation() override { log.push_back("submit animation"); }
    Platform::Task<> WaitSubmitDialogClose() override { return Step("wait submit"); }
    Platform::Task<std::shared_ptr<App::ChallengeScreen::IResultsDialog>> GetCompletedLooksDialog() override
    {
        // No dialog in any test, while the result dialog can be given one through `resultDialog`.
        co_return nullptr;
    }
    Platform::Task<std::shared_ptr<App::ChallengeScreen::IChallengeResultDialog>> GetChallengeResultDialog() override
    {
        co_return resultDialog;
    }
    Platform::Task<> ShowCompletedLooksDialog() override { return Step("show completed looks"); }
    Platform::Task<> ShowChallengeResultDialog(std::shared_ptr<const App::ChallengeScreen::ChallengeResultDialogModel>) override
    {
        return Step("show result");
    }
    Platform::Task<> HideCompletedLooksDialog() override { return Step("hide completed looks"); }
    Platform::Task<> HideChallengeResultDialog() override { return Step("hide result"); }
    Platform::Task<> HideIncreasedVotingLookDialog() override { return Step("hide increased voting"); }

    Platform::Task<> ShowCheckoutDialog(App::Checkout::CheckoutModel) override { return Step("show checkout"); }
    Platform::Task<> HideCheckoutDialog() override { return Step("hide checkout"); }
    Platform::Task<> WaitCheckoutDialogClose() override { return Step("wait checkout"); }

    Platform::Task<> ShowGiftDialog(Api::Rewards::GiftDialogModel model) override
    {
        // Kept for the test to inspect. The level-up dialog writes the same field, so it holds the
        // gifts of whichever of the two was shown last.
        gifts = model.Gifts;
        return Step("show gifts");
    }
    Platform::Task<> WaitGiftDialogClose() override { return Pending("wait gifts", giftsClosed); }
    Platform::Task<> WaitForCollect() override { return Step("collect"); }
    Platform::Task<> ShowStreaksDialog(Api::Rewards::StreaksDialogModel) override
    {
        // No test completes `streaksShown`, so the show stays pending for good. A submission that
        // awaited it would stop here, and "wait streaks" in the expected order proves that it does
        // not.
        return Pending("show streaks", streaksShown);
    }
    Platform::Task<> WaitStreaksDialogClose() override { return Step("wait streaks"); }
    void UpdateLocalUserStreak(std::optional<Drapo::Shared::Models::Rewards::Responses::UserStreakModel>) override
    {
        log.push_back("streak kept");
    }

    Platform::Task<> ShowLevelUpDialog(Api::Rewards::GiftDialogModel model) override
    {
        // The level becomes part of the line, so a claim for level 7 reads "show level up 7" and
        // the log alone shows which level was passed on.
        gifts = model.Gifts;
        return Step("show level up " + std::to_string(model.Level));
    }
    Platform::Task<> WaitLevelUpDialogClose() override { return Pending("wait level up", levelUpClosed); }

    Platform::Task<> LoadUserProfile() override { return Step("load own profile"); }
    Platform::Task<ProfilePtr> LoadUserProfileById(int id) override
    {
        // With the id in the name a test can refuse one profile only, as with "load profile 5".
        // When the step throws, the response below is not made and the caller gets no profile.
        Platform::Task<> step = Step("load profile " + std::to_string(id));
        co_await step;
        co_return std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(id, false);
    }
    void SetUserProfile(ProfilePtr) override { log.push_back("set profile"); }
    Drapo::DressUpServices::IDressUpService::LookPtr CreateProfileLook() override
    {
        return std::make_shared<Network::Data::Look>();
    }
    void PopProfile() override { log.push_back("pop profile"); }
    Platform::Task<> UpdateUserName(std::string name) override { return Step("send name " + name); }
    Platform::Task<> SaveProfileLook() override { return Step("save profile look"); }
    void SetSaveState(bool) override { log.push_back("saved"); }

    void ToVoting() override { log.push_back("to voting"); }
    void CloseVoting() override {}
    void CloseStarPass() override {}
    Platform::Task<> ShowOfferAfterChallengeSubmit() override { return Step("offer"); }
    Platform::Task<> ShowRateUsOnSubmit() override { return Step("rate us"); }
    Platform::Task<> ShowRateUsOnLevelUp() override { return Step("rate us"); }
    const Api::RateUs::RateUsModel& Model() const override { return rateUsModel; }
    Api::RateUs::IRateUsProperties& RateUsProperties() override { return rateUsProperties; }
    bool ShowPopup(bool, Api::RateUs::RateUsPlacementType) override { return false; }
    void Initialize(const std::string&) override {}

    int GetCurrency() const override { return videoCredit; }
    Api::Rewards::GiftDialogModel GetAdsGiftDialogModel(const Drapo::Shared::Models::Events::BalanceUpdateList&) const override
    {
        // An empty model whatever the updates were, so the gift dialog of a video exchange is
        // recorded without any gifts in it.
        return {};
    }
    Platform::Task<DrapoEvents> ExchangeIronSourceRewards() override
    {
        Platform::Task<> step = Step("video exchange");
        co_await step;
        co_return videoEvents;
    }

    Platform::Task<Drapo::Shared::Models::Events::SubmitChallengeLookEvents> SubmitLook() override
    {
        // The reply is read after the step has completed, so a test may still change it while the
        // step is held, and a refused or cancelled submission yields none.
        Platform::Task<> step = Step("submit look");
        co_await step;
        co_return reply;
    }
    Platform::Task<Drapo::Shared::Models::Events::SubmitChallengeLookEvents>
    SaveAsync(Drapo::Shared::Models::Rewards::Responses::ChallengeModel, const Network::Data::Look&,
              std::string) override
    {
        throw Platform::NotSupportedException("the router submits through SubmitLook");
    }
    std::shared_ptr<ActiveCardMap> ActiveCards() const override { return nullptr; }
    void SetActiveCards(std::shared_ptr<ActiveCardMap>) override {}

    bool SuppressAutoLevelUp() const override { return suppressed; }
    void SetSuppressAutoLevelUp(bool value) override
    {
        // Kept as a value and as a line: the log shows at which point of a chain level-ups were
        // held back or let through, and `suppressed` shows how the chain left them.
        suppressed = value;
        log.push_back(value ? "suppress level up" : "allow level up");
    }
    Platform::Rx::Observable<App::UserServices::LevelChange> LevelUp() const override
    {
        // Never emits and never completes, so no level change arrives from outside. The closet
        // value, currency view and scene focus streams of this class are silent in the same way,
        // which leaves the order of the log to the calls a test makes.
        return Platform::Rx::Observable<App::UserServices::LevelChange>::Never();
    }
    void TryAutoLevelUp() override {}
    void TryShowLevelUp() override { log.push_back("held level up"); }
    void RemoveClaimedReward(int) override {}
    void AddNewLevel(int, Platform::Nullable<std::vector<Drapo::Shared::Models::Rewards::Responses::UserRewardModel>>) override {}

    Platform::Rx::Observable<App::CurrencyView::CurrencyViewState> StateChanged() const override
    {
        return Platform::Rx::Observable<App::CurrencyView::CurrencyViewState>::Never();
    }
    void StateUpdate(App::CurrencyView::CurrencyViewState) override {}

    Platform::Rx::Observable<App::Scenes::TypedScene> OnSceneFocusChange() override
    {
        return Platform::Rx::Observable<App::Scenes::TypedScene>::Never();
    }
    App::Scenes::TypedScene CurrentScene() const override { return current; }
    void Load(App::Scenes::TypedScene scene) override { current = scene; }
    void Unload(App::Scenes::TypedScene scene) override
    {
        log.push_back("unloaded " + App::Scenes::TypedSceneName(scene));
        current = App::Scenes::TypedScene::Root;
    }
    void ClearAll() override {}
    Platform::Task<> LoadSceneAsync(std::string name, Platform::Engine::LoadSceneMode) override
    {
        // Records the request and loads nothing in the engine. A test that goes on to leave the
        // Profile scene therefore loads it with LoadInEngine first.
        return Step("load " + name);
    }

    Platform::Task<DrapoEvents> ClaimChallengeRewards(std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimChallengeRewardsRequest>) override
    {
        co_return DrapoEvents();
    }
    Platform::Task<DrapoEvents> ClaimLevelRewards(std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimLevelRewardsRequest>) override
    {
        // The claim has a line of its own so that its place between showing the level-up dialog
        // and waiting for it to close can be checked. The events it returns are empty.
        Platform::Task<> step = Step("claim");
        co_await step;
        co_return DrapoEvents();
    }
    Platform::Task<DrapoEvents> ClaimUserStarPassRewards(std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimStarPassRewardsRequest>) override
    {
        co_return DrapoEvents();
    }
    Platform::Task<DrapoEvents> ClaimStreakReward(std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimStreakRewardRequest>) override
    {
        co_return DrapoEvents();
    }

    // Nothing the looks of these tests lack is bought or renewed: a request is a fault.
    Platform::Task<DrapoEvents> Refuse(std::string what)
    {
        // The line is written before the throw, so the unexpected request also shows up in a test
        // that compares the log and not only as a failed chain.
        log.push_back(what);
        throw Platform::InvalidOperationException(what + " not expected");
    }
    Platform::Task<DrapoEvents> OwnDressup(std::optional<Drapo::Shared::Models::Dressup::Requests::OwnDressupRequest>) override
    {
        return Refuse("own dressup");
    }
    Platform::Task<DrapoEvents> OwnClothes(std::optional<Drapo::Shared::Models::Dressup::Requests::OwnClothesRequest>) override
    {
        return Refuse("own clothes");
    }
    Platform::Task<DrapoEvents> OwnHair(std::optional<Drapo::Shared::Models::Dressup::Requests::OwnHairRequest>) override
    {
        return Refuse("own hair");
    }
    Platform::Task<DrapoEvents> OwnMakeup(std::optional<Drapo::Shared::Models::Dressup::Requests::OwnMakeupRequest>) override
    {
        return Refuse("own makeup");
    }
    Platform::Task<DrapoEvents> OwnTattoos(std::optional<Drapo::Shared::Models::Dressup::Requests::OwnTattooRequest>) override
    {
        return Refuse("own tattoos");
    }
    Platform::Task<DrapoEvents> OwnSticker(std::optional<Drapo::Shared::Models::Dressup::Requests::OwnStickerRequest>) override
    {
        return Refuse("own sticker");
    }
    Platform::Task<DrapoEvents> RenewClothes(std::optional<Drapo::Shared::Models::Dressup::Requests::RenewClothesRequest>) override
    {
        return Refuse("renew clothes");
    }

    Platform::Task<bool> TryBuy(std::shared_ptr<const Framework::Shop::ShopItem>) override
    {
        // Agrees to any item, but no expected order contains this line, so a purchase shows as an
        // extra step wherever a test compares the whole log.
        log.push_back("shop buys");
        co_return true;
    }

    int GetExchangeCoefficient(Currency, Currency) const override { return 1; }
    Drapo::Shared::Models::Balance::ExchangeRequest ToExchange(const App::DressUpServices::CheckoutLook&) const override
    {
        return {};
    }
    Drapo::Shared::Models::Balance::ExchangeRequest CoinsFromDiamonds(int) const override { return {}; }
    Platform::Text::OrderedMap<Currency, int32_t>
    GetRequiredCurrenciesFromRequest(const Drapo::Shared::Models::Balance::ExchangeRequest&) const override
    {
        Platform::Text::OrderedMap<Currency, int32_t> required;
        // Ten diamonds whatever the request holds. The wallet of RouterTest is given none, which
        // makes it the wallet that cannot pay; RouterOverServerTest replaces this with the real
        // exchange service and puts 500 diamonds in the wallet.
        required[Currency::Diamond] = 10;
        return required;
    }

    Platform::Rx::Observable<App::UserServices::ClosetValueChange> CurrentClosetValueChanged() const override
    {
        return Platform::Rx::Observable<App::UserServices::ClosetValueChange>::Never();
    }
    Platform::Rx::Observable<App::UserServices::LevelChange> LevelChanged() const override
    {
        return Platform::Rx::Observable<App::UserServices::LevelChange>::Never();
    }
    int ClosetValue() const override { return 0; }
    int Level() const override { return 1; }
    void AddClosetValue(int) override {}
    void SetClosetValue(int, int, bool) override {}
    void IncreaseLevel(const Drapo::Shared::Models::Rewards::Responses::LevelUpdateEvent&) override {}

    void ShowProgress(float) override { log.push_back("spinner on"); }
    void HideProgress() override { log.push_back("spinner off"); }

    // The challenge result dialog that stands open when a profile is opened (none by default).
    struct ResultDialog final : App::ChallengeScreen::IChallengeResultDialog
    {
        // Showing for as long as it exists, so setting `resultDialog` is all a test needs to have
        // a result dialog standing open.
        bool IsShowing() const override { return true; }
        void DontEnableChallengeScreenOnHide() override {}
        void EnableChallengeScreenOnHide() override {}
        std::shared_ptr<const App::ChallengeScreen::ChallengeResultDialogModel> Model() const override { return nullptr; }
    };

    Log log;
    std::vector<std::string> fail;
    // Steps cancelled under the chain when they are reached (a reboot cancelling a server call).
    std::vector<std::string> cancel;
    // Steps that complete when the test completes their source.
    std::map<std::string, Platform::TaskCompletionSource<>> held;
    // Called as each step is reached, before it runs.
    std::function<void(const std::string&)> onStep;
    std::shared_ptr<ResultDialog> resultDialog;
    std::vector<Api::Rewards::GiftViewModel> gifts;
    bool suppressed = false;
    int videoCredit = 0;
    Api::RateUs::RateUsModel rateUsModel;
    struct NoRateUsCounters final : Api::RateUs::IRateUsProperties
    {
        int StartCounterPrefs() const override { return 0; }
        void SetStartCounterPrefs(int) override {}
    } rateUsProperties;
    DrapoEvents videoEvents;
    Drapo::Shared::Models::Events::SubmitChallengeLookEvents reply;
    App::Scenes::TypedScene current = App::Scenes::TypedScene::DressUp;
    Platform::TaskCompletionSource<> giftsClosed;
    Platform::TaskCompletionSource<> streaksShown;
    Platform::TaskCompletionSource<> levelUpClosed;
};

// The menu's confirmations, written into the screen's log.
class Menu final : public Support::Fakes::FakeNavigationService
{
public:
    // Keeps a reference to the screen's vector, not a copy. Clearing that log between the parts of
    // a test is fine, but the screen has to outlive the menu.
    explicit Menu(std::vector<std::string>& log) : _log(log) {}
    void ConfirmChange(NavigationState state) override
    {
        // The number is the value of the state. In these tests opening a profile confirms "menu
        // 6", and coming home from the player's own profile or through ExitToMenu confirms "menu
        // 1". The state is logged first and then passed on to the base fake.
        _log.push_back("menu " + std::to_string(static_cast<int>(state)));
        FakeNavigationService::ConfirmChange(state);
    }

private:
    std::vector<std::string>& _log;
};

// Each test gets a router over a container that mixes real services with fakes. One Screen stands
// behind most of the dialog, scene and server interfaces, which is what puts their steps into a
// single order. A test starts with the DressUp scene loaded in the engine, challenge 7 selected,
// the tutorial finished and the sprite camera off.
class RouterTest : public Support::EngineLoopTest
{
protected:
    RouterTest()
    {
        // Both scenes are registered with the engine, but only DressUp is loaded here. The tests
        // that close a profile load Profile themselves.
        loop.Scenes().RegisterScene("DressUp", {});
        loop.Scenes().RegisterScene("Profile", {});
        LoadInEngine("DressUp");

        auto selected = std::make_shared<App::UserServices::SelectedChallengeService>();
        auto challenge = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
        challenge->Id = 7;
        selected->SetSelectedChallenge(challenge);
        // The local variable of the same name hides the member and keeps the concrete type for the
        // services built below. Both point to one object, so when the router clears the selected
        // challenge the clothes, hair and tattoo services see it too.
        this->selected = selected;
        auto clothes = std::make_shared<Drapo::DressUpServices::UserClothesService>(selected, tutorial);
        // The container and the router are given the same objects, here and for the screen, the
        // tutorial and the selected challenge. What a command resolves and changes can then be
        // checked through the fixture's fields.
        container.Bind<Framework::Wallet::IWallet>().FromInstance(wallet);
        container.Bind<App::UserServices::IUserProfile>().FromInstance(screen);
        container.Bind<App::UserServices::IUserHairService>().FromInstance(
            std::make_shared<App::UserServices::UserHairService>(selected, screen));
        container.Bind<App::UserServices::IUserMakeUpService>().FromInstance(
            std::make_shared<App::UserServices::UserMakeUpService>());
        container.Bind<Drapo::DressUpServices::IUserClothesService>().FromInstance(clothes);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(
            std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>());
        container.Bind<App::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<App::UserServices::IUserStickersService>().FromInstance(
            std::make_shared<App::UserServices::UserStickersService>());
        container.Bind<App::UserServices::IUserTattoosService>().FromInstance(
            std::make_shared<App::UserServices::UserTattoosService>(selected));
        container.Bind<App::Levels::ILevelUpService>().FromInstance(screen);
        container.Bind<App::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.Bind<App::CurrencyView::ICurrencyViewService>().FromInstance(screen);
        container.Bind<App::Scenes::ISceneService>().FromInstance(screen);
        container.Bind<App::Scenes::ISceneLoader>().FromInstance(screen);
        container.Bind<Drapo::Shared::IServerRewards>().FromInstance(screen);
        container.Bind<Drapo::Shared::IServerCloset>().FromInstance(screen);
        container.Bind<Drapo::DressUpServices::IDressUpService>().FromInstance(dressUp);
        // What opening and leaving the dress-up scene read and write: the dress code, the saved
        // looks (none stored) and the player's defaults.
        auto glam = std::make_shared<App::DressUpServices::GlamPointsService>(clothes);
        container.Bind<App::DressUpServices::IGlamPointsService>().FromInstance(glam);
        container.Bind<Drapo::DressUpServices::IDressCodeService>().FromInstance(
            std::make_shared<Drapo::DressUpServices::DressCodeService>(
                glam, std::make_shared<Drapo::Shared::Services::Implementations::LooksValidatorFactory>()));
        container.Bind<App::UserServices::ISelectedChallengeService>().FromInstance(selected);
        // What the bought items' report reads.
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(events);
        container.Bind<App::FlashSaleService::ISaleService>().FromInstance(
            std::make_shared<Support::Fakes::FakeSaleService>());
        container.Bind<Drapo::DressUpServices::ISaveLookService>().FromInstance(savedLooks);
        container.Bind<App::UserServices::IUserData>().FromInstance(user);
        container.Bind<App::Cache::ISkinService>().FromInstance(skins);
        // The catalogue and the skins were bound before they are filled, which works because the
        // container shares these objects. The ids belong together: the defaults 20, 30 and 2 name
        // the hair, make-up and skin put in here, and a look prepared without a saved one is
        // expected to carry exactly these.
        catalogue->hairs = {{20, Item<HairModel>(20)}};
        catalogue->makeUps = {{30, Item<MakeupModel>(30)}};
        skins->Add(2);
        user->defaultHair = 20;
        user->defaultMakeUp = 30;
        user->defaultSkinTone = 2;
        // Shared by every router that MakeRouter builds. RouterOverServerTest adds the balance
        // server to the container after this point, when the executor already exists.
        executor = std::make_shared<Framework::Core::Commands::CommandExecutor>(container);

        // The router reaches the challenges screen through this canvas, and CanvasShown reads the
        // active flag of its game object.
        auto& canvasObject = Platform::Engine::GameObject::CreateWithTransform<Platform::Engine::RectTransform>("Challenges");
        canvases->SetChallengesCanvas(&canvasObject.AddComponent<Platform::Engine::Canvas>());
        auto& cameraObject = Platform::Engine::GameObject::Create("SpriteCamera");
        camera = &cameraObject.AddComponent<Platform::Engine::Camera>();
        // Off to begin with, so that opening the dress-up scene can be seen to turn it on. The
        // test of ExitToMenu enables it first to see the opposite change.
        camera->SetEnabled(false);
        // Comes last because the router is handed `selected`, `executor` and `camera`, which are
        // null until the lines above have set them.
        MakeRouter();
    }

    // A router over the fixture's services (again after a test replaced one).
    void MakeRouter()
    {
        // The camera component belongs to its game object, so it goes in as a shared_ptr whose
        // deleter does nothing; an ordinary one would delete it a second time. The repeated
        // `screen` is the one recorder seen through different interfaces. `exchange` is read here,
        // so a test that replaces it has to call this method again.
        router = std::make_shared<Router>(
            container, executor, events, selected, cards, exchange, Platform::DefaultLoggerShared(), canvases, screen,
            screen, screen, wallet, tutorial, std::shared_ptr<Platform::Engine::Camera>(camera, [](auto*) {}), screen,
            screen, screen, profiles, screen, screen, menu, screen,
            std::make_shared<DressUpFakes::FakeDressUpViewService>(), screen, screen, screen, screen, screen, screen,
            screen, screen);
    }

    // The scene loaded by the engine itself (the fake loader only records the router's loads), so
    // that the router's unload of it succeeds.
    void LoadInEngine(const std::string& scene)
    {
        Platform::Task<> loaded = loop.Scenes().LoadSceneAsync(scene);
        // The result of the wait is not used: a load that has not ended is not completed
        // successfully either, so the assertion below covers both cases.
        RunUntil([&loaded] { return loaded.IsCompleted(); });
        // A failed ASSERT leaves only this helper. The constructor or test that called it goes on,
        // with the failure recorded.
        ASSERT_TRUE(loaded.IsCompletedSuccessfully()) << scene;
    }

    bool CanvasShown() const { return canvases->ChallengesCanvas()->GetGameObject().ActiveSelf(); }

    // The steps logged from `first` on.
    Log From(const std::string& first) const
    {
        // Starts at the first occurrence and includes it: with a log of a, b, c, From("b") gives
        // b, c. A step that was not reached gives an empty list, which is why tests wait with
        // RunUntil until From(...) is no longer empty.
        auto at = std::find(screen->log.begin(), screen->log.end(), first);
        return Log(at, screen->log.end());
    }

    // Declared first and therefore destroyed last, after the router at the end of the list and the
    // services between them.
    Platform::DI::DiContainer container;
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    // Has to stay below `screen`, whose log it is given here.
    std::shared_ptr<Menu> menu = std::make_shared<Menu>(screen->log);
    // The screen's fixed answers unless a fixture puts a real service here and rebuilds the
    // router.
    std::shared_ptr<App::DressUpServices::IExchangeCoefficients> exchange = screen;
    std::shared_ptr<ChallengeStarts> events = std::make_shared<ChallengeStarts>();
    std::shared_ptr<LookHolder> dressUp = std::make_shared<LookHolder>();
    std::shared_ptr<FakeCatalogue> catalogue = std::make_shared<FakeCatalogue>();
    std::shared_ptr<RecordingSaveLooks> savedLooks = std::make_shared<RecordingSaveLooks>();
    std::shared_ptr<FakeUserData> user = std::make_shared<FakeUserData>();
    std::shared_ptr<FakeSkins> skins = std::make_shared<FakeSkins>();
    std::shared_ptr<App::Scenes::CanvasService> canvases = std::make_shared<App::Scenes::CanvasService>();
    // Not owned: the game object made in the constructor holds the component.
    Platform::Engine::Camera* camera = nullptr;
    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    std::shared_ptr<FakeProfiles> profiles = std::make_shared<FakeProfiles>();
    std::shared_ptr<Support::Fakes::FakeChallengeCardsService> cards =
        std::make_shared<Support::Fakes::FakeChallengeCardsService>();
    std::shared_ptr<App::UserServices::ISelectedChallengeService> selected;
    std::shared_ptr<Framework::Core::Commands::CommandExecutor> executor;
    std::shared_ptr<Router> router;
};

TEST_F(RouterTest, ASubmissionWalksHomeThroughItsStepsInOrder)
{
    Drapo::Shared::Models::Rewards::Responses::UserStreakModel streak;
    screen->reply.UserStreak = streak;
    router->Submit(screen);
    // Enough frames for the engine to unload the DressUp scene, which does not finish in the call
    // that starts it. The chain then stands at "wait gifts", whose source is still open.
    loop.Frames(5);
    EXPECT_THAT(From("spinner on"),
                ElementsAre("spinner on", "show blocker", "suppress level up", "submit look", "unloaded DressUp",
                            "spinner off", "wait checkout", "hide blocker", "submit animation", "wait submit",
                            "hide card", "streak kept", "wait gifts"));
    // No frame is stepped after this. Completing the source resumes the chain on the spot and it
    // runs through to its last step before the call returns.
    screen->giftsClosed.TrySetResult();
    EXPECT_THAT(From("wait gifts"),
                ElementsAre("wait gifts", "show streaks", "wait streaks", "offer", "held level up", "allow level up",
                            "rate us"))
        << "the streak dialog is shown without waiting, then waited for; the held level-up only after the offer";
    EXPECT_FALSE(screen->suppressed);
    // The id is that of the challenge the fixture selected. Removing its card, fetching the cards
    // again and clearing the selection are not steps of the screen, so they are checked apart from
    // the log.
    EXPECT_THAT(cards->calls.Of("RemoveFinishedChallenge"), ElementsAre("RemoveFinishedChallenge(7)"));
    EXPECT_EQ(cards->calls.Count("Fetch"), 1);
    EXPECT_EQ(selected->SelectedChallenge(), nullptr);
}

// A refused step is an error; a step cancelled under the chain (a reboot or the quit cancelling a
// server call) gives the screen back alike but is logged at info level.
TEST_F(RouterTest, AFailingSubmissionGivesTheScreenBackAndLetsLevelUpsShowAgain)
{
    // Both rounds use the same router, so the second one also shows that a failed submission does
    // not block the next. What the rounds share on the screen is cleared at the start of each.
    for (const bool cancelled : {false, true})
    {
        SCOPED_TRACE(cancelled ? "cancelled" : "refused");
        screen->log.clear();
        screen->fail.clear();
        screen->cancel.clear();
        // Submit unloads this scene in the engine when it gets that far, so it is loaded again
        // only if it is gone.
        if (!loop.Scenes().IsLoaded("DressUp"))
            LoadInEngine("DressUp");
        // A fresh capture in each round. With one for both, the error line of the refused round
        // would still be there when the cancelled round checks that it logged none.
        Support::LogCapture logs;
        (cancelled ? screen->cancel : screen->fail) = {"submit look"};
        router->Submit(screen);
        loop.Frames(2);
        // The scene is not unloaded, so the player stays where the look was made. Level-ups are
        // allowed again before the blocker goes, and the loader is hidden as well although a
        // submission does not show it.
        EXPECT_THAT(From("submit look"), ElementsAre("submit look", "spinner off", "allow level up", "hide blocker",
                                                     "hide loader"));
        EXPECT_FALSE(screen->suppressed);
        EXPECT_THAT(Text(logs), HasSubstr("Submit failed"));
        const auto lines = logs.Lines();
        const bool error = std::any_of(lines.begin(), lines.end(), [](const Support::LoggedLine& line)
                                       { return line.type == Platform::LogType::Error; });
        EXPECT_EQ(error, !cancelled);
        // The challenge keeps its card, since no look was accepted for it.
        EXPECT_EQ(cards->calls.Count("RemoveFinishedChallenge"), 0);
    }
}

TEST_F(RouterTest, AnExchangeTheWalletCannotPayShowsNoBlockerAndSpendsAtOnce)
{
    router->Exchange(screen, App::DressUpServices::CheckoutLook{});
    loop.Frames(2);
    ASSERT_FALSE(screen->log.empty());
    EXPECT_EQ(screen->log[0], "spinner on") << "straight to the spending: no exchange and no blocker before it";
    EXPECT_THAT(Log(screen->log.begin(), screen->log.begin() + 3), ElementsAre("spinner on", "show blocker", "hide blocker"))
        << "a look with nothing to buy or renew sends nothing, then the spending hides its blocker";
    EXPECT_THAT(From("spinner on"), testing::Contains("submit look")) << "then the look is submitted";
    screen->giftsClosed.TrySetResult(); // lets the submission end with the test
}

TEST_F(RouterTest, SpendingOnTheProfileScreenSavesTheProfileInsteadOfSubmitting)
{
    // Spend decides by the current scene. The screen starts in DressUp, where the same call would
    // go on to submit the look; in Profile it saves the profile's look.
    screen->current = App::Scenes::TypedScene::Profile;
    router->Spend(screen, App::DressUpServices::CheckoutLook{});
    loop.Frames(2);
    EXPECT_THAT(screen->log, testing::Contains("save profile look"));
    EXPECT_THAT(screen->log, testing::Not(testing::Contains("submit look")));
    // The held level-up is shown here too, after the blocker has gone. The spinner is turned off
    // before the profile is marked as saved.
    EXPECT_THAT(From("save profile look"), ElementsAre("save profile look", "hide blocker", "held level up",
                                                       "spinner off", "saved"));
}

TEST_F(RouterTest, GiftsOfGrantedEvents)
{
    DrapoEvents events;
    Drapo::Shared::Models::Events::BalanceUpdateEvent coins;
    coins.Currency = Currency::Coin;
    coins.From = 10;
    coins.To = 60;
    Drapo::Shared::Models::Events::BalanceUpdateEvent lost;
    lost.Currency = Currency::Diamond;
    lost.From = 9;
    // The border case: From and To are equal, a gain of 0, which must not turn into a gift of
    // nothing.
    lost.To = 9;
    events.BalanceUpdates = std::vector{coins, lost};
    events.AddedClothesIds = std::vector{31};
    events.AddedStickers = std::vector{Drapo::Shared::Models::Events::ItemAmount(41, 3)};

    // With true only balances count, and 60 - 10 gives the single gift of 50 coins. With false the
    // clothes and the stickers follow the currency in that order, the sticker with its amount of
    // 3.
    const auto currency = Router::GetGiftViewModel(events, true);
    ASSERT_EQ(currency.size(), 1u) << "a balance whose To is not above From is no gift";
    EXPECT_EQ(currency[0].Reward.CurrencyAmount, 50);
    EXPECT_EQ(currency[0].Stars, -1);
    const auto all = Router::GetGiftViewModel(events, false);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].Reward.ClothesId, 31);
    EXPECT_EQ(all[2].Reward.StickerId, 41);
    EXPECT_EQ(all[2].Reward.StickerAmount, 3);
}

TEST_F(RouterTest, GrantedClothesAloneShowOnlyInTheOfferRewards)
{
    auto response = std::make_shared<App::Bank::PurchaseResponse>();
    DrapoEvents events;
    events.AddedClothesIds = std::vector{31};
    response->Events = events;
    // The response holds clothes but no balance update. This call looks for a gain in currency,
    // finds none and completes at once; the offer variant further down shows the same clothes as a
    // gift.
    auto plain = router->TryShowPurchaseRewards(response);
    EXPECT_TRUE(plain.IsCompleted());
    EXPECT_THAT(screen->log, testing::IsEmpty()) << "no currency gain: nothing shown, nothing applied";
    // A missing response is accepted and ends the same way, with a completed task.
    auto none = router->TryShowPurchaseRewards(nullptr);
    EXPECT_TRUE(none.IsCompleted());

    auto offer = router->TryShowPurchaseOfferRewards(response);
    // The log was still empty, so these two lines come from the offer alone. Its task stays open
    // until the gift dialog is closed.
    EXPECT_THAT(screen->log, ElementsAre("show gifts", "wait gifts"));
    screen->giftsClosed.TrySetResult();
    EXPECT_TRUE(offer.IsCompleted());
}

TEST_F(RouterTest, NoVideoCreditDoesNothingAndADeltaWithoutDiamondsStillCollects)
{
    auto none = router->AdvertisingExchange("app_start", "ironsource");
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_THAT(screen->log, testing::IsEmpty());

    // One credit is enough to start. The events of the exchange stay empty, so there is no gain in
    // diamonds to show, and the dialog and the collecting still take place.
    screen->videoCredit = 1;
    auto done = router->AdvertisingExchange("app_start", "ironsource");
    EXPECT_TRUE(done.IsCompleted());
    // The blocker covers only the exchange and is gone before the gifts appear. "collect"
    // completes at once, unlike "wait gifts", so the whole chain ends within the call.
    EXPECT_THAT(screen->log, ElementsAre("show blocker", "video exchange", "hide blocker", "show gifts", "collect"));
}

TEST_F(RouterTest, AFailingVideoExchangeFailsItsTaskWithTheBlockerHidden)
{
    screen->videoCredit = 1;
    screen->fail = {"video exchange"};
    auto failed = router->AdvertisingExchange("app_start", "ironsource");
    ASSERT_TRUE(failed.IsCompleted());
    // The caller learns of the failure through the task, after the blocker has been hidden. No
    // gift dialog follows the refused exchange.
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THAT(screen->log, ElementsAre("show blocker", "video exchange", "hide blocker"));
}

TEST_F(RouterTest, AProfileThatFailsToLoadLeavesNothingUp)
{
    Support::LogCapture logs;
    screen->fail = {"load profile 5"};
    router->GoToProfile(5);
    loop.Frames(2);
    // Nothing comes between the failed load and the clean-up: no profile is set, no scene is
    // loaded and the menu does not change its state.
    EXPECT_THAT(From("load profile 5"), ElementsAre("load profile 5", "hide loader", "hide blocker"));
    EXPECT_THAT(Text(logs), HasSubstr("Transition to profile failed"));
    EXPECT_THAT(screen->log, testing::Not(testing::Contains("menu 6")));
}

TEST_F(RouterTest, AnOwnProfileOpensAndClosesHome)
{
    router->GoToProfile(5);
    // Opening takes frames, so the test waits for the menu's confirmation. The loader and the
    // blocker are hidden right behind it, with no further frame between.
    RunUntil([this] { return !From("menu 6").empty(); });
    EXPECT_THAT(From("load profile 5"), ElementsAre("load profile 5", "set profile", "load Profile", "menu 6",
                                                    "hide loader", "hide blocker"));
    // The router's own "load Profile" was only recorded, so the engine gets the scene here;
    // closing the profile unloads it.
    LoadInEngine("Profile");
    screen->log.clear();
    // This makes the closing a return to the home state: the first step is "menu 1". For another
    // player's profile that confirmation is left out.
    profiles->isCurrentPlayer = true;
    Support::LogCapture logs;
    router->CloseProfileScreen(true);
    loop.Frames(40);
    EXPECT_THAT(Text(logs), testing::Not(HasSubstr("failed")));
    EXPECT_EQ(screen->log.front(), "menu 1");
    // True asks for the history to come back, but no result or completed-looks dialog stood open
    // when the profile was opened, so there is nothing to show again.
    EXPECT_THAT(screen->log, testing::Not(testing::Contains("show result")));
    EXPECT_THAT(screen->log, testing::Not(testing::Contains("show completed looks")));
    EXPECT_EQ(screen->log.back(), "hide loader");
}

TEST_F(RouterTest, TheNameIsSentEvenWhenTheBlockerFails)
{
    Support::LogCapture logs;
    screen->fail = {"show blocker"};
    router->UpdateName(screen, "Ann");
    loop.Frames(1);
    // The refused blocker does not keep the name from being sent; the failure is dealt with
    // afterwards. On this path the spinner goes off before the blocker is hidden and the loader is
    // hidden too, while an update without a failure ends with "hide blocker", "spinner off".
    EXPECT_THAT(screen->log, ElementsAre("spinner on", "show blocker", "send name Ann", "spinner off",
                                         "hide blocker", "hide loader"));
    EXPECT_THAT(Text(logs), HasSubstr("UpdateName failed"));
}

TEST_F(RouterTest, ALevelRewardIsClaimedAfterTheDialogShowsAndAppliedAfterItCloses)
{
    Drapo::Shared::Models::Rewards::Responses::UserRewardModel reward;
    reward.Id = 3;
    Drapo::Shared::Models::Rewards::Responses::RewardModel coins;
    coins.Currency = Currency::Coin;
    coins.CurrencyAmount = 100;
    reward.Reward = coins;
    router->ClaimLevelReward(7, {reward});
    loop.Frames(1);
    // The claim goes out while the dialog is open, under a blocker that covers just the claim. The
    // chain then waits for the player to close the dialog.
    EXPECT_THAT(screen->log, ElementsAre("show level up 7", "show blocker", "claim", "hide blocker", "wait level up"));
    ASSERT_EQ(screen->gifts.size(), 1u);
    EXPECT_EQ(screen->gifts[0].Stars, -1);
    // Closing the dialog resumes the chain within this call, so its last step can be checked
    // without another frame.
    screen->levelUpClosed.TrySetResult();
    EXPECT_EQ(screen->log.back(), "rate us") << "the events are applied, then the rating request";
}

TEST_F(RouterTest, ExitToMenuWhileShuttingDownOnlyWarns)
{
    Support::LogCapture logs;
    // Disposed before the router is asked, as when the application is quitting. ExitToMenu then
    // completes with a warning, not a failed task, and takes none of its steps: no blocker, no
    // unload, no menu change.
    container.Dispose();
    auto exit = router->ExitToMenu();
    EXPECT_TRUE(exit.IsCompleted());
    EXPECT_THAT(screen->log, testing::IsEmpty());
    EXPECT_THAT(Text(logs), HasSubstr("Suppressed scene unload shutdown issue!"));
}

TEST_F(RouterTest, ADisposedChainEndsWhereItStandsAndTheNextOperationWorks)
{
    router->ClaimLevelReward(7, {});
    // Ends the level reward that is waiting for its dialog but does not use up the router, as the
    // name update further down shows on the same object.
    router->Dispose();
    // The step the ended chain was waiting on completes after all; the chain must not go on to
    // apply the events and ask for a rating.
    screen->levelUpClosed.TrySetResult();
    EXPECT_THAT(screen->log, testing::Not(testing::Contains("rate us")));
    screen->log.clear();
    router->UpdateName(screen, "Ann");
    loop.Frames(1);
    EXPECT_THAT(screen->log, ElementsAre("spinner on", "show blocker", "send name Ann", "hide blocker", "spinner off"));
}

// A chain waits on a step when its owner ends: a Dispose (the reboot's) ends the held chains and
// lets a submission run on; the container's end (the quit, whose disposal disposes the router) ends
// every chain. The router is then let go and the step completes: an ended chain runs no further
// step (under ASan, touching the router or the container would be a use of freed memory) and
// nothing is logged as failed.
TEST_F(RouterTest, AChainEndsWithItsOwnerAndIsNotResumed)
{
    // One way for a chain to lose its owner. `start` brings the chain to a wait, `end` ends the
    // owner, and `complete` finishes the step being waited on. `nextStep` is a step that can be
    // logged only if the chain resumes, and `runsOn` says whether it should.
    struct Case
    {
        const char* name;
        std::function<void()> start;
        std::function<void()> end;
        std::function<void()> complete;
        const char* nextStep;
        bool runsOn;
    };
    // The lambdas capture the fixture and read `router` when they are called, so each works on the
    // router that MakeRouter has built for its case and not on the one present when the list is
    // made.
    const std::vector<Case> cases{
        {"a level reward at a Dispose", [this] { router->ClaimLevelReward(7, {}); },
         [this] { router->Dispose(); }, [this] { screen->levelUpClosed.TrySetResult(); }, "rate us", false},
        {"a submission at a Dispose", [this] { router->Submit(screen); }, [this] { router->Dispose(); },
         [this] { screen->giftsClosed.TrySetResult(); }, "wait streaks", true},
        // Last: the container stays disposed.
        {"a submission at the container's end", [this] { router->Submit(screen); },
         [this]
         {
             // The fixture binds no router in this container, so the router is disposed by hand
             // right after it.
             container.Dispose();
             router->Dispose();
         },
         [this] { screen->giftsClosed.TrySetResult(); }, "wait streaks", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The screen stays the one the container holds; its waits start afresh.
        screen->log.clear();
        // New sources, because one completed by an earlier case would let the next chain run
        // straight past its wait.
        screen->levelUpClosed = {};
        screen->giftsClosed = {};
        MakeRouter();
        if (!loop.Scenes().IsLoaded("DressUp"))
            LoadInEngine("DressUp");
        Support::LogCapture logs;
        c.start();
        loop.Frames(5);
        // The chain must still stand before `nextStep` here. If it had passed it already, the
        // count at the end would say nothing about what happened after the owner ended.
        ASSERT_THAT(screen->log, testing::Not(testing::Contains(c.nextStep))) << "the chain waits";
        c.end();
        // After the reset, only a chain that is still alive can hold the router. The submission
        // that outlives a Dispose keeps it, so the weak pointer is not expired; in the other two
        // cases it is.
        std::weak_ptr<Router> released = router;
        router.reset();
        EXPECT_EQ(released.expired(), !c.runsOn) << "an ended chain lets go of the router";
        c.complete();
        loop.Frames(5);
        // The submission that runs on takes the step exactly once, not merely at some point; an
        // ended chain does not take it at all.
        EXPECT_EQ(std::count(screen->log.begin(), screen->log.end(), c.nextStep), c.runsOn ? 1 : 0);
        EXPECT_THAT(Text(logs), testing::Not(HasSubstr("failed")));
    }
}

// The spinner a submission was given is a dialog's, destroyed while the submission waits (a scene
// unload, a reboot): the submission goes on without it and never calls it again.
TEST_F(RouterTest, ASpinnerWhoseDialogIsDestroyedIsNotCalledAfterIt)
{
    class Spinner final : public Platform::Engine::Behaviour, public IProgress
    {
    public:
        void ShowProgress(float) override { calls->push_back("spinner on"); }
        void HideProgress() override { calls->push_back("spinner off"); }
        // Held through a shared_ptr so that the list outlives the component. The test takes its
        // own copy of the pointer before the spinner is destroyed.
        std::shared_ptr<Log> calls = std::make_shared<Log>();
    };
    auto& spinner = Platform::Engine::GameObject::Create("SubmitDialog").AddComponent<Spinner>();
    auto calls = spinner.calls;
    // Put in place before Submit, so the chain stops at its blocker with the spinner on.
    // References into a std::map stay valid when other entries are added, so `blocker` can be
    // kept.
    auto& blocker = screen->held["show blocker"];
    // The spinner goes in as a handle, not a plain pointer. The component is destroyed while the
    // submission still holds it, and the submission must then do without it.
    router->Submit(App::ProgressHandle::Of(&spinner));
    EXPECT_THAT(*calls, ElementsAre("spinner on"));

    // Takes effect within the call and not at the end of the frame, so the spinner is gone before
    // the blocker completes. From here on the `spinner` reference must not be used, only `calls`.
    Platform::Engine::Object::DestroyImmediate(spinner.GetGameObject());
    blocker.TrySetResult();
    // In a full submission "spinner off" comes before "wait gifts", so on reaching this step the
    // chain has passed the place where it would have called the spinner.
    ASSERT_TRUE(RunUntil([this] { return !From("wait gifts").empty(); })) << "the submission goes on";
    EXPECT_THAT(*calls, ElementsAre("spinner on")) << "the spinner is not turned off once it is gone";
    screen->giftsClosed.TrySetResult(); // lets the submission end with the test
}

TEST_F(RouterTest, OpenDetailedInfoShowsTheCardBeforeThePreparedLookThenOpensTheDressUpScene)
{
    screen->current = App::Scenes::TypedScene::Challenges;
    // Emptied so that the preparing of a look can be noticed; the hook below checks for it at the
    // moment the card is shown.
    dressUp->look = nullptr;
    // Starts as true, the value the test rejects, so the check also fails if the card is never
    // shown and the hook sets nothing.
    bool lookPreparedAtCard = true;
    screen->onStep = [&](const std::string& step)
    {
        if (step == "show card")
            lookPreparedAtCard = dressUp->look != nullptr;
    };
    auto challenge = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
    challenge->Id = 9;
    router->OpenDetailedInfo(challenge);
    ASSERT_TRUE(RunUntil([this] { return !From("hide blocker").empty(); }));

    EXPECT_FALSE(lookPreparedAtCard) << "the card's show is executed before the look is prepared";
    // The card is shown ahead of the blocker, and the blocker covers the loading of the scene. The
    // move to DressUp leaves no line of its own, so it is checked through `current`.
    EXPECT_THAT(screen->log, ElementsAre("show card", "show blocker", "load DressUp", "hide blocker"));
    EXPECT_EQ(screen->current, App::Scenes::TypedScene::DressUp);
    EXPECT_FALSE(CanvasShown());
    EXPECT_TRUE(camera->Enabled());
    EXPECT_EQ(selected->SelectedChallenge(), challenge);
    ASSERT_NE(dressUp->look, nullptr);
    // GetIds is empty although the look has hair, make-up and a skin tone, so those three have to
    // be checked one by one. They are the defaults the fixture gave the player: 20, 30 and 2.
    EXPECT_THAT(dressUp->look->GetIds(), testing::IsEmpty()) << "no saved look: the player's defaults only";
    ASSERT_NE(dressUp->look->Hair(), nullptr);
    EXPECT_EQ(dressUp->look->Hair()->Id, 20);
    ASSERT_NE(dressUp->look->MakeUp(), nullptr);
    EXPECT_EQ(dressUp->look->MakeUp()->Id, 30);
    ASSERT_NE(dressUp->look->SkinTone(), nullptr);
    EXPECT_EQ(static_cast<int>(dressUp->look->SkinTone()->Id), 2);
}

TEST_F(RouterTest, ExitToMenuUnloadsWithTheBlockerSavesOnceItShowsAndEndsHome)
{
    // The camera and the canvas are put into the opposite of what leaving should produce, so that
    // both changes can be seen.
    camera->SetEnabled(true);
    canvases->ChallengesCanvas()->GetGameObject().SetActive(false);
    auto& blocker = screen->held["show blocker"];
    auto exit = router->ExitToMenu();
    // The challenges canvas is back as soon as the call returns, while the blocker is still being
    // shown.
    EXPECT_TRUE(CanvasShown());
    loop.Frames(2);
    EXPECT_THAT(screen->log, ElementsAre("show blocker", "unloaded DressUp")) << "the unload runs with the blocker";
    EXPECT_THAT(savedLooks->saves, testing::IsEmpty()) << "nothing saved before the blocker shows";
    // The unload has been recorded, but the exit still waits for the blocker, which also holds
    // back the saving.
    EXPECT_FALSE(exit.IsCompleted());

    blocker.TrySetResult();
    // Completing the blocker runs the rest of the exit at once, so no frame is stepped before
    // these checks.
    ASSERT_EQ(savedLooks->saves.size(), 1u);
    // The id is still 7, although the selected challenge is null once the exit has ended: the look
    // is saved before the selection is cleared.
    EXPECT_EQ(savedLooks->saves[0].first, 7) << "saved for the challenge being left";
    ASSERT_TRUE(exit.IsCompletedSuccessfully());
    EXPECT_THAT(screen->log, ElementsAre("show blocker", "unloaded DressUp", "hide blocker", "menu 1"));
    EXPECT_FALSE(camera->Enabled());
    EXPECT_EQ(selected->SelectedChallenge(), nullptr);
}

TEST_F(RouterTest, ExitToMenuOnChallengeOverRemovesTheCardBeforeTheUnloadEnds)
{
    router->ExitToMenuOnChallengeOver();
    EXPECT_THAT(screen->log, ElementsAre("show blocker")) << "the unload takes a frame";
    // Checked before any frame is stepped. The card is removed, the cards are fetched and the
    // selection is cleared while the scene is still being unloaded, so none of it depends on the
    // unload's end.
    EXPECT_THAT(cards->calls.Of("RemoveFinishedChallenge"), ElementsAre("RemoveFinishedChallenge(7)"));
    EXPECT_EQ(cards->calls.Count("Fetch"), 1);
    EXPECT_EQ(selected->SelectedChallenge(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return !From("hide blocker").empty(); }));
    // Beyond the blocker and the unload, this way out also closes the description card and the
    // checkout dialog, which ExitToMenu leaves alone.
    EXPECT_THAT(screen->log,
                ElementsAre("show blocker", "unloaded DressUp", "hide card", "hide checkout", "hide blocker"));
    EXPECT_TRUE(CanvasShown());
    EXPECT_FALSE(camera->Enabled());
}

TEST_F(RouterTest, GoToSubmitScreenTracksTheStartOnlyOutsideTheTutorial)
{
    for (const bool inTutorial : {true, false})
    {
        SCOPED_TRACE(inTutorial);
        // Turned on for the first round and off for the second. The submit dialog opens in both;
        // only the second reports the start of challenge 7, the one the fixture selected.
        tutorial->available = inTutorial;
        events->started.clear();
        screen->log.clear();
        router->GoToSubmitScreen();
        EXPECT_THAT(screen->log, ElementsAre("show submit"));
        EXPECT_EQ(events->started, inTutorial ? std::vector<int>{} : std::vector<int>{7});
    }
}

TEST_F(RouterTest, AnotherPlayersProfileBringsTheResultDialogBackOnlyWithTheHistory)
{
    // With this dialog standing open, opening a profile first hides it, and closing the profile
    // has something to bring back.
    screen->resultDialog = std::make_shared<Screen::ResultDialog>();
    for (const bool showHistory : {true, false})
    {
        SCOPED_TRACE(showHistory);
        // Both rounds run on one router, so the second also shows that the dialog remembered in
        // the first is not brought back when no history is asked for.
        screen->log.clear();
        router->GoToProfile(5);
        ASSERT_TRUE(RunUntil([this] { return !From("menu 6").empty(); }));
        EXPECT_THAT(screen->log, testing::Contains("hide result"));
        // Needed in each round, because closing the profile unloads the scene in the engine again.
        LoadInEngine("Profile");
        screen->log.clear();
        Support::LogCapture logs;
        router->CloseProfileScreen(showHistory);
        loop.Frames(40);
        EXPECT_THAT(Text(logs), testing::Not(HasSubstr("failed")));
        EXPECT_EQ(std::count(screen->log.begin(), screen->log.end(), "show result"), showHistory ? 1 : 0);
        EXPECT_THAT(screen->log, testing::Not(testing::Contains("menu 1"))) << "another player's profile";
        EXPECT_EQ(screen->log.back(), "hide loader");
    }
}

// The exchange over the real REST client against the local server, with the exchange rates of
// a start-up reply (diamonds into keys at 10, into coins at 1) and diamonds enough to pay.
class RouterOverServerTest : public RouterTest
{
protected:
    RouterOverServerTest()
    {
        std::string origin = server.BaseUrl();
        origin.pop_back();
        provider = std::make_shared<App::API::ApiProvider::ApiProviderService>(origin, Platform::DefaultLoggerShared());
        api = std::make_shared<App::API::ApiService>(errorHandle, provider, Platform::DefaultLoggerShared(),
                                                     reachability);
        rest = std::make_shared<App::API::HttpClient>(api);
        // The client takes the balance calls only. Rewards and closet stay bound to the recording
        // screen, so of these server interfaces the exchange alone goes over the wire.
        container.Bind<Drapo::Shared::IServerBalance>().FromInstance(
            std::static_pointer_cast<Drapo::Shared::IServerBalance>(rest));

        using Drapo::Shared::Models::Balance::ExchangeRateModel;
        Drapo::Shared::Models::Users::Responses::InitializationResponse start;
        // The first number of each entry is the rate's id, which the request has to name: 1 for
        // diamonds into keys, 2 for diamonds into coins.
        start.ExchangeRates = std::vector<ExchangeRateModel>{{1, Currency::Diamond, Currency::Key, 10},
                                                             {2, Currency::Diamond, Currency::Coin, 1}};
        rates->Initialize(start);
        exchange = rates;
        // The base constructor has already built a router with the screen's fixed exchange
        // answers. It is built again here so that it uses the real exchange service.
        MakeRouter();
        // Enough for the look below: even counted at ten diamonds a key, 2 keys and 50 coins come
        // to 70. The router shares this wallet, so setting it after MakeRouter is in time.
        wallet->Set(Currency::Diamond, 500);

        look.TicketsNeeded = 2;
        look.CoinsNeeded = 50;
    }
    ~RouterOverServerTest() override
    {
        // The router is let go first, then the fixture's hold on the client and the API service.
        // The frames after that run the loop once more while the local server, a member of this
        // class, is still there.
        router.reset();
        rest.reset();
        api.reset();
        loop.Frames(2);
    }

    // Steps frames, with a moment of real time before each while the loopback I/O runs.
    bool Pump(const std::function<bool()>& until)
    {
        // At most 3000 frames with a sleep of a millisecond each, so a reply that does not come
        // ends in a failed assertion after some seconds and not in a test that hangs.
        for (int frame = 0; frame < 3000 && !until(); ++frame)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            loop.Step();
        }
        // Asked once more after the loop, so a condition met by the very last step still counts.
        return until();
    }

    DevServer::RestSwitches& ExchangeRoute()
    {
        // The switches of the exchange route: they count its requests, keep the last one and can
        // set the answer to the next.
        return server.Server().Operations().RouteSwitches(DevServer::Operations::IServerBalance::ExchangeCurrency.Info);
    }

    // The first member of this class and so the last of them to be destroyed, after the client
    // objects that talk to it.
    Support::InProcessDevServer server;
    std::shared_ptr<Support::Fakes::FakeWebErrorHandle> errorHandle =
        std::make_shared<Support::Fakes::FakeWebErrorHandle>();
    std::shared_ptr<Support::Fakes::FakeInternetReachability> reachability =
        std::make_shared<Support::Fakes::FakeInternetReachability>();
    std::shared_ptr<App::API::ApiProvider::ApiProviderService> provider;
    std::shared_ptr<App::API::ApiService> api;
    std::shared_ptr<App::API::HttpClient> rest;
    // Kept under its concrete type, because the constructor has to load the rates through
    // Initialize; the router gets the same object through `exchange`.
    std::shared_ptr<App::DressUpServices::ExchangeService> rates = std::make_shared<App::DressUpServices::ExchangeService>();
    App::DressUpServices::CheckoutLook look;
};

TEST_F(RouterOverServerTest, ALookShortOfKeysAndCoinsExchangesBothInOneRequestKeysFirst)
{
    // The server accepts the exchange and answers with an empty object, so no balance change comes
    // back. That is enough for the router to go on to the spending.
    server.Server().Operations().ServeJson(DevServer::Operations::IServerBalance::ExchangeCurrency.Info,
                                           [](auto&, const auto&, Platform::Text::JsonOptions)
                                           { return std::optional<std::string>("{}"); });
    router->Exchange(screen, look);
    ASSERT_TRUE(Pump([this] { return !From("submit look").empty(); })) << "the exchange, then the spending";

    // Both shortages travel in one request; a request for each currency would make this 2.
    EXPECT_EQ(ExchangeRoute().Requests(), 1);
    const auto sent = ExchangeRoute().LastRequest();
    ASSERT_TRUE(sent.has_value());
    const auto request = Platform::Text::Json::Deserialize<Drapo::Shared::Models::Balance::ExchangeRequest>(sent->Body);
    ASSERT_FALSE(request.ExchangeModels.IsNull());
    const auto& lines = *request.ExchangeModels;
    ASSERT_EQ(lines.size(), 2u);
    // The order of the lines matters: the keys under rate 1, then the coins under rate 2. The
    // amounts are what the look lacks, 2 and 50, counted in the currency being bought and not in
    // the diamonds paid.
    EXPECT_EQ(lines[0].ExchangeRateId, 1) << "the keys first";
    EXPECT_EQ(lines[0].PurchasedAmount, 2);
    EXPECT_EQ(lines[1].ExchangeRateId, 2);
    EXPECT_EQ(lines[1].PurchasedAmount, 50);
    screen->giftsClosed.TrySetResult(); // lets the submission end with the test
}

TEST_F(RouterOverServerTest, AnExchangeTheServerRefusesGivesTheScreenBackAndSpendsNothing)
{
    Support::LogCapture logs;
    // The body is a JSON string, quotes included. The refusal is set before the exchange starts,
    // so it meets the first request.
    ExchangeRoute().AnswerNext(500, 1, R"("down")");
    router->Exchange(screen, look);
    ASSERT_TRUE(Pump([this] { return !From("hide loader").empty(); }));
    // The refused request is not sent a second time.
    EXPECT_EQ(ExchangeRoute().Requests(), 1);
    // The whole log of a refused exchange: the spinner goes off first, then the blocker and the
    // loader are hidden. No second "spinner on" appears, so the spending has not begun.
    EXPECT_THAT(screen->log, ElementsAre("spinner on", "show blocker", "spinner off", "hide blocker", "hide loader"));
    EXPECT_THAT(Text(logs), HasSubstr("Exchange failed"));
    // Some more frames give a chain that wrongly went on the time to reach the submission before
    // the last check.
    loop.Frames(5);
    EXPECT_THAT(screen->log, testing::Not(testing::Contains("submit look")));
}

} // namespace
