#pragma once

#include <vector>

#include "Drapo/Shared/Models/Users/Bidirectional/OnboardingSteps.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct SaveOnboardingRequest : Users::Requests::RequestBase
{
    std::vector<Bidirectional::OnboardingSteps> OnboardingSteps;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("OnboardingSteps", &SaveOnboardingRequest::OnboardingSteps),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
