// The tutorial's analytics events and the dress-up view tracker, against fakes and a recording
// dispatcher.

#include "Analytics/AnalyticsFakes.h"
#include "Services/Analytics/EventParametersService.h"
#include "Services/Analytics/Tutorial/TutorialEventsService.h"
#include "Services/Analytics/Tutorial/TutorialProgressEventTracker.h"

#include <functional>
#include <gtest/gtest.h>

namespace AnalyticsTests
{
namespace
{

using Drapo::ApplicationLayer::Analytics::EventParametersService;
using Drapo::ApplicationLayer::Analytics::Tutorial::TutorialEventsService;
using Drapo::ApplicationLayer::Analytics::Tutorial::TutorialProgressEventTracker;
using Drapo::ApplicationLayer::UserServices::ViewType;
using Drapo::Shared::Models::Rewards::Responses::ChallengeRequirementModel;
using Drapo::Shared::Models::Rewards::Responses::RewardModel;
using Step = Drapo::ApplicationLayer::Tutorial::ITutorialService::Step;

// The tutorial's basic set.
const std::string T = "user_level:int profile_id:null closet_value:int current_diamonds_balance:int "
                      "current_keys_balance:int current_coins_balance:int current_ironsource_balance:int "
                      "session_number:int";

// Builds the three shapes the service must tell apart: Requirement(7) has a filter with category
// 7, Requirement(std::nullopt) has a filter whose category is unset, and Requirement(std::nullopt,
// false) has no filter at all. With withFilter false the category argument is dropped.
ChallengeRequirementModel Requirement(std::optional<int> category, bool withFilter = true)
{
    ChallengeRequirementModel model;
    if (withFilter)
    {
        Drapo::Shared::Models::Dressup::Bidirectional::ClothesFilterModel filter;
        filter.CategoryId = category;
        model.Filter = filter;
    }
    return model;
}

// Runs the real TutorialEventsService and EventParametersService over fakes. A test steers them
// through the shared pointers it also holds, such as tutorial->available or profile->level, and
// reads the outcome from analytics->sent.
class TutorialEventsTest : public testing::Test
{
protected:
    TutorialEventsTest()
    {
        // Id 12 is the ClothesId of the clothes reward in Rows(), whose row expects clothes_price
        // and clothes_currency next to clothes_id.
        FakeCache::Put(cache->clothes, 12, 30, Currency::Diamond);
        // With this flag false no operation sends anything, so every test that expects an event
        // relies on it.
        tutorial->available = true;
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& event : analytics->sent)
            names.push_back(event.name);
        return names;
    }

