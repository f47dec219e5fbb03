#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Platform/Core/DateTimeOffset.h"

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
{

// A challenge's status as the cards count it. Dates compare as instants, whatever their offsets.
class ChallengeExtensions
{
public:
    using ChallengeModel = Shared::Models::Rewards::Responses::ChallengeModel;
    using ChallengeStatus = Shared::Models::Rewards::Responses::ChallengeStatus;

    // The status at `now` less `Constants::LocalOffset()`: every boundary counts one minute late.
    static ChallengeStatus GetStatusWithOffset(const ChallengeModel& challenge,
                                               const Platform::DateTimeOffset& now);
    // When the status the challenge has at `now` ends: the start of an upcoming challenge, the
    // voting date of an open one, the completion of one in voting, and the default date (year 1,
    // offset zero) for a finished one.
    static Platform::DateTimeOffset GetDateTimeOffset(const ChallengeModel& challenge,
                                                      const Platform::DateTimeOffset& now);
    // The same for a given status; one outside the four throws ArgumentOutOfRangeException.
    static Platform::DateTimeOffset GetDateTimeOffset(const ChallengeModel& challenge,
                                                      ChallengeStatus status);
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
