/*
 * Wraps the list of pop-ups in a record of its own, which InitializationResponse carries as one
 * member.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Users/Responses/InformationalPopupModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// The news pop-ups to show.
struct InformationalPopupsResponse final
{
    // Starts from EmptyValue, unlike Pages in InformationalPopupModel, which has no initializer.
    Platform::Nullable<std::vector<InformationalPopupModel>> Popups = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Popups", &InformationalPopupsResponse::Popups),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
