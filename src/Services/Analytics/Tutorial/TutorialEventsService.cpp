/*
 * Sends the tutorial's analytics events. A Track method picks a fixed event name and, for some
 * events, builds a small parameter set or first checks a clothes category; it then calls one of
 * the two RecordEvent variants, and both end in Record. Record is the one place that checks
 * whether the tutorial is available, merges the parameters and chooses the sinks, so a new event
 * gets all three by going through it. Nothing is remembered between calls, so calling a Track
 * method twice requests its event twice.
 */
#include "Services/Analytics/Tutorial/TutorialEventsService.h"

namespace Drapo::ApplicationLayer::Analytics::Tutorial
{

namespace
{

using Api::Analytics::AnalyticProvider;
using Api::Analytics::FilteringType;

// These strings reach the analytics service unchanged as event names. Renaming a constant is
// harmless, but changing its text changes the event that is reported.
constexpr const char* MainScreenOpen = "main_screen_open";
constexpr const char* MainScreenTutorialChallengeClick = "main_screen_tutorial_challenge_click";
constexpr const char* TutorialChallengeReqOpen = "tutorial_challenge_req_open";
constexpr const char* TutorialDressUpScreenOpen = "tutorial_dress_up_screen_open";
constexpr const char* TutorialChooseHairClick = "tutorial_choose_hair_click";
constexpr const char* TutorialChooseShoesClick = "tutorial_choose_shoes_click";
constexpr const char* TutorialShoesListOpen = "tutorial_shoes_list_open";
constexpr const char* TutorialDressesListOpen = "tutorial_dresses_list_open";
// The capital OK is part of the reported name, here and in the other names that end in it.
constexpr const char* TutorialLookClickOk = "tutorial_look_click_OK";
constexpr const char* TutorialLookCompletedScreenOpen = "tutorial_look_completed_screen_open";
constexpr const char* TutorialLookCompletedScreenClickOk = "tutorial_look_completed_screen_click_OK";
constexpr const char* TutorialRewardScreenOpen = "tutorial_reward_screen_open";
constexpr const char* TutorialRewardScreenClickCollect = "tutorial_reward_screen_click_collect";
constexpr const char* TutorialVotingResultsScreenOpen = "tutorial_voting_results_screen_open";
constexpr const char* TutorialVotingResultsPlaceOpen = "tutorial_voting_results_place_open";
constexpr const char* TutorialVotingResultsRewardOpen = "tutorial_voting_results_reward_open";
// The name has no tutorial prefix, yet the event passes the same availability check in Record as
// the prefixed ones.
constexpr const char* VotingResultsRewardCollect = "voting_results_reward_collect";
constexpr const char* TutorialVotingResultsClose = "tutorial_voting_results_close";
constexpr const char* LevelUpCollect = "level_up_collect";
constexpr const char* TutorialStartClick = "tutorial_start_click";
constexpr const char* TutorialCardChallengeOpen = "tutorial_card_challenge_open";
constexpr const char* TutorialClothesReminderClick = "tutorial_dresscode_clothes_reminder_click";
constexpr const char* TutorialLookReadyOk = "tutorial_look_ready_OK";
constexpr const char* TutorialResultsReadyScreenOpen = "tutorial_results_ready_screen_open";
constexpr const char* TutorialHairListOpen = "tutorial_hair_list_open";
constexpr const char* TutorialChooseHairScreenOpen = "tutorial_choose_hair_screen_open";
constexpr const char* TutorialChooseShoesScreenOpen = "tutorial_choose_shoes_screen_open";

// Builds the one-entry set that the events with a dialog flag share. Callers keep the result in a
// local, because the record methods take a pointer to it.
Api::Analytics::AnalyticsParameters Enabled(bool isDialogScreenEnabled)
{
    Api::Analytics::AnalyticsParameters parameters;
    parameters.Set("is_enabled", isDialogScreenEnabled);
    return parameters;
}

// The requirement's clothes category; none without a model, a filter or a category.
std::optional<int> CategoryOf(const Shared::Models::Rewards::Responses::ChallengeRequirementModel* model)
{
    // The null test on the model has to come first, since the second test reads through the
    // pointer.
    if (model == nullptr || model->Filter.IsNull())
        return std::nullopt;
    return model->Filter->CategoryId;
}

} // namespace

// The base class gets the event parameter and cache services; only the tutorial and analytic
// services are kept here.
TutorialEventsService::TutorialEventsService(
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
    std::shared_ptr<Api::Analytics::IAnalyticService> analyticService,
    std::shared_ptr<Api::Analytics::IEventParametersService> eventParametersService,
    std::shared_ptr<Cache::ICacheService> cacheService)
    : GameEventsBase(std::move(eventParametersService), std::move(cacheService)),
      _tutorialService(std::move(tutorialService)), _analyticService(std::move(analyticService))
{
}

// Shared end of both public variants; the filtered flag affects only the choice of sinks, not the
// parameters.
void TutorialEventsService::Record(const std::string& eventName, const AnalyticsParameters* additionalParams,
                                   bool filtered)
{
    // Asked on each call and before the parameters are built, so an event after the tutorial costs
    // nothing more than this check.
    if (!_tutorialService->Available())
        return;
    // A fresh set for each event, so parameters merged for one event do not carry over into the
    // next.
    AnalyticsParameters parameters = GetBasicParameters();
    // The basic values win over an event parameter of the same key.
    if (additionalParams != nullptr)
        for (const auto& [key, value] : *additionalParams)
            parameters.TryAdd(key, value);
    // Filtered events go out with ExcludeServices and a list holding AppsFlyer, so that list names
    // who is left out. The other branch passes None with an empty list. In both cases the service
    // gets the address of a local, which is valid only until Record returns.
    if (filtered)
        _analyticService->LogEvent(eventName, &parameters, FilteringType::ExcludeServices,
                                   {AnalyticProvider::AppsFlyer});
    else
        _analyticService->LogEvent(eventName, &parameters, FilteringType::None, {});
}

void TutorialEventsService::RecordEvent(const std::string& eventName,
                                        const AnalyticsParameters* additionalParams)
{
    Record(eventName, additionalParams, true);
}

void TutorialEventsService::RecordEventWithoutFiltering(const std::string& eventName,
                                                        const AnalyticsParameters* additionalParams)
{
    Record(eventName, additionalParams, false);
}

void TutorialEventsService::TrackMainScreenOpen(bool isDialogScreenEnabled)
{
    auto own = Enabled(isDialogScreenEnabled);
    // Unfiltered, so AppsFlyer gets this event too; of the Track methods only this one and
    // TrackLevelUpCollect do so.
    RecordEventWithoutFiltering(MainScreenOpen, &own);
}

void TutorialEventsService::TrackMainScreenTutorialChallengeClick(bool isDialogScreenEnabled)
{
    auto own = Enabled(isDialogScreenEnabled);
    RecordEvent(MainScreenTutorialChallengeClick, &own);
}

void TutorialEventsService::TrackTutorialChallengeReqOpen()
{
    RecordEvent(TutorialChallengeReqOpen);
}

void TutorialEventsService::TrackTutorialDressUpScreenOpen()
{
    RecordEvent(TutorialDressUpScreenOpen);
}

void TutorialEventsService::TrackTutorialChooseHairClick()
{
    RecordEvent(TutorialChooseHairClick);
}

// Reports the click for shoes only: category 7 sends the event, while category 1 (dresses) sends
// nothing here although its list opening is reported below.
void TutorialEventsService::TrackDressCodeCategoryClick(
    const Shared::Models::Rewards::Responses::ChallengeRequirementModel* model)
{
    // An empty optional never equals a number, so a null model or a missing filter falls through
    // without an event.
    if (CategoryOf(model) == ShoesCategory)
        RecordEvent(TutorialChooseShoesClick);
}

void TutorialEventsService::TrackDressCodeCategoryOpen(
    const Shared::Models::Rewards::Responses::ChallengeRequirementModel* model)
{
    // Read once and compared twice: 7 sends the shoes list event, 1 the dresses list event, and
    // any other category or none sends nothing.
    const auto category = CategoryOf(model);
    if (category == ShoesCategory)
        RecordEvent(TutorialShoesListOpen);
    else if (category == DressesCategory)
        RecordEvent(TutorialDressesListOpen);
}

void TutorialEventsService::TrackTutorialLookClickOk()
{
    RecordEvent(TutorialLookClickOk);
}

void TutorialEventsService::TrackTutorialLookCompletedScreenOpen()
{
    RecordEvent(TutorialLookCompletedScreenOpen);
}

void TutorialEventsService::TrackTutorialLookCompletedScreenClickOk()
{
    RecordEvent(TutorialLookCompletedScreenClickOk);
}

void TutorialEventsService::TrackTutorialRewardScreenOpen()
{
    RecordEvent(TutorialRewardScreenOpen);
}

void TutorialEventsService::TrackTutorialRewardScreenClickCollect()
{
    RecordEvent(TutorialRewardScreenClickCollect);
}

void TutorialEventsService::TrackTutorialVotingResultsScreenOpen()
{
    RecordEvent(TutorialVotingResultsScreenOpen);
}

void TutorialEventsService::TrackTutorialVotingResultsPlaceOpen()
{
    RecordEvent(TutorialVotingResultsPlaceOpen);
}

void TutorialEventsService::TrackTutorialVotingResultsRewardOpen()
{
    RecordEvent(TutorialVotingResultsRewardOpen);
}

void TutorialEventsService::TrackVotingResultsRewardCollect(
    const Platform::Nullable<std::vector<RewardModel>>& rewards)
{
    AnalyticsParameters own;
    // The base class fills in the reward parameters. They then merge like any other additional
    // set, so a basic parameter with the same key keeps its value.
    AddRewardParams(own, rewards);
    RecordEvent(VotingResultsRewardCollect, &own);
}

void TutorialEventsService::TrackTutorialVotingResultsClose()
{
    RecordEvent(TutorialVotingResultsClose);
}

void TutorialEventsService::TrackLevelUpCollect()
{
    // Unfiltered and without parameters of its own, so it carries just the basic set, to AppsFlyer
    // as well.
    RecordEventWithoutFiltering(LevelUpCollect);
}

void TutorialEventsService::TrackTutorialStartButtonClick(bool isDialogScreenEnabled)
{
    auto own = Enabled(isDialogScreenEnabled);
    RecordEvent(TutorialStartClick, &own);
}

void TutorialEventsService::TrackTutorialCardChallengeOpen(bool isDialogScreenEnabled)
{
    auto own = Enabled(isDialogScreenEnabled);
    RecordEvent(TutorialCardChallengeOpen, &own);
}

void TutorialEventsService::TrackTutorialClothesReminderClick()
{
    RecordEvent(TutorialClothesReminderClick);
}

void TutorialEventsService::TrackTutorialLookReadyOk()
{
    RecordEvent(TutorialLookReadyOk);
}

void TutorialEventsService::TrackTutorialResultsReadyScreenOpen()
{
    RecordEvent(TutorialResultsReadyScreenOpen);
}

// Takes the bare category number instead of a requirement model. One call stands for both steps
// that the dress code methods report separately.
void TutorialEventsService::TrackCategoryClick(int clothesType)
{
    if (clothesType != ShoesCategory)
        return;
    // The click goes first, so the two events are requested in the order click, then list open.
    // Each passes through Record and is checked for availability on its own.
    RecordEvent(TutorialChooseShoesClick);
    RecordEvent(TutorialShoesListOpen);
}

// TutorialProgressEventTracker requests this together with TrackTutorialChooseHairClick when the
// hair group view opens.
void TutorialEventsService::TrackTutorialHairListOpen()
{
    RecordEvent(TutorialHairListOpen);
}

// Repeats are not filtered here; TutorialProgressEventTracker holds the flag that limits its
// requests for this event to one, and another for the shoes screen event.
void TutorialEventsService::TrackTutorialChooseHairScreenOpen()
{
    RecordEvent(TutorialChooseHairScreenOpen);
}

void TutorialEventsService::TrackTutorialChooseShoesScreenOpen()
{
    RecordEvent(TutorialChooseShoesScreenOpen);
}

} // namespace Drapo::ApplicationLayer::Analytics::Tutorial
