/*
 * Builds everything the home screen asks its container for, then lets a caller drive the screen by
 * changing the fakes and publishing lists of challenges. Member initialisers create the services,
 * and the constructor fills in texts, pictures and clock before it binds them, so the container
 * and the public members point to the same objects. A challenge goes from a spec through Make,
 * which turns offsets into dates by the synchronised clock, to ShowOpen or ShowUpcoming, which
 * emit it on the cards service. Some of the setup lives in static state (URL paths, image loader,
 * random generator), which the constructor sets and the destructor partly resets, so instances
 * should follow one another and not overlap.
 */
#pragma once

// The home screen's services over the shared fakes, bound into a container of their own, the
// server clock following a frame clock from a start, and builders of challenges relative to it.
// Free of the test framework, so that benchmarks use it too.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialoguesSystem.h"
#include "Framework/Timers/TimeConvertorService.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Tasks/IClock.h"
#include "Services/ChallengeScreen/BottomMenu/BottomMenuService.h"
#include "Support/Fakes/Navigation/FakeNavigationService.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuTemplates.h"
#include "Services/Analytics/GameEventsStub.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/Scenes/CanvasService.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Framework/Wallet/Wallet.h"
#include "Support/Fakes/Bank/FakeBankState.h"
#include "Support/Fakes/CurrencyView/FakeCurrencyViewService.h"
#include "Support/Fakes/DailyBonus/FakeDailyBonusScheduler.h"
#include "Support/Fakes/SpecialOffers/FakeSpecialOfferService.h"
#include "Support/Fakes/ChallengeScreen/FakeChallengeCardsService.h"
#include "Support/Fakes/DeepLinks/FakeDeepLinkService.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/DressUp/FakeDressCodeService.h"
#include "Support/Fakes/DressUp/FakeSaveLookService.h"
#include "Support/Fakes/Levels/FakeLevelUpService.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/Fakes/Rewards/FakeChallengeResultsListener.h"
#include "Support/Fakes/Rewards/FakeChallengeResultsService.h"
#include "Support/Fakes/Rewards/FakeStreaksService.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"
#include "Support/Fakes/StarPass/FakeStarPassViewService.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Views/ChallengeScreen/Streaks/StreakWarningCommand.h"
#include "Support/Fakes/StarPass/FakeServerStarPass.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/Levels/LevelFakes.h"
#include "Views/Bank/BankImageService.h"
#include "Views/ChallengeScreen/Cards/CardChallengeListView.h"
#include "Views/ChallengeScreen/Cards/CardChallengeView.h"
#include "Views/ChallengeScreen/Cards/ChallengeCardsContext.h"
#include "Views/ChallengeScreen/ChallengeScreenTemplates.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksTemplates.h"
#include "Views/ChallengeScreen/ChallengesScene.h"
#include "Views/ChallengeScreen/Scroll/ScrollService.h"
#include "Views/ChallengeScreen/ScrollerView.h"
#include "Views/ChallengeScreen/Upcoming/UpcomingChallengesCardsListView.h"
#include "Views/ChallengeScreen/VerticalLayoutUpcomingChallengesOffset.h"
#include "Views/Levels/LevelDialogTemplates.h"

#include <memory>
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Platform/Engine/Random.h"
#include "Support/Fakes/TextureCache/FakeTextureCache.h"

#include <optional>
#include <string>
#include <vector>

