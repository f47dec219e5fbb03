#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Drapo::Api::Rewards
{

// The challenge result that is open now and its viewed bookkeeping. The open result is the shared
// record itself (the completed lists' own), so the flags set here are seen by every holder. Main
// thread only.
class IChallengeResultsService
{
public:
    using Response = Shared::Models::Rewards::Responses::UserChallengeResponse;

    virtual ~IChallengeResultsService() = default;

    // The result whose results are open; null before any was opened.
    virtual std::shared_ptr<Response> SelectedResults() const = 0;
    virtual void SetSelectedResults(std::shared_ptr<Response> response) = 0;
    // Without an open result nothing. A result not viewed yet is marked viewed, the server told
    // (`MarkChallengeViewed` with the challenge id) and, when the challenge completed strictly
    // inside the current season (as instants), its stars added to the season pass; then every reward of the
    // result is marked claimed. A server failure ends the task with it: the result stays marked
    // viewed, no stars are added and no reward is marked.
    virtual Platform::Task<> InformAsViewed() = 0;
    // Raises `Viewed`.
    virtual void UpdateViewed() = 0;
    // Raised, synchronously, by `UpdateViewed`.
    virtual Platform::Rx::Observable<Platform::Unit> Viewed() const = 0;
};

} // namespace Drapo::Api::Rewards
