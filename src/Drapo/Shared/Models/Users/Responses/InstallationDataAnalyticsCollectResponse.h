/*
 * Carries the answer about an installation's attribution: a flag and, when present, the UTM
 * parameters.
 */
#pragma once

#include <optional>

#include "Drapo/Shared/Models/Users/Responses/UtmParameters.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

struct InstallationDataAnalyticsCollectResponse final
{
    // The installation was attributed.
    bool Matched = false;
    // Independent of Matched in this struct, so test it for a value even when Matched is true.
    std::optional<Responses::UtmParameters> UtmParameters;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Matched", &InstallationDataAnalyticsCollectResponse::Matched),
            Field("UtmParameters", &InstallationDataAnalyticsCollectResponse::UtmParameters),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