namespace HomeScreenTests
{

using namespace Platform::Engine;
using Drapo::Challenges::Cards::CardChallengeListView;
using Drapo::Challenges::Cards::CardChallengeView;
using Drapo::Challenges::Upcoming::UpcomingChallengeCard;
using Drapo::Challenges::Upcoming::UpcomingChallengesCardsListView;
using Drapo::PresentationLayer::Views::ChallengeScreen::ChallengeScreenTemplates;
using Drapo::PresentationLayer::Views::ChallengeScreen::ChallengesScene;
using Drapo::PresentationLayer::Views::ChallengeScreen::ScrollerView;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Rewards::Responses::ChallengeRequirementModel;
using ChallengePtr = std::shared_ptr<const ChallengeModel>;
using ChallengeList = Support::Fakes::FakeChallengeCardsService::ChallengeList;
namespace Scroll = Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll;

// The game's events: the card clicks counted, nothing else.
class CountingGameEvents final : public Drapo::Tests::GameEventsStub
{
public:
    // Keeps the id of each click in the order they came, so a test can check both how many clicks
    // there were and on which cards. Two clicks on the same card leave two entries.
    void TrackCardChallengeClick(int challengeId) override { cardClicks.push_back(challengeId); }
    std::vector<int> cardClicks;
};

// A challenge as the cards service lists it: open from an hour ago until `votingIn` (its status's
// end), in voting for a day after that.
struct ChallengeSpec
{
    // The struct must stay an aggregate, because tests fill it with designated initialisers such
    // as Make({.id = 20, .name = "Gala night", .startIn = ...}). C++ wants those in declaration
    // order, so moving a field breaks callers that name it together with its neighbours. Tests
    // look cards up by id, so challenges shown together need ids of their own; leaving it out
    // gives 1.
    int id = 1;
    std::string name = "Challenge";
    std::optional<std::string> tag;
    // Offset from the clock's present at the time of Make; negative means already started. It does
    // not decide where the challenge appears: that depends on whether the caller passes it to
    // ShowOpen or ShowUpcoming.
    Platform::TimeSpan startIn = Platform::TimeSpan::FromHours(-1);
    // Counted from now as well, not from the start. With startIn at 6 hours and this left at a
    // day, voting begins 18 hours after the start. Nothing checks the order of the two, so a start
    // more than a day ahead needs a longer votingIn too.
    Platform::TimeSpan votingIn = Platform::TimeSpan::FromDays(1);
    // Empty means no level is asked for. With 5 here and the profile at level 3, the capture test
    // expects the card's lock to be visible.
    std::optional<int> unlocksAtLevel;
    std::vector<int> requirements; // the expected count of each condition
    int glamourPoints = 0;
    int version = 0;
    bool isDraft = false;
};

// The members are public so that tests can set up the fakes before or after the screen loads.
// Change the object a member points to, not the pointer: the container took its own reference in
// the constructor, so a newly assigned pointer would be seen by the test but not by the screen.
class HomeScreenServices
{
public:
    // Needs a running engine (the view pools).
    HomeScreenServices(Platform::DateTime start, const Platform::IClock& clock)
    {
        // The URL paths are static, so whatever an earlier user left is cleared before this
        // instance sets its own metadata.
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
        // The voting block's eight sample pictures, drawn in the same order every run.
        Drapo::ApplicationLayer::ImageLoader::SetTextureCacheService(pictures);
        auto looks = std::make_shared<Drapo::Shared::Models::Looks::LooksMetadata>();
        looks->BaseUrl = "pic://";
        Drapo::ApplicationLayer::API::UrlPathUtils::SetLooksMetadata(looks);
        // Gives each sample a colour of its own, so that they can be told apart in a picture:
        // sample 1 is (65, 120, 210) and sample 8 is (240, 120, 70). The formula and the name fit
        // this range only: red for a ninth would be 265, past what a byte holds, and a tenth would
        // be named "sample_010".
        for (int sample = 1; sample <= 8; ++sample)
            pictures->Store("pic://voting/sample_0" + std::to_string(sample) + ".png",
                            {static_cast<unsigned char>(40 + 25 * sample), 120, static_cast<unsigned char>(230 - 20 * sample), 255},
                            90, 120);
        // The generator is shared by the whole engine, so each new instance starts the sequence
        // again. Code that draws random numbers between here and the screen's own draws shifts
        // what the screen gets, and with it any golden picture that depends on them.
        Platform::Engine::Random::InitState(71);
        tutorial->Finish();
        // Must come before any call to Now or Make, since both read this clock.
        timeSync->FollowClock(start, clock);
        // Replaces the whole "En" sheet, so texts a test needs besides these are added by key
        // after construction. The placeholders differ by key, {value} and {progress} by name and
        // {0} by position, and have to be kept as they are when a text is changed. With
        // "{progress}%", a progress of 0.625 reads "62%" on the card.
        localization->sheet["En"] = {
            {"UI/Daily", "Daily"},
            {"UI/LiveIn", "Live in"},
            {"Gameplay/ChallengeProgress", "{progress}%"},
            {"Common/UnlocksAt", "Unlocks at level {0}"},
            {"Time/DayLeft", "{value} d left"},
            {"Time/HourLeft", "{value} h left"},
            {"Time/MinuteLeft", "{value} min left"},
            {"Time/SecondLeft", "{value} s left"},
            {"Time/DayPlural", "{value} d"},
            {"Time/HourPlural", "{value} h"},
            {"Time/MinutePlural", "{value} min"},
            {"Time/SecondPlural", "{value} s"},
        };
        // Runs once the time texts above are in the sheet, and is paired with Dispose in the
        // destructor.
        timeConvertor->Initialize();

        // Bound by type with no instance given, so the container makes the one object itself.
        // There is no member for it here; a test that wants it has to resolve it from the
        // container. CommandExecutor below is bound the same way.
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        // Created here and not in a member initialiser because it takes an instantiator over the
        // container and needs the engine running. The templates bound next are the ones the pools
        // can hand out, so a new kind of pooled view on this screen needs its own Bind, as the
        // bottom menu's item gets further down.
        pools =
            std::make_shared<Drapo::PresentationLayer::Views::ViewPool::PoolService>(Instantiator(container));
        pools->Bind(ChallengeScreenTemplates::Card());
        pools->Bind(ChallengeScreenTemplates::UpcomingCard());
        pools->Bind(Drapo::Challenges::Cards::CompletedLooksTemplates::Card());
        pools->Bind(Drapo::PresentationLayer::Views::Levels::LevelDialogTemplates::ThresholdReward());
        // The image service is passed as an installer and adds its own bindings, unlike the
        // services below, which are bound one by one to an interface.
        container.Install(*bankImages);
        // From here on most bindings share an object with a member of this class. That is why a
        // test can write levelTable->levels = ... after construction and the screen reads the new
        // table.
        container.Bind<Drapo::ApplicationLayer::Levels::ILevelProgressionConfig>().FromInstance(levelTable);
        container.Bind<Drapo::ApplicationLayer::Cache::IRewardConverterService>().FromInstance(
            rewardConverter);
        container.Bind<Drapo::ApplicationLayer::ViewPool::IPoolService>().FromInstance(pools);
        container.Bind<Drapo::Shared::IServerStarPass>().FromInstance(serverStarPass);
        container.Bind<Drapo::ApplicationLayer::StarPass::IStarPassService>().FromInstance(starPass);
        container.Bind<Drapo::Api::Rewards::IChallengeResultsListener>().FromInstance(resultsListener);
        // The info panel's.
        container.Bind<Drapo::Api::Rewards::IChallengeResultsService>().FromInstance(results);
        container.Bind<Drapo::Api::Rewards::IStreaksService>().FromInstance(streaks);
        container.Bind<Drapo::ApplicationLayer::StarPass::IStarPassViewService>().FromInstance(starPassView);
        container.Bind<Drapo::Api::FeatureFlag::IFeatureFlagService>().FromInstance(featureFlags);
        container.Bind<Drapo::Api::Rewards::StreakWarningCommand>().FromInstance(streakWarning);
        container.Bind<Framework::Core::Commands::CommandExecutor>().AsSingle();
        container
            .Bind<Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService>()
            .FromInstance(cards);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
        container.Bind<Framework::Core::TimeSynchronizer::ITimeSync>().FromInstance(timeSync);
        container.Bind<Drapo::ApplicationLayer::Routing::IRouter>().FromInstance(router);
        container.Bind<Drapo::Api::DeepLinks::IDeepLinkService>().FromInstance(deepLinks);
        container.Bind<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>().FromInstance(
            selected);
        container.Bind<Drapo::DressUpServices::ISaveLookService>().FromInstance(savedLooks);
        container.Bind<Drapo::DressUpServices::IDressCodeService>().FromInstance(dressCode);
        container.Bind<Drapo::ApplicationLayer::Levels::ILevelUpService>().FromInstance(levelUps);
        container.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(gameEvents);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(localization);
        container.Bind<Framework::Timers::ITimeConvertorService>().FromInstance(timeConvertor);
        container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        // The bottom menu: the six buttons, at Home.
        pools->Bind(Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::BottomMenuTemplates::Item());
        // Set before the service is bound, so a menu view that resolves it finds the six entries
        // already there.
        bottomMenu->UpdateModel({{Drapo::Api::Navigation::NavigationState::Home, Drapo::Api::Navigation::NavigationState::Voting,
                                  Drapo::Api::Navigation::NavigationState::StarPass, Drapo::Api::Navigation::NavigationState::Feed,
                                  Drapo::Api::Navigation::NavigationState::Streak, Drapo::Api::Navigation::NavigationState::Profile}});
        container.Bind<Drapo::ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService>().FromInstance(bottomMenu);
        container.Bind<Drapo::Api::Navigation::INavigationService>().FromInstance(navigation);
        // The currency bar's.
        container.Bind<Framework::Wallet::IWallet>().FromInstance(wallet);
        container.Bind<Drapo::ApplicationLayer::CurrencyView::ICurrencyViewService>().FromInstance(currencyView);
        container.Bind<Drapo::Api::Bank::IBankCurrencyService>().FromInstance(bankCurrency);
        container.Bind<Drapo::Api::Bank::IBankButtonState>().FromInstance(bankButton);
        container.Bind<Drapo::Api::DailyBonus::IDailyBonusScheduler>().FromInstance(dailyBonus);
        container.Bind<Drapo::Api::SpecialOffers::ISpecialOfferService>().FromInstance(offers);
        container.Bind<Drapo::ApplicationLayer::ChallengeScreen::IChallengeCardsContext>().FromInstance(
            cardsContext);
        container.Bind<Scroll::IScrollService>().FromInstance(scrollService);
        container.Bind<Drapo::ApplicationLayer::Scenes::ICanvasService>().FromInstance(canvasService);
        // Comes last because it is given the container itself, which by now holds the other
        // services. It shares dialogPrefabs with the member, which lets a test add dialogs to the
        // map after construction.
        dialogues = std::make_shared<Framework::Dialogs::SettingsDialoguesSystem>(
            container, dialogPrefabs, Framework::Dialogs::DialogCanvasTemplate::Create(),
            Platform::DefaultLoggerShared());
        // Bound under the base type, which is what views ask for. The cast gives FromInstance a
        // pointer of exactly that type, while the member keeps the derived one for tests.
        container.Bind<Framework::Dialogs::DialoguesSystem>().FromInstance(
            std::static_pointer_cast<Framework::Dialogs::DialoguesSystem>(dialogues));
    }
    // The body runs before any member is destroyed, so the converter and the picture cache still
    // exist while the static users are reset. Because UrlPathUtils is static, destroying one
    // instance also clears the paths of another that is still alive.
    ~HomeScreenServices()
    {
        timeConvertor->Dispose();
        Drapo::ApplicationLayer::ImageLoader::ResetPool();
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }
    // A copy would share the same fakes through its pointers, and its destructor would dispose the
    // shared converter and reset the static state under the original. Declaring these also rules
    // out moving, so hold the object in place or through a pointer.
    HomeScreenServices(const HomeScreenServices&) = delete;
    HomeScreenServices& operator=(const HomeScreenServices&) = delete;

