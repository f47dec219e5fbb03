#pragma once

#include <vector>

#include "Drapo/Shared/Models/Users/Bidirectional/OnboardingSteps.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct SaveOnboardingRequest : Users::Requests::RequestBase
{
    Platform::Nullable<std::vector<Bidirectional::OnboardingSteps>> OnboardingSteps = Platform::EmptyValue;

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
