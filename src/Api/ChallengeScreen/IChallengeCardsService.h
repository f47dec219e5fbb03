#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <vector>

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
{

// The player's three challenge lists: the open challenges (the home screen's cards), the upcoming
// ones (not started yet) and the completed looks (unclaimed results, looks waiting for results,
// then results already seen, the seen ones paged in from the server).
//
// Each list is replaying: a subscriber gets the current list inside Subscribe (null before the
// first list), then every later one. A list is the service's own object, read-only to
// subscribers: a reload emits a new list, an edit in place (a challenge leaving or arriving, a page
// appended) emits the same object again. Open and upcoming challenges are shared records made
// once per reply; a completed look is a shared entry that only the results flow edits in place.
// "The same challenge" is always the same object, not the same `Id`, unless a member says
// otherwise. Main thread only.
class IChallengeCardsService
{
public:
    using ChallengeList =
        std::vector<std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>>;
    using CompletedList =
        std::vector<std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse>>;

    virtual ~IChallengeCardsService() = default;

    virtual Platform::Rx::Observable<std::shared_ptr<const ChallengeList>> OpenChallenges() const = 0;
    virtual Platform::Rx::Observable<std::shared_ptr<const CompletedList>> CompletedChallenges() const = 0;
    virtual Platform::Rx::Observable<std::shared_ptr<const ChallengeList>> UpcomingChallenges() const = 0;
    // Reloads the three lists from the server. A failed call fails the task and changes nothing.
    virtual Platform::Task<> Fetch() = 0;
    // An upcoming challenge whose start has come moves to the end of the open list (unless a
    // challenge of its `Id` is open already); both lists are emitted, open first. When two or
    // fewer upcoming challenges remain the lists are fetched again, unawaited: a failure of that
    // fetch goes to the unobserved-failure handler.
    virtual void RemoveReadyUpcomingChallenge(
        std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> challenge) = 0;
    // Takes a finished challenge out of the open list and emits the list, also when it was not in it.
    virtual void RemoveFinishedChallenge(
        std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> challenge) = 0;
    // Appends the next page of seen results to the completed looks. After a short page, paging is
    // over until the next reload: the call does nothing. A failed page fails the task and changes
    // nothing.
    virtual Platform::Task<> FetchMoreCompletedLooks() = 0;
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