    // Reads the clock the screen reads, so it moves on as frames run. Take the value once if two
    // dates must match across frames.
    Platform::DateTimeOffset Now() const { return Platform::DateTimeOffset(timeSync->TimeUtcNow()); }

    // The dates are fixed at the moment of the call and do not follow the clock afterwards. A
    // default spec made at noon on day 1 started at 11:00, goes to voting at noon on day 2 and
    // completes at noon on day 3. Make challenges just before showing them if frames have run, or
    // their countdowns will be shorter than the spec says.
    ChallengePtr Make(const ChallengeSpec& spec) const
    {
        auto challenge = std::make_shared<ChallengeModel>();
        challenge->Id = spec.id;
        challenge->Name = spec.name;
        challenge->Tag = spec.tag;
        challenge->StartDate = Now() + spec.startIn;
        challenge->VotingDate = Now() + spec.votingIn;
        // Counted from the voting date and not from now, so a changed votingIn moves the
        // completion with it and voting lasts a day whatever the spec.
        challenge->CompletionDate = challenge->VotingDate + Platform::TimeSpan::FromDays(1);
        challenge->UnlocksAtLevel = spec.unlocksAtLevel;
        // One requirement for each count, in the order given: {2, 1} gives two, expecting 2 and
        // then 1. Only the count is filled in; other fields keep the model's defaults. The list is
        // assigned even when it is empty.
        std::vector<ChallengeRequirementModel> requirements;
        for (int count : spec.requirements)
        {
            ChallengeRequirementModel requirement;
            requirement.ExpectedCount = count;
            requirements.push_back(requirement);
        }
        challenge->Requirements = requirements;
        challenge->GlamourPoints = spec.glamourPoints;
        challenge->Version = spec.version;
        challenge->IsDraft = spec.isDraft;
        return challenge;
    }
    // Takes the list by value so that callers can move theirs in, and returns it as const because
    // subscribers share the one object. An empty vector gives an empty list, not a null pointer.
    static std::shared_ptr<const ChallengeList> ListOf(std::vector<ChallengePtr> challenges)
    {
        return std::make_shared<const ChallengeList>(std::move(challenges));
    }
    // Emits exactly the challenges given, in their order. Nothing is merged from earlier calls, so
    // to add a card pass the earlier ones again along with it.
    void ShowOpen(std::vector<ChallengePtr> challenges) { cards->open.OnNext(ListOf(std::move(challenges))); }
    void ShowUpcoming(std::vector<ChallengePtr> challenges)
    {
        cards->upcoming.OnNext(ListOf(std::move(challenges)));
    }

