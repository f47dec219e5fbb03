/*
 * Turns tutorial events into something a test can assert on, or into nothing. Events with a Record
 * call go to the one log under their method's name, in the order they are raised. Level-up
 * collections and the voting results' reward events go into separate members, which do not tell
 * where they fell among the logged calls. Events with empty bodies leave no trace, so a test
 * cannot tell whether they were raised.
 */
#pragma once

// The tutorial's analytics events as the economy's and the home screen's tests need them: nothing
// sent, the level-up collections counted, the home screen's challenge clicks and the opened challenge's
// card and dress-up screen logged, the dress-up screen's look, dress-code and reminder events and the tutorial scene's panel events logged. Header only.

#include "Api/Analytics/ITutorialEventsService.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeRequirementModel.h"
#include "Support/Fakes/CallLog.h"

namespace Support
{

class FakeTutorialEvents final : public Drapo::Api::Analytics::ITutorialEventsService
{
public:
    // The flag is logged along with the name, so a test can tell the two cases apart.
    void TrackMainScreenOpen(bool isDialogScreenEnabled) override { calls.Record("TrackMainScreenOpen", isDialogScreenEnabled); }
    void TrackMainScreenTutorialChallengeClick(bool isDialogScreenEnabled) override
    {
        calls.Record("TrackMainScreenTutorialChallengeClick", isDialogScreenEnabled);
    }
    void TrackTutorialChallengeReqOpen() override { calls.Record("TrackTutorialChallengeReqOpen"); }
    void TrackTutorialDressUpScreenOpen() override { calls.Record("TrackTutorialDressUpScreenOpen"); }
    // Accepted without a record, so a test that compares the log does not have to list this event.
    void TrackTutorialChooseHairClick() override {}
    void TrackDressCodeCategoryClick(const Drapo::Shared::Models::Rewards::Responses::ChallengeRequirementModel* model) override
    {
        // A missing model is logged as requirement 0 instead of being dereferenced, so a null
        // model and a model whose RequirementId is 0 look the same in the log.
        calls.Record("TrackDressCodeCategoryClick", model ? model->RequirementId : 0);
    }
    void TrackDressCodeCategoryOpen(const Drapo::Shared::Models::Rewards::Responses::ChallengeRequirementModel* model) override
    {
        calls.Record("TrackDressCodeCategoryOpen", model ? model->RequirementId : 0);
    }
    void TrackTutorialLookClickOk() override { calls.Record("TrackTutorialLookClickOk"); }
    void TrackTutorialLookCompletedScreenOpen() override { calls.Record("TrackTutorialLookCompletedScreenOpen"); }
    void TrackTutorialLookCompletedScreenClickOk() override {}
    void TrackTutorialRewardScreenOpen() override { calls.Record("TrackTutorialRewardScreenOpen"); }
    void TrackTutorialRewardScreenClickCollect() override { calls.Record("TrackTutorialRewardScreenClickCollect"); }
    void TrackTutorialVotingResultsScreenOpen() override {}
    void TrackTutorialVotingResultsPlaceOpen() override { calls.Record("TrackTutorialVotingResultsPlaceOpen"); }
    // Counted apart from the collections below, so a reward opened once and never collected shows
    // as 1 here and an empty resultsRewardCollects.
    void TrackTutorialVotingResultsRewardOpen() override { ++resultsRewardOpens; }
    void TrackVotingResultsRewardCollect(
        const Platform::Nullable<std::vector<Drapo::Shared::Models::Rewards::Responses::RewardModel>>& rewards) override
    {
        // A null list is stored as an empty one, so each call adds exactly one entry: a call with
        // null and then one with two rewards leaves entries of sizes 0 and 2.
        resultsRewardCollects.push_back(rewards.IsNull() ? std::vector<Drapo::Shared::Models::Rewards::Responses::RewardModel>{}
                                                         : rewards.Get());
    }
    void TrackTutorialVotingResultsClose() override { calls.Record("TrackTutorialVotingResultsClose"); }
    void TrackLevelUpCollect() override { ++levelUpCollects; }
    void TrackTutorialStartButtonClick(bool isDialogScreenEnabled) override
    {
        calls.Record("TrackTutorialStartButtonClick", isDialogScreenEnabled);
    }
    void TrackTutorialCardChallengeOpen(bool isDialogScreenEnabled) override
    {
        calls.Record("TrackTutorialCardChallengeOpen", isDialogScreenEnabled);
    }
    void TrackTutorialClothesReminderClick() override { calls.Record("TrackTutorialClothesReminderClick"); }
    void TrackTutorialLookReadyOk() override { calls.Record("TrackTutorialLookReadyOk"); }
    void TrackTutorialResultsReadyScreenOpen() override { calls.Record("TrackTutorialResultsReadyScreenOpen"); }
    void TrackCategoryClick(int clothesType) override { calls.Record("TrackCategoryClick", clothesType); }
    void TrackTutorialHairListOpen() override {}
    void TrackTutorialChooseHairScreenOpen() override {}
    void TrackTutorialChooseShoesScreenOpen() override {}
    int levelUpCollects = 0;
    int resultsRewardOpens = 0;
    // The rewards of each result collection, in their order.
    std::vector<std::vector<Drapo::Shared::Models::Rewards::Responses::RewardModel>> resultsRewardCollects;
    // No method here clears it, so entries pile up over the life of the fake.
    Support::Fakes::CallLog calls;
};

} // namespace Support
