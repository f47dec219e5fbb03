#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"

#include <memory>

namespace Drapo::Challenges::Cards
{

// The home screen's block of open-challenge cards as its presenter drives it.
class ICardChallengeListView
{
public:
    using ChallengePtr = std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>;
    using ChallengeList = ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService::ChallengeList;

    virtual ~ICardChallengeListView() = default;

    // Opens the challenge for dressing.
    virtual void OpenDialog(ChallengePtr model) = 0;
    // One card per challenge of the list (null: not loaded yet, ignored).
    virtual void SpawnOpenChallenges(std::shared_ptr<const ChallengeList> list) = 0;
    // Every card refreshes its dress-code progress.
    virtual void UpdateAllActive() = 0;
    // The cards of that challenge refresh their dress-code progress.
    virtual void UpdateById(int id) = 0;
    // The background behind the cards reaches up behind the upcoming row when there is one.
    virtual void SetBackground(bool isLong) = 0;
    // The cards take the names of the latest list.
    virtual void OnLocalizationChanged() = 0;
};

} // namespace Drapo::Challenges::Cards
