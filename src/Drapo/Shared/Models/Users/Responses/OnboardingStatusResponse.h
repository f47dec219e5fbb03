/*
 * Carries the list of onboarding steps a player has completed and names it for JSON.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Users/Bidirectional/OnboardingSteps.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

struct OnboardingStatusResponse
{
    // A plain vector: it keeps the order given and does not drop a step that was added twice.
    Platform::Nullable<std::vector<Bidirectional::OnboardingSteps>> CompletedOnboardingSteps = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("CompletedOnboardingSteps", &OnboardingStatusResponse::CompletedOnboardingSteps),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
