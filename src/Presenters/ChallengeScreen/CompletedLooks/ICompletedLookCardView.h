#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/Progress/IProgress.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Drapo::Challenges::Cards
{

// A list of the player's completed looks (the home screen's short list, the full list's
// recycling list). Its progress shows while an older page of looks is asked for.
class ICompletedLookCardView : public ApplicationLayer::IProgress
{
public:
    using ResponsePtr = std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse>;
    using CompletedList =
        ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService::CompletedList;

    // Runs the results flow of the look; completes when the flow has (its failure fails the task).
    virtual Platform::Task<> OpenLookDialog(ResponsePtr record) = 0;
    // Shows the list (null: the cards service has none yet).
    virtual void SpawnLooks(std::shared_ptr<const CompletedList> looks) = 0;
};

} // namespace Drapo::Challenges::Cards
