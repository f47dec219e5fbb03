#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/ChallengeRequirementModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Core/Nullable.h"

#include <vector>

namespace Drapo::Api::Analytics
{

// The analytics events of the guided first challenge. Every operation sends only while the
// tutorial is still to be played, so a player past it produces none of them; each event carries
// the tutorial's basic parameters, whose values win over an event parameter of the same key.
// "main_screen_open" and "level_up_collect" go to every sink, the others to every sink but
// attribution. Main thread only.
class ITutorialEventsService
{
public:
    virtual ~ITutorialEventsService() = default;

    virtual void TrackMainScreenOpen(bool isDialogScreenEnabled) = 0;
    virtual void TrackMainScreenTutorialChallengeClick(bool isDialogScreenEnabled) = 0;
    virtual void TrackTutorialChallengeReqOpen() = 0;
    virtual void TrackTutorialDressUpScreenOpen() = 0;
    virtual void TrackTutorialChooseHairClick() = 0;
    // "tutorial_choose_shoes_click" for a requirement of the shoes category (7); nothing for
    // another category, a null model or a model without a clothes filter or category.
    virtual void TrackDressCodeCategoryClick(const Shared::Models::Rewards::Responses::ChallengeRequirementModel* model) = 0;
    // "tutorial_shoes_list_open" for category 7, "tutorial_dresses_list_open" for category 1;
    // nothing otherwise.
    virtual void TrackDressCodeCategoryOpen(const Shared::Models::Rewards::Responses::ChallengeRequirementModel* model) = 0;
    virtual void TrackTutorialLookClickOk() = 0;
    virtual void TrackTutorialLookCompletedScreenOpen() = 0;
    virtual void TrackTutorialLookCompletedScreenClickOk() = 0;
    virtual void TrackTutorialRewardScreenOpen() = 0;
    virtual void TrackTutorialRewardScreenClickCollect() = 0;
    virtual void TrackTutorialVotingResultsScreenOpen() = 0;
    virtual void TrackTutorialVotingResultsPlaceOpen() = 0;
    virtual void TrackTutorialVotingResultsRewardOpen() = 0;
    virtual void TrackVotingResultsRewardCollect(
        const Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::RewardModel>>& rewards) = 0;
    virtual void TrackTutorialVotingResultsClose() = 0;
    virtual void TrackLevelUpCollect() = 0;
    virtual void TrackTutorialStartButtonClick(bool isDialogScreenEnabled) = 0;
    virtual void TrackTutorialCardChallengeOpen(bool isDialogScreenEnabled) = 0;
    virtual void TrackTutorialClothesReminderClick() = 0;
    virtual void TrackTutorialLookReadyOk() = 0;
    virtual void TrackTutorialResultsReadyScreenOpen() = 0;
    // The category picked in the bottom selector: for shoes (7) "tutorial_choose_shoes_click"
    // then "tutorial_shoes_list_open"; nothing for another.
    virtual void TrackCategoryClick(int clothesType) = 0;
    virtual void TrackTutorialHairListOpen() = 0;
    virtual void TrackTutorialChooseHairScreenOpen() = 0;
    virtual void TrackTutorialChooseShoesScreenOpen() = 0;
};

} // namespace Drapo::Api::Analytics
