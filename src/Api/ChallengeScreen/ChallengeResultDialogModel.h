#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"

#include <memory>

namespace Drapo::ApplicationLayer::ChallengeScreen
{

// What the challenge result dialog shows: the finished challenge's response (the shared record
// of the results service, never copied).
struct ChallengeResultDialogModel
{
    std::shared_ptr<const Shared::Models::Rewards::Responses::UserChallengeResponse> Response;
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen
