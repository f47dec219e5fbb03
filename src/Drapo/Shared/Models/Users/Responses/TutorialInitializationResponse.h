#pragma once

#include "Drapo/Shared/Models/Users/Responses/ClientServicesDataModel.h"
#include "Drapo/Shared/Models/Users/Responses/TutorialData.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// The reply of the tutorial start-up; on the hub inside a compressed value.
struct TutorialInitializationResponse
{
    Responses::ClientServicesDataModel ClientServicesInit;
    Responses::TutorialData TutorialData;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ClientServicesInit", &TutorialInitializationResponse::ClientServicesInit),
            Field("TutorialData", &TutorialInitializationResponse::TutorialData),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
