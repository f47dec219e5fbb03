#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Users/Responses/ActualSpecialOfferModel.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// The offers and their timing.
struct SpecialOffersResponse final
{
    // Hours since offers were last shown at start before they are shown at start again.
    float HoursToWaitBeforeShowAtStart = 0;
    // An offer shows after every this many challenges; 0 shows none.
    int ChallengesSteps = 0;
    // The offers now running; null by default.
    std::optional<std::vector<ActualSpecialOfferModel>> ActualSpecialOffers;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("HoursToWaitBeforeShowAtStart", &SpecialOffersResponse::HoursToWaitBeforeShowAtStart),
            Field("ChallengesSteps", &SpecialOffersResponse::ChallengesSteps),
            Field("ActualSpecialOffers", &SpecialOffersResponse::ActualSpecialOffers),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