    // Sent events pile up here in order until a test clears them, so a test that makes several
    // calls has to clear the list or read its end.
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
    std::shared_ptr<FakeUserData> userData = std::make_shared<FakeUserData>();
    std::shared_ptr<FakeCache> cache = std::make_shared<FakeCache>();
    // Declared last because its initializer reads the pointers above and members are initialized
    // in declaration order. Placed earlier, it would copy pointers that do not exist yet.
    TutorialEventsService events{tutorial, analytics,
                                 std::make_shared<EventParametersService>(wallet, profile, session, userData),
                                 cache};
};

// One call on the service and the full list of events it must cause. The same table also serves
// the test that expects silence, which uses only the call.
struct Row
{
    // Only a label for the failure trace, so it may carry a suffix where one operation has two
    // rows, as TrackDressCodeCategoryOpen does.
    const char* operation;
    std::function<void(TutorialEventsService&)> call;
    // Compared by position, so the order counts: TrackCategoryClick(7) must send the click first
    // and the list opening second. An empty second string means the event carries the basic set
    // alone.
    std::vector<std::pair<std::string, std::string>> sent; // name, own keys after the basic set
    // True expects FilteringType::None with an empty provider list; false expects ExcludeServices
    // naming AppsFlyer. Rows that leave it out get false.
    bool attribution = false;
};

// The table is built at the first call and shared by later ones. The models are static for two
// reasons: the lambdas can name them without a capture, and the pointers they pass, such as
// &shoes, stay valid after this function returns.
const std::vector<Row>& Rows()
{
    // The category id picks the event name: 7 leads to the shoes events and 1 to the dresses one.
    static const ChallengeRequirementModel shoes = Requirement(7);
    static const ChallengeRequirementModel dresses = Requirement(1);
    // One currency reward and one clothes reward, so a single collect must fill both
    // get_coin_currency and the clothes lists. The clothes reward sets nothing but its id.
    static const std::vector<RewardModel> rewards = []
    {
        RewardModel coins;
        coins.Currency = Currency::Coin;
        coins.CurrencyAmount = 5;
        RewardModel clothes;
        clothes.ClothesId = 12;
        return std::vector<RewardModel>{coins, clothes};
    }();
    // Own keys are given as name:type pairs, so a row checks which keys are sent and their types
    // but not their values: "is_enabled:bool" matches whether the call passed true or false. A new
    // operation needs a row here to be covered by both tests that walk the table.
    static const std::vector<Row> rows = {
        {"TrackMainScreenOpen",
         [](auto& e) { e.TrackMainScreenOpen(true); },
         {{"main_screen_open", "is_enabled:bool"}},
         true},
        {"TrackMainScreenTutorialChallengeClick",
         [](auto& e) { e.TrackMainScreenTutorialChallengeClick(false); },
         {{"main_screen_tutorial_challenge_click", "is_enabled:bool"}}},
        {"TrackTutorialChallengeReqOpen",
         [](auto& e) { e.TrackTutorialChallengeReqOpen(); },
         {{"tutorial_challenge_req_open", ""}}},
        {"TrackTutorialDressUpScreenOpen",
         [](auto& e) { e.TrackTutorialDressUpScreenOpen(); },
         {{"tutorial_dress_up_screen_open", ""}}},
        {"TrackTutorialChooseHairClick",
         [](auto& e) { e.TrackTutorialChooseHairClick(); },
         {{"tutorial_choose_hair_click", ""}}},
        {"TrackDressCodeCategoryClick",
         [](auto& e) { e.TrackDressCodeCategoryClick(&shoes); },
         {{"tutorial_choose_shoes_click", ""}}},
        {"TrackDressCodeCategoryOpen shoes",
         [](auto& e) { e.TrackDressCodeCategoryOpen(&shoes); },
         {{"tutorial_shoes_list_open", ""}}},
        {"TrackDressCodeCategoryOpen dresses",
         [](auto& e) { e.TrackDressCodeCategoryOpen(&dresses); },
         {{"tutorial_dresses_list_open", ""}}},
        {"TrackTutorialLookClickOk",
         [](auto& e) { e.TrackTutorialLookClickOk(); },
         {{"tutorial_look_click_OK", ""}}},
        {"TrackTutorialLookCompletedScreenOpen",
         [](auto& e) { e.TrackTutorialLookCompletedScreenOpen(); },
         {{"tutorial_look_completed_screen_open", ""}}},
        {"TrackTutorialLookCompletedScreenClickOk",
         [](auto& e) { e.TrackTutorialLookCompletedScreenClickOk(); },
         {{"tutorial_look_completed_screen_click_OK", ""}}},
        {"TrackTutorialRewardScreenOpen",
         [](auto& e) { e.TrackTutorialRewardScreenOpen(); },
         {{"tutorial_reward_screen_open", ""}}},
        {"TrackTutorialRewardScreenClickCollect",
         [](auto& e) { e.TrackTutorialRewardScreenClickCollect(); },
         {{"tutorial_reward_screen_click_collect", ""}}},
        {"TrackTutorialVotingResultsScreenOpen",
         [](auto& e) { e.TrackTutorialVotingResultsScreenOpen(); },
         {{"tutorial_voting_results_screen_open", ""}}},
        {"TrackTutorialVotingResultsPlaceOpen",
         [](auto& e) { e.TrackTutorialVotingResultsPlaceOpen(); },
         {{"tutorial_voting_results_place_open", ""}}},
        {"TrackTutorialVotingResultsRewardOpen",
         [](auto& e) { e.TrackTutorialVotingResultsRewardOpen(); },
         {{"tutorial_voting_results_reward_open", ""}}},
        {"TrackVotingResultsRewardCollect",
         [](auto& e) { e.TrackVotingResultsRewardCollect(rewards); },
         {{"voting_results_reward_collect",
           "get_coin_currency:int clothes_id:ints clothes_price:ints clothes_currency:texts"}}},
        {"TrackTutorialVotingResultsClose",
         [](auto& e) { e.TrackTutorialVotingResultsClose(); },
         {{"tutorial_voting_results_close", ""}}},
        {"TrackLevelUpCollect", [](auto& e) { e.TrackLevelUpCollect(); }, {{"level_up_collect", ""}}, true},
        {"TrackTutorialStartButtonClick",
         [](auto& e) { e.TrackTutorialStartButtonClick(true); },
         {{"tutorial_start_click", "is_enabled:bool"}}},
        {"TrackTutorialCardChallengeOpen",
         [](auto& e) { e.TrackTutorialCardChallengeOpen(true); },
         {{"tutorial_card_challenge_open", "is_enabled:bool"}}},
        {"TrackTutorialClothesReminderClick",
         [](auto& e) { e.TrackTutorialClothesReminderClick(); },
         {{"tutorial_dresscode_clothes_reminder_click", ""}}},
        {"TrackTutorialLookReadyOk",
         [](auto& e) { e.TrackTutorialLookReadyOk(); },
         {{"tutorial_look_ready_OK", ""}}},
        {"TrackTutorialResultsReadyScreenOpen",
         [](auto& e) { e.TrackTutorialResultsReadyScreenOpen(); },
         {{"tutorial_results_ready_screen_open", ""}}},
        {"TrackCategoryClick",
         [](auto& e) { e.TrackCategoryClick(7); },
         {{"tutorial_choose_shoes_click", ""}, {"tutorial_shoes_list_open", ""}}},
        {"TrackTutorialHairListOpen",
         [](auto& e) { e.TrackTutorialHairListOpen(); },
         {{"tutorial_hair_list_open", ""}}},
        {"TrackTutorialChooseHairScreenOpen",
         [](auto& e) { e.TrackTutorialChooseHairScreenOpen(); },
         {{"tutorial_choose_hair_screen_open", ""}}},
        {"TrackTutorialChooseShoesScreenOpen",
         [](auto& e) { e.TrackTutorialChooseShoesScreenOpen(); },
         {{"tutorial_choose_shoes_screen_open", ""}}},
    };
    return rows;
}

TEST_F(TutorialEventsTest, EveryOperationSendsItsEventWithTheTutorialSetAndItsSinks)
{
    for (const auto& row : Rows())
    {
        SCOPED_TRACE(row.operation);
        // All rows share one recorder; without this the size check would count the events of
        // earlier rows too.
        analytics->sent.clear();
        row.call(events);
        // An ASSERT, because the loop below indexes analytics->sent by the row's positions. A
        // mismatch ends the whole test, so later rows are not tried.
        ASSERT_EQ(analytics->sent.size(), row.sent.size());
        for (size_t i = 0; i < row.sent.size(); ++i)
        {
            const auto& sent = analytics->sent[i];
            EXPECT_EQ(sent.name, row.sent[i].first);
            // The optional is dereferenced on the next line, so a missing parameter set has to
            // stop the test here.
            ASSERT_TRUE(sent.parameters.has_value());
            // The two branches avoid a trailing space: with no own keys the expected text is T
            // itself, otherwise it is T, a space and, for instance, "is_enabled:bool".
            EXPECT_EQ(Shape(*sent.parameters), row.sent[i].second.empty() ? T : T + " " + row.sent[i].second);
            if (row.attribution)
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
}

TEST_F(TutorialEventsTest, NothingIsSentOnceTheTutorialIsComplete)
{
    // The service already exists when the flag is cleared, so it passes only by asking the
    // tutorial at the time of each call instead of remembering an earlier answer.
    tutorial->available = false;
    for (const auto& row : Rows())
        row.call(events);
    EXPECT_TRUE(analytics->sent.empty());
}

// Nothing without a model, a filter or a category, nor for another category.
TEST_F(TutorialEventsTest, TheCategoryOperationsSendOnlyForShoesAndDresses)
{
    const ChallengeRequirementModel noFilter = Requirement(std::nullopt, false);
    const ChallengeRequirementModel noCategory = Requirement(std::nullopt);
    const ChallengeRequirementModel dresses = Requirement(1);
    // Category 3 is set and valid as a value, yet belongs to neither of the two groups with
    // events, unlike the two models above it, which have no category to look at.
    const ChallengeRequirementModel hair = Requirement(3);
    // The cast gives the null the same type as the addresses beside it; a braced list in a
    // range-for needs one common element type, and a bare nullptr would not compile.
    for (const ChallengeRequirementModel* model :
         {static_cast<const ChallengeRequirementModel*>(nullptr), &noFilter, &noCategory, &hair})
    {
        events.TrackDressCodeCategoryClick(model);
        events.TrackDressCodeCategoryOpen(model);
    }
    // Dresses are treated unevenly. Opening their list sends tutorial_dresses_list_open, as Rows()
    // shows, but clicking the category sends nothing, and TrackCategoryClick(1) sends neither a
    // click nor a list event.
    events.TrackDressCodeCategoryClick(&dresses);
    events.TrackCategoryClick(1);
    // One check covers all ten calls: two for each of the four models, then the two for dresses.
    EXPECT_TRUE(analytics->sent.empty());
}

TEST_F(TutorialEventsTest, ABasicKeyKeepsItsValueOverTheEventsOwn)
{
    // Differs from the 99 set below, so the result shows which side won.
    profile->level = 4;
    AnalyticsParameters own;
    own.Set("user_level", 99);
    // The basic set holds profile_id as null here, and that null must still beat the 5: the key's
    // presence decides, not whether it has a value.
    own.Set("profile_id", 5);
    own.Set("extra", "kept");
    events.RecordEvent("custom", &own);
    const auto& sent = *analytics->sent.back().parameters;
    EXPECT_EQ(sent.At("user_level"), AnalyticsValue(4));
    EXPECT_EQ(sent.At("profile_id"), AnalyticsValue(nullptr));
    // Comparing the whole shape also shows that the two clashing keys are not added a second time
    // and that the unrelated one follows the basic set.
    EXPECT_EQ(Shape(sent), T + " extra:text");
}

// Stands in for the events service when the tracker is tested. The interface forces an override
// for each operation, but just the hair and shoes ones record; to see another request in a test,
// its override must push a name as well.
class RecordingTutorialEvents final : public Drapo::Api::Analytics::ITutorialEventsService
{
public:
    void TrackMainScreenOpen(bool) override {}
    void TrackMainScreenTutorialChallengeClick(bool) override {}
    void TrackTutorialChallengeReqOpen() override {}
    void TrackTutorialDressUpScreenOpen() override {}
    void TrackTutorialChooseHairClick() override { calls.push_back("hair click"); }
    void TrackDressCodeCategoryClick(const ChallengeRequirementModel*) override {}
    void TrackDressCodeCategoryOpen(const ChallengeRequirementModel*) override {}
    void TrackTutorialLookClickOk() override {}
    void TrackTutorialLookCompletedScreenOpen() override {}
    void TrackTutorialLookCompletedScreenClickOk() override {}
    void TrackTutorialRewardScreenOpen() override {}
    void TrackTutorialRewardScreenClickCollect() override {}
    void TrackTutorialVotingResultsScreenOpen() override {}
    void TrackTutorialVotingResultsPlaceOpen() override {}
    void TrackTutorialVotingResultsRewardOpen() override {}
    void TrackVotingResultsRewardCollect(const Platform::Nullable<std::vector<RewardModel>>&) override {}
    void TrackTutorialVotingResultsClose() override {}
    void TrackLevelUpCollect() override {}
    void TrackTutorialStartButtonClick(bool) override {}
    void TrackTutorialCardChallengeOpen(bool) override {}
    void TrackTutorialClothesReminderClick() override {}
    void TrackTutorialLookReadyOk() override {}
    void TrackTutorialResultsReadyScreenOpen() override {}
    void TrackCategoryClick(int) override {}
    void TrackTutorialHairListOpen() override { calls.push_back("hair list"); }
    void TrackTutorialChooseHairScreenOpen() override { calls.push_back("hair screen"); }
    void TrackTutorialChooseShoesScreenOpen() override { calls.push_back("shoes screen"); }

    // Kept in call order, so comparing it with a list also checks that "hair click" comes before
    // "hair list".
    std::vector<std::string> calls;
};

// Each step: the view shown, the steps completed before it, the requests it makes.
TEST(TutorialProgressEventTrackerTest, ViewChangesRequestTheHairAndShoesEventsWithTheirOnceFlags)
{
    auto requested = std::make_shared<RecordingTutorialEvents>();
    auto tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    // One tracker lives through the whole table below, so what it remembers from one view shapes
    // its answer to the next.
    TutorialProgressEventTracker tracker(requested, tutorial);
    using Calls = std::vector<std::string>;
    struct Case
    {
        ViewType view;
        std::set<Step> completed;
        Calls calls;
    };
    // The order of the cases matters. The hair pair goes out at the first HairGroup, stays silent
    // on the return from HairColor, and goes out again once CategorySelect has been shown in
    // between. The hair screen is requested at the first CategorySelect with the hair step
    // completed and not at the second; the shoes screen follows when the shoes step joins it, and
    // is not repeated either.
    const Case cases[] = {
        {ViewType::HairGroup, {}, {"hair click", "hair list"}},
        {ViewType::HairColor, {}, {}},
        {ViewType::HairGroup, {}, {}}, // back from the colour view
        {ViewType::CategorySelect, {}, {}},
        {ViewType::HairGroup, {}, {"hair click", "hair list"}},
        {ViewType::CategorySelect, {Step::TutorialHairCategorySelect}, {"hair screen"}},
        {ViewType::CategorySelect, {Step::TutorialHairCategorySelect}, {}},
        {ViewType::CategorySelect,
         {Step::TutorialHairCategorySelect, Step::TutorialShoesCategorySelect},
         {"shoes screen"}},
        {ViewType::CategorySelect, {Step::TutorialShoesCategorySelect}, {}},
        {ViewType::DressUp, {}, {}},
        {ViewType::Sticker, {}, {}},
    };
    // Counts from 0, so a failure traced as 2 is the return from the colour view.
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(index++);
        requested->calls.clear();
        // Replaces the set instead of adding to it, and must come before the view change, during
        // which the tracker consults the completed steps.
        tutorial->completed = c.completed;
        tracker.TutorialDressUpViewChanged(c.view);
        EXPECT_EQ(requested->calls, c.calls);
    }
}

// Both steps completed at the first category-select view: only the shoes screen is requested.
TEST(TutorialProgressEventTrackerTest, WithBothStepsCompletedOnlyTheShoesScreenIsRequested)
{
    auto requested = std::make_shared<RecordingTutorialEvents>();
    auto tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    TutorialProgressEventTracker tracker(requested, tutorial);
    tutorial->completed = {Step::TutorialHairCategorySelect, Step::TutorialShoesCategorySelect};
    tracker.TutorialDressUpViewChanged(ViewType::CategorySelect);
    // The repeat shows two things: the shoes screen is not requested twice, and the hair screen
    // passed over the first time is not made up for later.
    tracker.TutorialDressUpViewChanged(ViewType::CategorySelect);
    EXPECT_EQ(requested->calls, std::vector<std::string>{"shoes screen"});
}

} // namespace
} // namespace AnalyticsTests
