// The game's analytics events against fakes and a recording dispatcher: one golden table of every
// operation (event names in order, keys in order with their kinds, the sinks), then the basic
// sets and the special rules, with the data the server can leave out.

#include "Analytics/AnalyticsFakes.h"
#include "Api/Analytics/ITutorialProgressEventTracker.h"
#include "DressUp/DressUpTestSupport.h"
#include "Framework/Analytics/DefaultEvents/DefaultEventModels.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Engine/WallClock.h"
#include "Services/Analytics/AnalyticsEventsInstaller.h"
#include "Services/Analytics/EventParametersService.h"
#include "Services/Analytics/GameEventsService.h"
#include "Services/Analytics/GamePropertyService.h"
#include "Services/Analytics/Tutorial/TutorialEventsService.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace AnalyticsTests
{
namespace
{

namespace Analytics = Drapo::ApplicationLayer::Analytics;
namespace Responses = Drapo::Shared::Models::Rewards::Responses;
using Analytics::GameEventsService;
using Responses::RewardModel;
using Details = Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse;
using Platform::Engine::PlayerPrefs;

// The mark is the integer 1 under this key. While it is unset, TrackInitStart adds
// "launch_first_time" and a start screen login adds "login_click_main"; once it is set, both extra
// events stay away.
const char* const FirstLaunchKey = Framework::Storage::LocalStorageKeys::Ints::FirstLaunchAppeared;

// The game's basic set without a user agent, and the stripped and boot progress sets.
const std::string G = "user_level:int profile_id:int closet_value:int current_diamonds_balance:int "
                      "current_keys_balance:int current_coins_balance:int current_ironsource_balance:int "
                      "current_tapjoy_balance:int current_zuda_marketplace_balance:int session_number:int "
                      "starpass_value:double season_id:int";
// Used by events that can happen before the game is fully loaded, so it has only the session and
// the two profile ids. It must stay above B, which is built from it when the program starts.
const std::string S = "session_number:int profile_id:int cache_profile_id:int";
const std::string B = S + " profile_level:int tutorial_active:bool tutorial_state:enum player_id:text";

// Joins two shape lists with exactly one space. Shapes are compared as whole strings, so a leading
// or doubled space from an empty part would fail a row whose keys are right.
std::string With(const std::string& base, const std::string& own)
{
    if (own.empty())
        return base;
    return base.empty() ? own : base + " " + own;
}

// Has a currency and an amount but no item, so it adds a "get_coin_currency" key and no arrays.
RewardModel Coins(int amount)
{
    RewardModel reward;
    reward.Currency = Drapo::Shared::Models::Balance::Currency::Coin;
    reward.CurrencyAmount = amount;
    return reward;
}

// Only the id is set; the price and currency in the expected events come from the cache entry the
// fixture made for that id.
RewardModel ClothesReward(int id)
{
    RewardModel reward;
    reward.ClothesId = id;
    return reward;
}

// One service under test over a full set of fakes. A test changes a fake, calls an operation and
// reads what the recording dispatcher received. Each test gets a new fixture with its own folder,
// so a first launch mark stored by one test is not seen by the next.
class GameEventsTest : public testing::Test
{
protected:
    GameEventsTest()
    {
        // This runs after all members are built, the events service included, so that service's
        // constructor must not depend on the stored preferences. They are ready from here until
        // the destructor closes them.
        PlayerPrefs::Open(folder.Path());
        tutorial->available = true;
        // The arguments are id, price and currency. The tattoo costs far more than the rest, so a
        // glam sum that counted it by mistake would be off by 100 and easy to spot.
        FakeCache::Put(cache->clothes, 12, 30, Currency::Diamond);
        FakeCache::Put(cache->clothes, 13, 40, Currency::Coin);
        FakeCache::Put(cache->stickers, 5, 7, Currency::Key);
        FakeCache::Put(cache->stickers, 6, 3, Currency::Coin);
        FakeCache::Put(cache->tattoos, 4, 100, Currency::Diamond);
    }
    // Closes the preferences while the temporary folder still exists, because the members are
    // destroyed only after this body has run.
    ~GameEventsTest() override { PlayerPrefs::Close(); }

    // Lists the names in sending order, which lets a test check in one comparison which events
    // went out, how many, and in what sequence.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& event : analytics->sent)
            names.push_back(event.name);
        return names;
    }
    // Needs at least one sent event, and the last one must carry parameters, which a default event
    // does not. The reference points into the recorded list, so read it before the next operation
    // adds to that list or a clear empties it.
    const AnalyticsParameters& Last() const { return *analytics->sent.back().parameters; }

    // Gives the player the profile id 42. Until a test calls this, the profile counts as not
    // loaded and the ids read 0.
    void LoadProfile() { userData->UpdateInfo(Details(42, false)); }

    Support::TempFolder folder;
    // A virtual clock keeps time from running on during a test. The launch test relies on that:
    // with a real clock, exactly 23 hours would already be a little more by the time the service
    // looks, and the edge case would flip.
    std::shared_ptr<Platform::Engine::VirtualWallClock> clock =
        std::make_shared<Platform::Engine::VirtualWallClock>(Platform::DateTime(2026, 12, 28, 10, 0, 0));
    // Has to follow clock, from which it is initialized, and precede the services so that they
    // never see the real time.
    Support::ScopedWallClock deviceClock{clock};
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<FakeUserData> userData = std::make_shared<FakeUserData>();
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
    std::shared_ptr<RecordingProperties> properties = std::make_shared<RecordingProperties>();
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    std::shared_ptr<FakeMessaging> messaging = std::make_shared<FakeMessaging>();
    std::shared_ptr<FakeSelectedChallenge> selected = std::make_shared<FakeSelectedChallenge>();
    std::shared_ptr<Support::Fakes::FakeSceneService> scenes = std::make_shared<Support::Fakes::FakeSceneService>();
    std::shared_ptr<FakeStreaks> streaks = std::make_shared<FakeStreaks>();
    std::shared_ptr<CountingServerAnalytics> server = std::make_shared<CountingServerAnalytics>();
    std::shared_ptr<DressUpTests::LookHolder> dressUp = std::make_shared<DressUpTests::LookHolder>();
    std::shared_ptr<DressUpTests::FakeUserClothes> clothes =
        std::make_shared<DressUpTests::FakeUserClothes>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<FakeUserAgent> userAgent = std::make_shared<FakeUserAgent>();
    std::shared_ptr<Support::Fakes::FakeStarPassService> starPass =
        std::make_shared<Support::Fakes::FakeStarPassService>();
    std::shared_ptr<FakeCache> cache = std::make_shared<FakeCache>();
    // Declared last because it takes the pointers made above. The server sink gets the counting
    // fake, which lets a test prove that game events do not pass through it.
    GameEventsService events{
        analytics,
        wallet,
        profile,
        userData,
        session,
        std::make_shared<Analytics::GamePropertyService>(properties),
        device,
        messaging,
        std::make_shared<FakeAtt>(),
        selected,
        scenes,
        streaks,
        std::make_shared<Analytics::CustomAnalytic>(server),
        dressUp,
        clothes,
        tutorial,
        userAgent,
        starPass,
        std::make_shared<Analytics::EventParametersService>(wallet, profile, session, userData),
        cache};
};

// One event a row waits for. A default event is written with an empty name and shape, since it
// carries a typed model in place of a name and a parameter map.
struct Expected
{
    std::string name;
    std::string shape;
    bool attribution = true; // false: every sink but attribution
};

// One call and all the events it must cause. An empty list is a real expectation: the operation
// has to send nothing, as when the focus is lost.
struct Row
{
    // Shown in the trace when a check fails. Operations with several outcomes have several rows,
    // told apart by an added word such as "boosted" or "lost".
    const char* operation;
    std::function<void(GameEventsService&)> call;
    std::vector<Expected> sent;
};

// Names for the attribution flag, so a row can be read without looking it up. All expects no
// filter and no provider list; NoAttribution expects ExcludeServices with the attribution provider
// as its single entry.
const bool All = true;
const bool NoAttribution = false;

// The data is prepared once and the rows then run in order on the same service. Only the recorded
// events are cleared between rows, so a row that changed a fake would affect those after it.
TEST_F(GameEventsTest, EveryOperationSendsItsEventsWithTheirKeysKindsAndSinks)
{
    using namespace Analytics;
    using Drapo::Api::Bank::FreeOfferType;
    using Drapo::Api::RateUs::RateUsPlacementType;
    using Drapo::Api::Rewards::StreakOpenPlace;
    using Drapo::Api::Support::ContactPlace;
    using Steps = Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps;

    // Operations such as TrackOpenShop take no challenge argument and read the selected one.
    // Without this their "challenge_id" would be missing and the shapes in the table would not
    // match.
    auto selectedChallenge = std::make_shared<Responses::ChallengeModel>();
    selectedChallenge->Id = 31;
    selected->challenge = selectedChallenge;
    // Sets the mark in advance so that TrackInitStart and the start screen login send one event
    // each. The additional first launch events have tests of their own below.
    PlayerPrefs::SetInt(FirstLaunchKey, 1);
    session->sessionNumber = 3;

    // Two keys that the basic set does not have. In the expected shape they land after
    // "challenge_id" and before the two spend keys, which shows where the caller's parameters are
    // merged in.
    AnalyticsParameters bought;
    bought.Set("clothes_id", std::vector<int32_t>{12});
    bought.Set("sales_type", "flash");
    std::vector<RewardModel> rewards = {Coins(5), ClothesReward(12)};
    // A default challenge and result are enough here: they make "challenge_id" an int and
    // "voting_score" a double. The cases where either is absent are checked further down.
    Responses::UserChallengeResponse voted(Responses::ChallengeModel{}, Responses::UserChallengeResultModel{},
                                           std::nullopt);
    // The gift type alone decides the event. Daily gives "daily_bonus_pop_up_collect" for all
    // sinks, DailyWithSubscription gives "daily_bonus_double_boost_collect" without attribution.
    Responses::GiftResponse daily(rewards, Responses::GiftType::Daily, std::nullopt);
    Responses::GiftResponse boosted(std::vector<RewardModel>{Coins(1)},
                                    Responses::GiftType::DailyWithSubscription, std::nullopt);
    Drapo::Shared::Models::Balance::MerchandiseModel exchange;
    // Currency is what the player pays and MerchandiseCurrency what the player gets, hence
    // "spend_diamond_currency" and "get_coin_currency". Swapping the two would change both keys.
    exchange.Currency = Currency::Diamond;
    exchange.MerchandiseCurrency = Currency::Coin;
    Drapo::Shared::Models::Events::DrapoEvents streakEvents;
    // The balance goes from 1 to 4. The two numbers have to differ, because an update that changes
    // nothing adds no currency key and the row expects "get_key_currency".
    streakEvents.BalanceUpdates =
        std::vector<Drapo::Shared::Models::Events::BalanceUpdateEvent>{{1, 4, Currency::Key}};
    std::vector<Responses::UserRewardModel> levelRewards(1);
    levelRewards[0].Reward = Coins(2);
    // The same models feed two operations. The collect click reports the clothes arrays, while the
    // season over reward sends just the basic set, so the table pins that difference.
    std::vector<Responses::StarPassSeasonLevelRewardModel> levelModels(1);
    levelModels[0].Reward = ClothesReward(12);
    // This reward's amount is sent as an optional, so its kind in the table is "int?" and not
    // "int" as in the other currency keys.
    RewardModel doubled = Coins(9);
    const std::string rewardKeys =
        "get_coin_currency:int clothes_id:ints clothes_price:ints clothes_currency:texts";

    // The table fixes names, order, kinds and sinks, not values; those are checked in the later
    // tests. Lambdas that need the data above capture it by reference, so the locals must live
    // until the loop has finished. A new operation needs a row here, or two if its argument
    // decides the outcome.
    const Row rows[] = {
        {"TrackInitStart", [](auto& e) { e.TrackInitStart(); }, {{"build_init_start", B, All}}},
        {"TrackLaunch", [](auto& e) { e.TrackLaunch(); }, {{"", "", All}, {"launch_start", G, All}}},
        {"TrackBootError",
         [](auto& e) {
             // The enum values and the bool are all expected as text in the row below: the service
             // turns them into words before sending, so "is_internet_reachable" is not a bool
             // kind.
             e.TrackBootError(BootErrorType::AppError, Platform::Engine::NetworkReachability::NotReachable, false,
                              "Logging user in", "boom");
         },
         {{"boot_fail", With(G, "type:text step:text message:text reachability:text is_internet_reachable:text"),
           NoAttribution}}},
        {"TrackChallengeStart", [](auto& e) { e.TrackChallengeStart(4); },
         {{"challenge_start", With(G, "challenge_id:int"), All}}},
        {"TrackBoughtChallengeClothes", [&](auto& e) { e.TrackBoughtChallengeClothes(4, &bought, 10, 20); },
         {{"challenge_buy_clothes",
           With(G, "challenge_id:int clothes_id:ints sales_type:text spend_diamond_currency:int spend_coin_currency:int"),
           NoAttribution}}},
        {"TrackRenewChallengeClothes", [](auto& e) { e.TrackRenewChallengeClothes(4, nullptr, 1, 2); },
         {{"challenge_renew_clothes", With(G, "challenge_id:int spend_diamond_currency:int spend_coin_currency:int"),
           NoAttribution}}},
        {"TrackSubmitChallenge", [](auto& e) { e.TrackSubmitChallenge(4, 2, std::vector<int>{}); },
         {{"challenge_ready_confirm", With(G, "challenge_id:int streak_number:int glam_point_sum:ints "
                                              "glam_point_currency:texts"),
           NoAttribution}}},
        {"TrackLoginScreenOpen", [](auto& e) { e.TrackLoginScreenOpen(LoginPlace::Settings); },
         {{"login_screen_open", With(G, "place:text"), All}}},
        {"TrackOpenShop", [](auto& e) { e.TrackOpenShop(); },
         {{"buy_menu_open", With(G, "challenge_id:int"), NoAttribution}}},
        {"TrackOpenLevelProgress", [](auto& e) { e.TrackOpenLevelProgress(); },
         {{"progress_button_click", G, NoAttribution}}},
        {"TrackCrossPromoLinkOpen", [](auto& e) { e.TrackCrossPromoLinkOpen("promo"); },
         {{"cross_promo_link_click", With(G, "cross_promo_id:text"), All}}},
        {"TrackShopClickExchange", [&](auto& e) { e.TrackShopClickExchange(exchange); },
         {{"buy_menu_click_exchange", With(G, "challenge_id:int spend_diamond_currency:int get_coin_currency:int"),
           NoAttribution}}},
        {"TrackShopExchange", [&](auto& e) { e.TrackShopExchange(exchange); },
         {{"buy_menu_click_exchange_success",
           With(G, "challenge_id:int spend_diamond_currency:int get_coin_currency:int"), NoAttribution}}},
        {"TrackShare", [](auto& e) { e.TrackShare("story", 4); },
         {{"share_event", With(G, "share_type:text challenge_id:int"), NoAttribution}}},
        {"TrackDailyBonusReceived", [&](auto& e) { e.TrackDailyBonusReceived(daily); },
         {{"daily_bonus_pop_up_collect", With(G, rewardKeys), All}}},
        {"TrackDailyBonusReceived boosted", [&](auto& e) { e.TrackDailyBonusReceived(boosted); },
         {{"daily_bonus_double_boost_collect", With(G, "get_coin_currency:int"), NoAttribution}}},
        {"TrackGetFreeDiamonds", [](auto& e) { e.TrackGetFreeDiamonds(FreeOfferType::Video, 5, "bank", "tapjoy"); },
         {{"free_diamonds_get_click",
           With(G, "reward_video:text place:text partner_tapjoy:text get_diamond_currency:int"), NoAttribution}}},
        {"TrackGetFreeCoins", [](auto& e) { e.TrackGetFreeCoins(FreeOfferType::Offer, 5); },
         {{"free_coins_get_click", With(G, "reward_offer:text get_coin_currency:int"), All}}},
        {"TrackVotingResultCollect", [&](auto& e) { e.TrackVotingResultCollect(voted, rewards); },
         {{"voting_bonus_collect", With(G, "challenge_id:int voting_score:double " + rewardKeys), NoAttribution}}},
        {"WrongDressCode", [](auto& e) { e.WrongDressCode(4); },
         {{"challenge_wrong_dress_code", With(G, "challenge_id:int"), NoAttribution}}},
        {"DressCode", [](auto& e) { e.DressCode(4); },
         {{"dress_code_click", With(G, "challenge_id:int"), NoAttribution}}},
        {"TrackLoginClick", [](auto& e) { e.TrackLoginClick(LoginPlace::StartScreen, "google"); },
         {{"login_click", With(G, "place:text auth_provider:text"), All}}},
        {"TrackVotingStartClick", [](auto& e) { e.TrackVotingStartClick(4); },
         {{"voting_start_click", With(G, "challenge_id:int"), NoAttribution}}},
        {"TrackCloseVotingClick", [](auto& e) { e.TrackCloseVotingClick(3); },
         {{"voting_back_click", With(G, "counter:int"), NoAttribution}}},
        {"TrackVotingGetReward", [&](auto& e) { e.TrackVotingGetReward(4, &doubled, 3); },
         {{"voting_get_prize_double_boost", With(G, "challenge_id:int counter:int get_coin_currency:int?"),
           NoAttribution}}},
        {"TrackOpenVotingMainClick", [](auto& e) { e.TrackOpenVotingMainClick(); },
         {{"voting_main_click", G, NoAttribution}}},
        {"TrackSessionEnds", [](auto& e) { e.TrackSessionEnds(); }, {{"session_end", G, All}}},
        {"TrackSessionStart", [](auto& e) { e.TrackSessionStart(); }, {{"session_start", "", All}}},
        {"TrackRateUsOpen", [](auto& e) { e.TrackRateUsOpen(RateUsPlacementType::OnLevelUp, true); },
         {{"rate_us_pop_up_open", With(G, "open_from:text custom:bool"), NoAttribution}}},
        {"TrackRateUsClick", [](auto& e) { e.TrackRateUsClick(RateUsAction::Later); },
         {{"rate_us_pop_up_click_later", G, NoAttribution}}},
        {"TrackWebErrorRetryClick", [](auto& e) { e.TrackWebErrorRetryClick(); },
         {{"web_error_retry_click", G, All}}},
        {"TrackDriveTrafficToShop", [](auto& e) { e.TrackDriveTrafficToShop(std::nullopt, 12); },
         {{"shop_link_click", With(G, "clothes_id:int"), NoAttribution}}},
        {"TrackFlashSaleClick", [](auto& e) { e.TrackFlashSaleClick(); }, {{"clothes_flash_sale_click", G, All}}},
        {"TrackWatchVideo", [](auto& e) { e.TrackWatchVideo("unity", "bank"); },
         {{"watch_video_click", With(G, "partner_unity:text place:text"), NoAttribution}}},
        {"TrackEndAdsVideo", [](auto& e) { e.TrackEndAdsVideo("unity", "bank"); },
         {{"watch_video_finish", With(G, "partner_unity:text place:text"), NoAttribution}}},
        {"TrackStreakButtonClick", [](auto& e) { e.TrackStreakButtonClick(); },
         {{"streak_button_click", G, NoAttribution}}},
        {"TrackBrokenStreakOpen", [](auto& e) { e.TrackBrokenStreakOpen(3, StreakOpenPlace::MainScreen); },
         {{"streak_broken_pop_up_open", With(G, "streak_number:int from:text"), NoAttribution}}},
        {"TrackGetStreakReward", [&](auto& e) { e.TrackGetStreakReward(streakEvents, 4); },
         {{"streak_get_reward", With(G, "challenge_id:int streak_number:int get_key_currency:int"), NoAttribution}}},
        {"TrackSocialOpen", [](auto& e) { e.TrackSocialOpen("instagram_open"); },
         {{"instagram_open", G, NoAttribution}}},
        {"TrackLevelUp", [&](auto& e) { e.TrackLevelUp(3, levelRewards); },
         {{"level_up", With(G, "get_coin_currency:int"), All}}},
        {"TrackOpenProfile", [](auto& e) { e.TrackOpenProfile(ProfileEnterFrom::bottom_menu); },
         {{"profile_open_click", With(G, "from:text"), NoAttribution}}},
        {"RegisterOnCustomAttributionData", [](auto& e) { e.RegisterOnCustomAttributionData(); }, {}},
        {"TrackStarPassSeasonStartClick", [](auto& e) { e.TrackStarPassSeasonStartClick(); },
         {{"starpass_season_start_click", G, NoAttribution}}},
        {"TrackStarPassSeasonOverPopUp", [](auto& e) { e.TrackStarPassSeasonOverPopUp(); },
         {{"starpass_season_over_pop_up_open", G, NoAttribution}}},
        {"TrackStarPassSeasonOverGetReward", [&](auto& e) { e.TrackStarPassSeasonOverGetReward(levelModels); },
         {{"starpass_season_over_get_reward", G, NoAttribution}}},
        {"TrackStarPassRewardCollectClick", [&](auto& e) { e.TrackStarPassRewardCollectClick(levelModels); },
         {{"starpass_reward_collect_click", With(G, "clothes_id:ints clothes_price:ints clothes_currency:texts"),
           NoAttribution}}},
        {"TrackCardChallengeClick", [](auto& e) { e.TrackCardChallengeClick(4); },
         {{"card_challenge_click", With(G, "challenge_id:int"), NoAttribution}}},
        {"TrackOpenSpecialOfferPopUp", [&](auto& e) { e.TrackOpenSpecialOfferPopUp(PurchasePlace::Daily_Gift, rewards); },
         {{"offer_pop_up_open", With(G, rewardKeys + " challenge_id:int place:text"), NoAttribution}}},
        {"TrackSupportButtonClick", [](auto& e) { e.TrackSupportButtonClick(ContactPlace::Purchase); },
         {{"support_button_click", With(G, "cache_profile_id:int support_place:text"), NoAttribution}}},
        {"TrackTapjoyClick", [](auto& e) { e.TrackTapjoyClick("bank"); },
         {{"tapjoy_button_click", With(G, "place:text"), All}}},
        {"TrackZudaClick", [](auto& e) { e.TrackZudaClick("bank"); },
         {{"zuda_button_click", With(G, "place:text"), All}}},
        {"TrackTapResearchClick", [](auto& e) { e.TrackTapResearchClick("bank"); },
         {{"tapresearch_button_click", With(G, "place:text"), All}}},
        {"TrackLoadingErrorRestartScreenOpen", [](auto& e) { e.TrackLoadingErrorRestartScreenOpen("boot"); },
         {{"restart_screen_open", With(S, "place:text"), NoAttribution}}},
        {"TrackLoadingErrorRestartScreenClick", [](auto& e) { e.TrackLoadingErrorRestartScreenClick("boot"); },
         {{"restart_screen_click", With(S, "place:text"), NoAttribution}}},
        {"TrackLoadingErrorReinstallScreenOpen", [](auto& e) { e.TrackLoadingErrorReinstallScreenOpen("boot"); },
         {{"reinstall_screen_open", With(S, "place:text"), NoAttribution}}},
        {"TrackLoadingErrorReinstallScreenSendClick",
         [](auto& e) { e.TrackLoadingErrorReinstallScreenSendClick("boot"); },
         {{"reinstall_screen_send_click", With(S, "place:text"), NoAttribution}}},
        {"TrackDeleteAccountOkClick", [](auto& e) { e.TrackDeleteAccountOkClick(); },
         {{"delete_account_click_ok", G, NoAttribution}}},
        {"TrackDeleteAccountClick", [](auto& e) { e.TrackDeleteAccountClick(); },
         {{"delete_account_click", G, NoAttribution}}},
        {"TrackDeleteAccountClickDelete", [](auto& e) { e.TrackDeleteAccountClickDelete(); },
         {{"delete_account_click_delete", G, NoAttribution}}},
        {"TrackDeleteAccountClickCancel", [](auto& e) { e.TrackDeleteAccountClickCancel(); },
         {{"delete_account_click_cancel", G, NoAttribution}}},
        {"TrackLoadingBootSteps",
         [](auto& e) { e.TrackLoadingBootSteps("loading_initializing_localization", 120, 2, true, Steps::TutorialCardSelect); },
         {{"loading_initializing_localization",
           S + " stage_time:long profile_level:int tutorial_active:bool tutorial_state:enum player_id:text",
           NoAttribution}}},
        {"TrackLoginScreenContinueAsGuest", [](auto& e) { e.TrackLoginScreenContinueAsGuest(LoginPlace::LevelUp, "guest"); },
         {{"login_click", With(G, "place:text auth_provider:text"), All}}},
        {"TrackLoginScreenContinueAsGuestOnBoot",
         [](auto& e) { e.TrackLoginScreenContinueAsGuestOnBoot(LoginPlace::StartScreen, "guest"); },
         {{"login_screen_new_game_start_click", With(S, "place:text auth_provider:text"), All}}},
        {"TrackLoginScreenOpenOnBoot", [](auto& e) { e.TrackLoginScreenOpenOnBoot(LoginPlace::StartScreen); },
         {{"login_screen_open", With(S, "place:text"), All}}},
        {"OnFocusChanged gained", [](auto& e) { e.OnFocusChanged(true); },
         {{"debug_focused", S, NoAttribution}}},
        {"OnFocusChanged lost", [](auto& e) { e.OnFocusChanged(false); }, {}},
        {"TrackUploadingImageLook", [](auto& e) { e.TrackUploadingImageLook(300, 2048, Platform::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e")); },
         {{"debug_uploaded_image_look", With(S, "duration:int image_size:int look_id:guid"), NoAttribution}}},
        {"TrackReconnect active", [](auto& e) { e.TrackReconnect(true); },
         {{"debug_reconnect_is_active", S, NoAttribution}}},
        {"TrackReconnect ended", [](auto& e) { e.TrackReconnect(false); },
         {{"debug_reconnect_is_ended", S, NoAttribution}}},
        {"TrackReload", [](auto& e) { e.TrackReload(); }, {{"debug_reloading", S, All}}},
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.operation);
        // Cleared before the call so that the recorded events line up with row.sent from index 0
        // on.
        analytics->sent.clear();
        row.call(events);
        // Stops the test when the counts differ, because the loop below uses the same index for
        // both lists and would read past the shorter one. The rows after a failed count are then
        // not run.
        ASSERT_EQ(analytics->sent.size(), row.sent.size());
        for (size_t i = 0; i < row.sent.size(); ++i)
        {
            const auto& sent = analytics->sent[i];
            const auto& expected = row.sent[i];
            // Only TrackLaunch has such an event in the table. The loop must skip it before
            // reaching the parameters, which a default event has none of; its type is checked in
            // the launch test.
            if (sent.defaultModel != nullptr)
            {
                EXPECT_EQ(expected.name, "") << "a default event";
                continue;
            }
            EXPECT_EQ(sent.name, expected.name);
            // Must come before the dereference on the next line. An event sent with no parameters
            // at all is a failure here, even where the expected shape is empty, as for
            // "session_start".
            ASSERT_TRUE(sent.parameters.has_value());
            EXPECT_EQ(Shape(*sent.parameters), expected.shape);
            // Both the filter and the provider list are checked, since an exclusion with an empty
            // list, or a list with no filter, would mean something different to the sinks.
            if (expected.attribution)
            {
                EXPECT_EQ(sent.filter, FilteringType::None);
                EXPECT_TRUE(sent.providers.empty());
            }
            else
            {
                EXPECT_EQ(sent.filter, FilteringType::ExcludeServices);
                EXPECT_EQ(sent.providers, std::vector<AnalyticProvider>{AnalyticProvider::AppsFlyer});
            }
        }
    }
    // Checked once after the loop, so the count covers every row together.
    EXPECT_EQ(server->collects, 0) << "no game event goes to the server sink";
}

// Without a profile the ids read 0; without a season the season pass reads 0; the user agent
// only when known; the claimed stars rounded to one decimal, midpoints to even.
TEST_F(GameEventsTest, TheBasicSetsReadWhatIsThereAndZeroWhatIsNot)
{
    // Nothing is loaded yet except the session number. The ids are expected as 0 here, whereas the
    // tutorial's set from EventParametersService sends a null "profile_id" in the same state.
    session->sessionNumber = 5;
    events.TrackSessionEnds();
    EXPECT_EQ(Last().At("profile_id"), AnalyticsValue(0));
    EXPECT_EQ(Last().At("starpass_value"), AnalyticsValue(0.0));
    EXPECT_EQ(Last().At("season_id"), AnalyticsValue(0));
    EXPECT_FALSE(Last().ContainsKey("user_agent_header"));
    events.TrackReload();
    // The whole map is compared, so a key from the full basic set that slipped into the stripped
    // one would be noticed.
    EXPECT_EQ(Last(),
              (AnalyticsParameters{{"session_number", 5}, {"profile_id", 0}, {"cache_profile_id", 0}}));

    LoadProfile();
    // The cached id differs from the loaded 42, which proves that "profile_id" and
    // "cache_profile_id" are read from separate places.
    userData->cachedProfileId = 41;
    userAgent->text = "Drapo/1.0";
    profile->level = 9;
    profile->closetValue = 350;
    // Each balance has its own number so that swapped keys cannot pass. The 7 for TapResearch must
    // not turn up in the event: the basic set has no key for that currency.
    wallet->amounts = {{Currency::Diamond, 1},    {Currency::Key, 2},    {Currency::Coin, 3},
                       {Currency::IronSource, 4}, {Currency::Tapjoy, 5}, {Currency::ZUDA, 6},
                       {Currency::TapResearch, 7}};
    auto season = std::make_shared<Responses::StarPassSeasonModel>();
    season->Id = 8;
    // 12.25 can be held exactly in binary, so it is a true midpoint: rounding to even gives 12.2
    // where rounding half up would give 12.3. The later 12.75 gives 12.8 under both rules, so this
    // value is the one that tells them apart.
    season->ClaimedUserStars = 12.25;
    starPass->season = season;
    events.TrackSessionEnds();
    EXPECT_EQ(Last(), (AnalyticsParameters{{"user_level", 9},
                                           {"profile_id", 42},
                                           {"closet_value", 350},
                                           {"current_diamonds_balance", 1},
                                           {"current_keys_balance", 2},
                                           {"current_coins_balance", 3},
                                           {"current_ironsource_balance", 4},
                                           {"current_tapjoy_balance", 5},
                                           {"current_zuda_marketplace_balance", 6},
                                           {"session_number", 5},
                                           {"starpass_value", 12.2},
                                           {"season_id", 8},
                                           {"user_agent_header", "Drapo/1.0"}}));
    // Changes the season object the fake already holds. The next event shows the new value, so the
    // service reads the stars anew for each event.
    season->ClaimedUserStars = 12.75;
    events.TrackSessionEnds();
    EXPECT_EQ(Last().At("starpass_value"), AnalyticsValue(12.8));
    // The season and the user agent are known by now, yet the stripped set still has its three
    // keys; only the two ids have changed since the first TrackReload.
    events.TrackReload();
    EXPECT_EQ(Last(),
              (AnalyticsParameters{{"session_number", 5}, {"profile_id", 42}, {"cache_profile_id", 41}}));
}

// The mark is stored before "launch_first_time", which goes before "build_init_start"; a second
// call sends only "build_init_start"; never "att_pop_up_result" (an Android build).
TEST_F(GameEventsTest, TheFirstLaunchIsMarkedBeforeItsEventAndSentOnce)
{
    // A dispatcher that looks at the stored preferences while the event is being sent. Checking
    // the mark after TrackInitStart returns could not tell whether it was stored before or after
    // the event.
    struct MarkCheckingAnalytics final : Drapo::Api::Analytics::IAnalyticService
    {
        Platform::Task<> Initialize() override { co_return; }
        void LogEvent(const std::string& name, const AnalyticsParameters* data, FilteringType,
                      const std::vector<AnalyticProvider>&) override
        {
            // Reads the mark at the very moment the event arrives. If the service sent first and
            // stored afterwards, this would record false.
            if (name == "launch_first_time")
                markedBefore = PlayerPrefs::GetInt(FirstLaunchKey) == 1;
            sent.push_back(name);
            // The map is copied because the pointer is given only for the call. An event without
            // data adds nothing, so maps and sent share their indexes only as long as each event
            // brings a map.
            if (data != nullptr)
                maps.push_back(*data);
        }
        void LogDefaultEvent(const Drapo::Api::Analytics::IDefaultEventModel&, FilteringType,
                             const std::vector<AnalyticProvider>&) override
        {
        }
        bool markedBefore = false;
        std::vector<std::string> sent;
        std::vector<AnalyticsParameters> maps;
    };
    auto checking = std::make_shared<MarkCheckingAnalytics>();
    // The dispatcher is fixed at construction, so the checking one needs a second service. It
    // shares the fixture's other fakes and the same stored preferences, where the mark is still
    // unset.
    GameEventsService first{
        checking,
        wallet,
        profile,
        userData,
        session,
        std::make_shared<Analytics::GamePropertyService>(properties),
        device,
        messaging,
        std::make_shared<FakeAtt>(),
        selected,
        scenes,
        streaks,
        std::make_shared<Analytics::CustomAnalytic>(server),
        dressUp,
        clothes,
        tutorial,
        userAgent,
        starPass,
        std::make_shared<Analytics::EventParametersService>(wallet, profile, session, userData),
        cache};
    // These values feed the boot progress set. No profile is loaded, so both profile ids are
    // expected as 0 in the second map.
    session->sessionNumber = 1;
    profile->level = 2;
    tutorial->step = Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps::TutorialCardSelect;

    first.TrackInitStart();
    EXPECT_TRUE(checking->markedBefore);
    EXPECT_EQ(checking->sent, (std::vector<std::string>{"launch_first_time", "build_init_start"}));
    // The first launch event has the session number alone, not the boot progress set that follows
    // it in "build_init_start".
    EXPECT_EQ(checking->maps[0], (AnalyticsParameters{{"session_number", 1}}));
    EXPECT_EQ(checking->maps[1], (AnalyticsParameters{{"session_number", 1},
                                                      {"profile_id", 0},
                                                      {"cache_profile_id", 0},
                                                      {"profile_level", 2},
                                                      {"tutorial_active", true},
                                                      {"tutorial_state", tutorial->step},
                                                      {"player_id", "device-7"}}));

    // The mark left by the first call is still 1, so this adds a single name to the list.
    first.TrackInitStart();
    EXPECT_EQ(checking->sent,
              (std::vector<std::string>{"launch_first_time", "build_init_start", "build_init_start"}));
}

// The open-application event, "launch_start", the permission property at every launch; the
// retention event strictly between 23 and 48 hours after the first open, at every such launch.
TEST_F(GameEventsTest, ALaunchSendsTheRetentionEventOnlyStrictlyInsideItsWindow)
{
    using Framework::Analytics::DefaultEvents::Model::FirstDayRetention;
    using Framework::Analytics::DefaultEvents::Model::OpenApplicationModel;
    // Taken from the same clock the service uses, so the hours subtracted below are exactly the
    // age the service will compute.
    const Platform::DateTime now = Platform::Engine::WallClock::Now();
    // Hours since the first open and whether the retention event is due. Both edges are listed:
    // 23.0 and 48.0 must not send, while 23.5 and 47.9 must. The last case is an ordinary relaunch
    // after one hour.
    const std::pair<double, bool> cases[] = {
        {23.0, false}, {23.5, true}, {47.9, true}, {48.0, false}, {1.0, false}};
    for (const auto& [hours, sent] : cases)
    {
        SCOPED_TRACE(hours);
        analytics->sent.clear();
        session->firstOpen = now - Platform::TimeSpan::FromHours(hours);
        events.TrackLaunch();
        // The open application event and "launch_start" always go out, giving 2; inside the window
        // the retention event makes it 3. The exact count must hold before the entries are read by
        // index.
        ASSERT_EQ(analytics->sent.size(), sent ? 3u : 2u);
        EXPECT_EQ(*analytics->sent[0].defaultModel, typeid(OpenApplicationModel));
        EXPECT_EQ(analytics->sent[1].name, "launch_start");
        // The retention event is the last of the three. For the other cases the count of 2 has
        // already shown that it was not sent.
        if (sent)
        {
            EXPECT_EQ(*analytics->sent[2].defaultModel, typeid(FirstDayRetention));
        }
    }
    // Changes the permission after five launches to show that the property is read at the launch
    // itself and not kept from the start.
    messaging->permission = false;
    events.TrackLaunch();
    EXPECT_EQ(properties->calls.back(),
              (RecordingProperties::Call{"Set", "push_notification_enabled", false}));
    // Five launches in the loop and this one make 6. The property is therefore set at each launch,
    // also when its value has not changed, and no other property is set along with it.
    EXPECT_EQ(properties->calls.size(), 6u);
}

// Level 6 has an event of its own on top of the general one. Both must carry the same map, so a
// change to the level up parameters has to reach both.
TEST_F(GameEventsTest, LevelSixIsReportedTwiceWithTheSameParameters)
{
    // Three entries with the middle one empty. The coins before it and the clothes after it must
    // both arrive, so an absent reward is stepped over and does not end the loop.
    std::vector<Responses::UserRewardModel> rewards(3);
    rewards[0].Reward = Coins(2);
    rewards[2].Reward = ClothesReward(12); // the second one the server left without its reward
    events.TrackLevelUp(6, rewards);
    ASSERT_EQ(Names(), (std::vector<std::string>{"level_up", "level_up_6"}));
    EXPECT_EQ(*analytics->sent[0].parameters, *analytics->sent[1].parameters);
    EXPECT_EQ(analytics->sent[0].parameters->At("get_coin_currency"), AnalyticsValue(2));
    EXPECT_EQ(analytics->sent[0].parameters->At("clothes_id"), AnalyticsValue(std::vector<int32_t>{12}));

    analytics->sent.clear();
    // Covers two things at once: another level sends only the general event, and a missing reward
    // list does not prevent it from being sent.
    events.TrackLevelUp(7, std::nullopt);
    EXPECT_EQ(Names(), (std::vector<std::string>{"level_up"}));
}

// Clean clothes and stickers count towards the glam sum, tattoos never; dirty clothes and
// stickers the catalogue does not hold are left out; no look at all sends the event too.
TEST_F(GameEventsTest, ASubmittedLookCountsItsCleanClothesAndStickersButNotTattoos)
{
    auto look = std::make_shared<Network::Data::Look>();
    // The clothes are copied from the cache before the subcategory is changed, so the catalogue
    // entries stay as the fixture made them while id, price and currency are carried over.
    auto dirtyItem = std::make_shared<Bidirectional::ShortClothesModel>(*cache->clothes[13]);
    dirtyItem->SubCategoryId = 2;
    auto cleanItem = std::make_shared<Bidirectional::ShortClothesModel>(*cache->clothes[12]);
    cleanItem->SubCategoryId = 1;
    look->Add(cleanItem);
    look->Add(dirtyItem);
    look->Add(cache->tattoos[4]);
    dressUp->look = look;
    // Ids in this list count as dirty. Clothes 13 are part of the look but must vanish from the
    // arrays and from the glam sum.
    clothes->dirty = {13};

    // Sticker 999 stands in the middle of the list to show that an unknown id is skipped and
    // sticker 6 after it is still counted.
    events.TrackSubmitChallenge(4, 3, std::vector<int>{5, 999, 6});
    EXPECT_EQ(Last(),
              [&]
              {
                  // Starts from the service's own basic set, so the test spells out only what the
                  // submit adds and does not break when the basic set gains a key.
                  auto expected = events.GetBasicParameters();
                  expected.Set("challenge_id", 4);
                  expected.Set("streak_number", 3);
                  expected.Set("clothes_id", std::vector<int32_t>{12});
                  expected.Set("clothes_price", std::vector<int32_t>{30});
                  expected.Set("clothes_currency", std::vector<std::string>{"diamond"});
                  expected.Set("sticker_id", std::vector<int32_t>{5, 6});
                  expected.Set("sticker_price", std::vector<int32_t>{7, 3});
                  expected.Set("sticker_currency", std::vector<std::string>{"key", "coin"});
                  expected.Set("tattoo_id", std::vector<int32_t>{4});
                  expected.Set("tattoo_price", std::vector<int32_t>{100});
                  expected.Set("tattoo_currency", std::vector<std::string>{"diamond"});
                  // Clothes 12 give 30 and the stickers 7 and 3, together 40. With the dirty
                  // clothes it would be 80, with the tattoo 140. The prices are added up across
                  // currencies, and the currencies are listed beside the sum. Both keys hold
                  // arrays, even though there is one sum.
                  expected.Set("glam_point_sum", std::vector<int32_t>{40});
                  expected.Set("glam_point_currency", std::vector<std::string>{"diamond", "key", "coin"});
                  return expected;
              }());

    // With all clothes dirty the clothes keys are left out entirely and not sent as empty arrays.
    // What remains for the sum is sticker 5 with its price of 7.
    clothes->dirty = {12, 13};
    events.TrackSubmitChallenge(4, 3, std::vector<int>{5});
    EXPECT_FALSE(Last().ContainsKey("clothes_id"));
    EXPECT_EQ(Last().At("glam_point_sum"), AnalyticsValue(std::vector<int32_t>{7}));

    // Neither a look nor a sticker list. The two glam keys are still sent, as a sum of 0 and an
    // empty currency list, so they can be expected in each submit event.
    dressUp->look = nullptr;
    events.TrackSubmitChallenge(4, 3, std::nullopt);
    EXPECT_EQ(Last().At("glam_point_sum"), AnalyticsValue(std::vector<int32_t>{0}));
    EXPECT_EQ(Last().At("glam_point_currency"), AnalyticsValue(std::vector<std::string>{}));
}

// Two conditions must hold together for the second event. The test breaks one at a time: first the
// wrong place without the mark, then the right place with it.
TEST_F(GameEventsTest, LoginClickMainNeedsTheStartScreenBeforeTheFirstLaunchMark)
{
    events.TrackLoginClick(Analytics::LoginPlace::Settings, "apple");
    EXPECT_EQ(Names(), (std::vector<std::string>{"login_click"}));
    EXPECT_EQ(Last().At("place"), AnalyticsValue("settings"));

    analytics->sent.clear();
    events.TrackLoginClick(Analytics::LoginPlace::StartScreen, "google");
    // The additional event comes second and has the same parameters as the general one, so Last
    // below reads the "login_click_main" event.
    ASSERT_EQ(Names(), (std::vector<std::string>{"login_click", "login_click_main"}));
    EXPECT_EQ(*analytics->sent[0].parameters, *analytics->sent[1].parameters);
    EXPECT_EQ(Last().At("auth_provider"), AnalyticsValue("google"));

    // From here on the player is no longer new, so the call that gave two events a moment ago
    // gives one.
    PlayerPrefs::SetInt(FirstLaunchKey, 1);
    analytics->sent.clear();
    events.TrackLoginClick(Analytics::LoginPlace::StartScreen, "google");
    EXPECT_EQ(Names(), (std::vector<std::string>{"login_click"}));

    // A number outside the named places still sends the event, with "unknown_origin" as its place,
    // so a place added to the enum without a text would be reported under that word.
    events.TrackLoginScreenOpen(static_cast<Analytics::LoginPlace>(17));
    EXPECT_EQ(Last().At("place"), AnalyticsValue("unknown_origin"));
}

// What the server can leave out: the balance updates (nothing sent), the streaks, the challenge
// and its result, a reward's amount; and a repeated key that fails the clothes operations.
TEST_F(GameEventsTest, DataTheServerLeftOutNeverFailsTheEvent)
{
    using Drapo::Shared::Models::Events::BalanceUpdateEvent;
    // The list of updates is absent here, which differs from a list that brings no gain: without
    // it the whole event is dropped.
    Drapo::Shared::Models::Events::DrapoEvents events0;
    events.TrackGetStreakReward(events0, 4);
    EXPECT_TRUE(analytics->sent.empty()) << "no balance-update list: nothing";

    Drapo::Shared::Models::Events::DrapoEvents updates;
    // Each entry is From, To and currency. Coins go from 5 to 5, so they get no key. Diamonds gain
    // 3 and then 8, and the result is 8, not 11, because the later entry overwrites the key
    // instead of adding to it.
    updates.BalanceUpdates = std::vector<BalanceUpdateEvent>{
        {5, 5, Currency::Coin}, {1, 4, Currency::Diamond}, {2, 10, Currency::Diamond}};
    events.TrackGetStreakReward(updates, 4);
    EXPECT_EQ(Last().At("streak_number"), AnalyticsValue(0)) << "no streaks yet";
    EXPECT_FALSE(Last().ContainsKey("get_coin_currency")) << "From equal to To";
    EXPECT_EQ(Last().At("get_diamond_currency"), AnalyticsValue(8)) << "a later update replaces";
    auto streak = std::make_shared<Responses::UserStreakModel>();
    // The streak becomes known only now. The same call then reports 6 where it reported 0, so the
    // number is looked up for each event.
    streak->CurrentStreak = Responses::StreakModel{6, std::nullopt};
    streaks->streak = streak;
    events.TrackGetStreakReward(updates, 4);
    EXPECT_EQ(Last().At("streak_number"), AnalyticsValue(6));

    // The two missing parts are handled differently: without a challenge its key is left out,
    // while without a result "voting_score" stays in the event as null.
    Responses::UserChallengeResponse bare(std::nullopt, std::nullopt, std::nullopt);
    events.TrackVotingResultCollect(bare, std::nullopt);
    EXPECT_FALSE(Last().ContainsKey("challenge_id"));
    EXPECT_EQ(Last().At("voting_score"), AnalyticsValue(nullptr));
    Responses::UserChallengeResultModel result;
    result.Stars = 4.5;
    Responses::ChallengeModel challenge;
    challenge.Id = 9;
    events.TrackVotingResultCollect(Responses::UserChallengeResponse(challenge, result, std::nullopt),
                                    std::nullopt);
    EXPECT_EQ(Last().At("challenge_id"), AnalyticsValue(9));
    EXPECT_EQ(Last().At("voting_score"), AnalyticsValue(4.5));

    // A currency without an amount keeps its key here and sends an empty optional. That differs
    // from AddRewardParams, which drops such a reward. Only a null reward pointer, as in the next
    // call, removes the key.
    RewardModel noAmount;
    noAmount.Currency = Currency::Diamond;
    events.TrackVotingGetReward(4, &noAmount, 2);
    EXPECT_EQ(Last().At("get_diamond_currency"), AnalyticsValue(std::optional<int32_t>()));
    events.TrackVotingGetReward(4, nullptr, 2);
    EXPECT_FALSE(Last().ContainsKey("get_diamond_currency"));

    Responses::GiftResponse noRewards(std::nullopt, Responses::GiftType::Daily, std::nullopt);
    events.TrackDailyBonusReceived(noRewards);
    // With no reward list the shape is exactly the basic set, so no empty arrays or zero sums are
    // added in its place.
    EXPECT_EQ(Shape(Last()), G);

    // A selected challenge of id -2 stands for none.
    auto none = std::make_shared<Responses::ChallengeModel>();
    none->Id = -2;
    selected->challenge = none;
    events.TrackOpenShop();
    EXPECT_FALSE(Last().ContainsKey("challenge_id"));

    // "user_level" already belongs to the basic set. Caller parameters are added and do not
    // overwrite, so the repeated key throws. The sent count is taken beforehand to show that the
    // exception comes before anything reaches the dispatcher.
    AnalyticsParameters repeated;
    repeated.Set("user_level", 3);
    const size_t before = analytics->sent.size();
    EXPECT_THROW(events.TrackBoughtChallengeClothes(4, &repeated, 1, 2), Platform::ArgumentException);
    EXPECT_EQ(analytics->sent.size(), before);
    // The current scene picks the start of the name: on the profile it is "profile_" where the
    // table expects "challenge_". Both clothes operations follow this rule, and both accept a null
    // parameter map.
    scenes->current = Drapo::ApplicationLayer::Scenes::TypedScene::Profile;
    events.TrackRenewChallengeClothes(4, nullptr, 1, 2);
    EXPECT_EQ(analytics->sent.back().name, "profile_renew_clothes");
    events.TrackBoughtChallengeClothes(4, nullptr, 1, 2);
    EXPECT_EQ(analytics->sent.back().name, "profile_buy_clothes");
}

// These texts are part of what the receivers know, so renaming an enum member can change the data
// sent. Some are the member name as written and others are in lower case; a new member has to
// follow the style of its own key.
TEST_F(GameEventsTest, SentTextsAreTheMembersNamesAsTheBackEndsKnowThem)
{
    using namespace Analytics;
    events.TrackBootError(BootErrorType::NetworkError,
                          Platform::Engine::NetworkReachability::ReachableViaLocalAreaNetwork, true, "step",
                          "message");
    EXPECT_EQ(Last().At("type"), AnalyticsValue("NetworkError"));
    EXPECT_EQ(Last().At("reachability"), AnalyticsValue("ReachableViaLocalAreaNetwork"));
    // The bool is sent as the word "True" with a capital letter, not as a bool and not as "true".
    EXPECT_EQ(Last().At("is_internet_reachable"), AnalyticsValue("True"));
    events.TrackOpenSpecialOfferPopUp(PurchasePlace::StarPass_Offer, std::nullopt);
    // PurchasePlace is sent in lower case with its underscore kept, so StarPass_Offer reads
    // "starpass_offer". The placement checked next keeps its capitals.
    EXPECT_EQ(Last().At("place"), AnalyticsValue("starpass_offer"));
    events.TrackRateUsOpen(Drapo::Api::RateUs::RateUsPlacementType::OnSubmitLook, false);
    EXPECT_EQ(Last().At("open_from"), AnalyticsValue("OnSubmitLook"));
    events.TrackBrokenStreakOpen(2, Drapo::Api::Rewards::StreakOpenPlace::Submit);
    EXPECT_EQ(Last().At("from"), AnalyticsValue("Submit"));
    events.TrackOpenProfile(ProfileEnterFrom::challenge_result);
    EXPECT_EQ(Last().At("from"), AnalyticsValue("challenge_result"));
    events.TrackSupportButtonClick(Drapo::Api::Support::ContactPlace::Loading);
    EXPECT_EQ(Last().At("support_place"), AnalyticsValue("loading"));
    events.TrackGetFreeDiamonds(Drapo::Api::Bank::FreeOfferType::Video, 5, "bank", "ironsource");
    // The offer type and the partner shape the keys themselves: Video gives "reward_video" and the
    // partner is appended to "partner_". The values repeat the same words, so neither key can be
    // looked up without knowing the argument.
    EXPECT_EQ(Last().At("reward_video"), AnalyticsValue("video"));
    EXPECT_EQ(Last().At("partner_ironsource"), AnalyticsValue("ironsource"));
    EXPECT_EQ(Last().At("get_diamond_currency"), AnalyticsValue(5));
    // The action goes into the event name in lower case and not into a parameter, so a new
    // RateUsAction member means a new event name.
    events.TrackRateUsClick(RateUsAction::Ok);
    EXPECT_EQ(analytics->sent.back().name, "rate_us_pop_up_click_ok");
}

// The start-up must be silent: no event to the dispatcher and no collect request, even though the
// server sink is started.
TEST_F(GameEventsTest, InitializeStartsTheServerSinkAndNothingElse)
{
    events.Initialize();
    EXPECT_TRUE(analytics->sent.empty());
    EXPECT_EQ(server->collects, 0);
}

// The installer binds each service once with its contracts; the container's start runs the
// game events' start-up, which starts the server sink.
TEST_F(GameEventsTest, TheInstallerBindsEachServiceOnceWithItsContracts)
{
    // The test binds what the installer's services depend on. The game events, the server sink,
    // the tutorial services and the event parameters are not bound here, so resolving them below
    // succeeds only if the installer provides them.
    Platform::DI::DiContainer container;
    container.Bind<Drapo::Api::Analytics::IAnalyticService>().FromInstance(analytics);
    container.Bind<Framework::Wallet::IWallet>().FromInstance(wallet);
    container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
    container.Bind<Drapo::ApplicationLayer::UserServices::IUserData>().FromInstance(userData);
    container.Bind<Drapo::ApplicationLayer::UserServices::ISessionService>().FromInstance(session);
    container.Bind<Drapo::Api::Analytics::IGamePropertyService>().FromInstance(
        std::make_shared<Analytics::GamePropertyService>(properties));
    container.Bind<Framework::Device::IDeviceInformationProvider>().FromInstance(device);
    container.Bind<Drapo::Api::Messaging::IMessagingService>().FromInstance(messaging);
    container.Bind<Drapo::Api::Analytics::IAttRequest>().FromInstance(std::make_shared<FakeAtt>());
    container.Bind<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>().FromInstance(selected);
    container.Bind<Drapo::ApplicationLayer::Scenes::ISceneService>().FromInstance(scenes);
    container.Bind<Drapo::Api::Rewards::IStreaksService>().FromInstance(streaks);
    // The sink itself is not bound, only the server contract it calls; the installer has to build
    // CustomAnalytic on top of it.
    container.Bind<Drapo::Shared::IServerAnalytics>().FromInstance(server);
    container.Bind<Drapo::DressUpServices::IDressUpService>().FromInstance(dressUp);
    container.Bind<Drapo::DressUpServices::IUserClothesService>().FromInstance(clothes);
    container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
    container.Bind<Drapo::Api::Analytics::IUserAgentProvider>().FromInstance(userAgent);
    container.Bind<Drapo::ApplicationLayer::StarPass::IStarPassService>().FromInstance(starPass);
    container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(cache);
    // Install comes before Start, since Start runs the start-up of services that must be bound by
    // then. All dependencies are bound above for the same reason.
    container.Install<Analytics::AnalyticsEventsInstaller>();
    container.Start();

    auto gameEvents = container.Resolve<Drapo::Api::Analytics::IGameEventsService>();
    // Two resolves have to give the same object. A second instance would listen and send on its
    // own next to the first.
    EXPECT_EQ(gameEvents, container.Resolve<Drapo::Api::Analytics::IGameEventsService>());
    auto focus = container.ResolveAll<Drapo::Api::LifeCycle::IAppFocusListener>();
    // Exactly one focus listener may be registered, as a second one would report each focus change
    // twice. The check also guards the index used below.
    ASSERT_EQ(focus.size(), 1u);
    // The two pointers have different interface types, so both are cast to the concrete class
    // before they are compared. Equal results mean that the focus listener and the events service
    // are one object.
    EXPECT_EQ(dynamic_cast<GameEventsService*>(focus[0].get()),
              dynamic_cast<GameEventsService*>(gameEvents.get()));
    EXPECT_EQ(container.Resolve<Analytics::CustomAnalytic>(), container.Resolve<Analytics::CustomAnalytic>());
    auto tutorialEvents = container.Resolve<Drapo::Api::Analytics::ITutorialEventsService>();
    EXPECT_NE(dynamic_cast<Analytics::Tutorial::TutorialEventsService*>(tutorialEvents.get()), nullptr);
    EXPECT_NE(container.Resolve<Drapo::Api::Analytics::ITutorialProgressEventTracker>(), nullptr);
    EXPECT_NE(container.Resolve<Drapo::Api::Analytics::IEventParametersService>(), nullptr);

    // Calls through the listener contract and finds the event at the fixture's dispatcher, which
    // shows that the installed service was built with the bound analytics.
    focus[0]->OnFocusChanged(true);
    EXPECT_EQ(analytics->sent.back().name, "debug_focused");
}

} // namespace
} // namespace AnalyticsTests
