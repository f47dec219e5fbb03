#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"

#include <memory>

namespace Drapo::Challenges::Upcoming
{

// The home screen's row of challenges that have not started yet.
class IUpcomingChallengeListView
{
public:
    using ChallengeList = ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService::ChallengeList;

    virtual ~IUpcomingChallengeListView() = default;

    // Replaces the shown cards by one per challenge; the row hides while there are none (or the
    // list is not loaded yet: null).
    virtual void ShowUpcomingChallenges(std::shared_ptr<const ChallengeList> items) = 0;
};

} // namespace Drapo::Challenges::Upcoming
