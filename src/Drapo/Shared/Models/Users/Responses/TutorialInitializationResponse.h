/*
 * Joins the client services data and the tutorial data in one start-up reply, so that both parts
 * travel together.
 */
#pragma once

#include "Drapo/Shared/Models/Users/Responses/ClientServicesDataModel.h"
#include "Drapo/Shared/Models/Users/Responses/TutorialData.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// The reply of the tutorial start-up; on the hub inside a compressed value.
struct TutorialInitializationResponse
{
    Platform::Nullable<Responses::ClientServicesDataModel> ClientServicesInit = Platform::EmptyValue;
    // The member has the same name as its type, so the type is written as Responses::TutorialData;
    // inside the struct the bare name means the member.
    Platform::Nullable<Responses::TutorialData> TutorialData = Platform::EmptyValue;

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
