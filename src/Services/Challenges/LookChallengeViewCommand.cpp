/*
 * Turns a challenge id into a view request and awaits the server call, so the command finishes
 * only after that call does and a failure passes through uncaught.
 */
#include "Services/Challenges/LookChallengeViewCommand.h"

#include <utility>

namespace Drapo::ApplicationLayer::Challenges
{

LookChallengeViewCommand::LookChallengeViewCommand(std::shared_ptr<Shared::IServerChallenges> serverChallenges)
    : _serverChallenges(std::move(serverChallenges))
{
}

Platform::Task<> LookChallengeViewCommand::ExecuteInternal(int challengeId)
{
    Shared::Models::Rewards::Requests::ViewUserChallengeRequest request;
    request.Id = challengeId;
    co_await _serverChallenges->MarkChallengeViewed(std::move(request));
}

} // namespace Drapo::ApplicationLayer::Challenges
