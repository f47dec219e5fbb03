/*
 * Tells which status a challenge has on a slightly delayed clock, and when a status ends. The date
 * overload that takes a time finds the status and passes it to the other; it uses that time
 * unshifted, unlike `GetStatusWithOffset`.
 */
#include "Services/ChallengeScreen/ChallengeExtensions.h"

#include "Framework/ApplicationLayer/Constants.h"
#include "Platform/Core/Exceptions.h"

#include <string>

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
{

ChallengeExtensions::ChallengeStatus
ChallengeExtensions::GetStatusWithOffset(const ChallengeModel& challenge, const Platform::DateTimeOffset& now)
{
    // With a start at 12:00:00, asking at 12:00:30 checks 11:59:30, so the challenge still counts
    // as upcoming.
    return challenge.GetStatus(now - Constants::LocalOffset());
}

Platform::DateTimeOffset ChallengeExtensions::GetDateTimeOffset(const ChallengeModel& challenge,
                                                                const Platform::DateTimeOffset& now)
{
    return GetDateTimeOffset(challenge, challenge.GetStatus(now));
}

Platform::DateTimeOffset ChallengeExtensions::GetDateTimeOffset(const ChallengeModel& challenge,
                                                                ChallengeStatus status)
{
    switch (status)
    {
    case ChallengeStatus::Upcoming:
        return challenge.StartDate;
    case ChallengeStatus::Open:
        return challenge.VotingDate;
    case ChallengeStatus::Voting:
        return challenge.CompletionDate;
    case ChallengeStatus::Finished:
        return Platform::DateTimeOffset();
    }
    // Reached when no case matches, such as a number outside the enum cast to it.
    throw Platform::ArgumentOutOfRangeException("A challenge has no status " +
                                                std::to_string(static_cast<int>(status)) + ".");
}

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
