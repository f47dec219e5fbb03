/*
 * Writes the draft flag through to the held challenge, which owns it, and throws before any change
 * when that challenge is null.
 */
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"

#include "Platform/Core/Exceptions.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

void UserChallengeResponse::SetIsDraft(bool value)
{
    if (_challenge.IsNull())
        throw Platform::InvalidOperationException("The challenge of this entry arrived null.");
    _challenge.Edit().IsDraft = value;
}

} // namespace Drapo::Shared::Models::Rewards::Responses