    // Declared first and therefore destroyed last. The bound services stay alive through its
    // references until then, even after their members here have gone.
    Platform::DI::DiContainer container;
    // Null until the constructor body creates it, so no member initialiser may use it.
    std::shared_ptr<Drapo::PresentationLayer::Views::ViewPool::PoolService> pools;
    std::shared_ptr<Support::Fakes::FakeChallengeCardsService> cards =
        std::make_shared<Support::Fakes::FakeChallengeCardsService>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial =
        std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile =
        std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync = std::make_shared<Support::Fakes::FakeTimeSync>();
    std::shared_ptr<Support::Fakes::FakeRouter> router = std::make_shared<Support::Fakes::FakeRouter>();
    std::shared_ptr<Support::Fakes::FakeDeepLinkService> deepLinks =
        std::make_shared<Support::Fakes::FakeDeepLinkService>();
    // The game's own service, not a fake. The same goes for the time converter, the wallet, the
    // cards context, the bottom menu, the scroll service and the canvas service, so tests exercise
    // their real behaviour.
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    std::shared_ptr<Support::Fakes::FakeSaveLookService> savedLooks =
        std::make_shared<Support::Fakes::FakeSaveLookService>();
    std::shared_ptr<Support::Fakes::FakeDressCodeService> dressCode =
        std::make_shared<Support::Fakes::FakeDressCodeService>();
    std::shared_ptr<Support::Fakes::FakeLevelUpService> levelUps =
        std::make_shared<Support::Fakes::FakeLevelUpService>();
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents =
        std::make_shared<Support::FakeTutorialEvents>();
    // Held by its concrete type so that tests can read cardClicks; the container knows it by the
    // interface.
    std::shared_ptr<CountingGameEvents> gameEvents = std::make_shared<CountingGameEvents>();
    std::shared_ptr<Support::Fakes::FakeLocalization> localization =
        std::make_shared<Support::Fakes::FakeLocalization>();
    // Takes localization in its initialiser, and members are initialised in declaration order, so
    // it must stay below that member.
    std::shared_ptr<Framework::Timers::TimeConvertorService> timeConvertor =
        std::make_shared<Framework::Timers::TimeConvertorService>(localization);
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    // Tests set balances on it directly, also while the screen is up: the currency bar test raises
    // diamonds from 95 to 1,095 and captures the label while it is still counting.
    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    std::shared_ptr<Support::Fakes::FakeCurrencyViewService> currencyView =
        std::make_shared<Support::Fakes::FakeCurrencyViewService>();
    std::shared_ptr<Support::Fakes::FakeBankCurrencyService> bankCurrency =
        std::make_shared<Support::Fakes::FakeBankCurrencyService>();
    std::shared_ptr<Support::Fakes::FakeBankButtonState> bankButton =
        std::make_shared<Support::Fakes::FakeBankButtonState>();
    std::shared_ptr<Support::Fakes::FakeDailyBonusScheduler> dailyBonus =
        std::make_shared<Support::Fakes::FakeDailyBonusScheduler>();
    std::shared_ptr<Support::Fakes::FakeSpecialOfferService> offers =
        std::make_shared<Support::Fakes::FakeSpecialOfferService>();
    std::shared_ptr<Support::Fakes::FakeTextureCache> pictures = std::make_shared<Support::Fakes::FakeTextureCache>();
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration =
        std::make_shared<Support::Fakes::FakeVibrationService>();
    std::shared_ptr<Drapo::Challenges::Cards::ChallengeCardsContext> cardsContext =
        std::make_shared<Drapo::Challenges::Cards::ChallengeCardsContext>();
    std::shared_ptr<Drapo::ApplicationLayer::ChallengeScreen::BottomMenu::BottomMenuService> bottomMenu =
        std::make_shared<Drapo::ApplicationLayer::ChallengeScreen::BottomMenu::BottomMenuService>();
    std::shared_ptr<Support::Fakes::FakeNavigationService> navigation =
        std::make_shared<Support::Fakes::FakeNavigationService>();
    // The coordinates container is made in place and neither bound nor kept as a member, so only
    // the scroll service has it.
    std::shared_ptr<Scroll::ScrollService> scrollService = std::make_shared<Scroll::ScrollService>(
        std::make_shared<
            Drapo::PresentationLayer::Views::ChallengeScreen::ChallengeScreenScrollerCordsContainer>());
    std::shared_ptr<Drapo::ApplicationLayer::Scenes::CanvasService> canvasService =
        std::make_shared<Drapo::ApplicationLayer::Scenes::CanvasService>();
    // Empty until a test adds the dialogs its taps open (read at the first lookup).
    std::shared_ptr<Framework::Dialogs::DialoguesPrefabMap> dialogPrefabs =
        std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
    std::shared_ptr<Framework::Dialogs::SettingsDialoguesSystem> dialogues;
    std::shared_ptr<Drapo::PresentationLayer::Views::Bank::BankImageService> bankImages =
        Drapo::PresentationLayer::Views::Bank::BankImageService::Generated();
    // Levels 0 to 3 at 0, 100, 250 and 500 until a test sets its own.
    std::shared_ptr<Support::Levels::FakeLevelTable> levelTable = []
    {
        auto table = std::make_shared<Support::Levels::FakeLevelTable>();
        // Each entry is a level, the closet value it starts at and its rewards, here none; levels
        // 0 and 1 both start at zero. Progress runs from one threshold to the next: in the capture
        // test's own table level 3 starts at 1,000 and level 4 at 3,000, so a value of 1,999 is
        // 999 of 2,000 and fills the ring to 49 %.
        table->levels = {{0, {0, {}}}, {1, {0, {}}}, {2, {100, {}}}, {3, {250, {}}}, {4, {500, {}}}};
        return table;
    }();
    std::shared_ptr<Support::Levels::FakeRewardConverter> rewardConverter =
        std::make_shared<Support::Levels::FakeRewardConverter>();
    // No season running and no season records until a test sets them.
    std::shared_ptr<Support::Fakes::FakeServerStarPass> serverStarPass =
        std::make_shared<Support::Fakes::FakeServerStarPass>();
    // Supplies the running season with its name, while the season's looks and stars come from the
    // records in serverStarPass. A test that wants both on screen sets both, with the same Id, as
    // the capture of the screen's foot does with 4.
    std::shared_ptr<Support::Fakes::FakeStarPassService> starPass =
        std::make_shared<Support::Fakes::FakeStarPassService>();
    std::shared_ptr<Support::Fakes::FakeChallengeResultsListener> resultsListener =
        std::make_shared<Support::Fakes::FakeChallengeResultsListener>();
    std::shared_ptr<Support::Fakes::FakeChallengeResultsService> results =
        std::make_shared<Support::Fakes::FakeChallengeResultsService>();
    // No streak until a test sets one.
    std::shared_ptr<Support::Fakes::FakeStreaksService> streaks = std::make_shared<Support::Fakes::FakeStreaksService>();
    std::shared_ptr<Support::Fakes::FakeStarPassViewService> starPassView =
        std::make_shared<Support::Fakes::FakeStarPassViewService>();
    std::shared_ptr<Support::Fakes::FakeFeatureFlagService> featureFlags =
        std::make_shared<Support::Fakes::FakeFeatureFlagService>();
    std::shared_ptr<Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::StreakWarningCommand> streakWarning =
        std::make_shared<Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::StreakWarningCommand>();
};

} // namespace HomeScreenTests
