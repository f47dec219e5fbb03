#pragma once

#include "Drapo/Shared/Models/Rewards/Requests/SubmitChallengeLookModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Services/DressUp/Look.h"

#include <string>

namespace Drapo::ApplicationLayer::Challenges
{

// The submission record of a look for a challenge: the challenge's id and free flag, the look's
// make-up, hair and skin tone (0 when it has none), its clothes in the look's order with their
// tuck flags, its sticker and tattoo ids; every list present, empty when the look has none; no
// picture (the route that sends it inside the record sets it).
Shared::Models::Rewards::Requests::SubmitChallengeLookModel
CreateLookModel(const Shared::Models::Rewards::Responses::ChallengeModel& challenge,
                const ::Network::Data::Look& look);

} // namespace Drapo::ApplicationLayer::Challenges
