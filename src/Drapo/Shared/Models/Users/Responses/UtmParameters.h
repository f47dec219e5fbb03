/*
 * Groups five independent optional texts into one JSON record, tied to their names by the static
 * member list.
 */
#pragma once

#include <optional>
#include <string>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// The campaign parameters of an attributed installation.
struct UtmParameters final
{
    // An empty optional means the parameter is absent, which stays distinct from a present but
    // empty text; check for a value before reading any of these.
    std::optional<std::string> UtmSource;
    std::optional<std::string> UtmMedium;
    std::optional<std::string> UtmCampaign;
    std::optional<std::string> UtmTerm;
    std::optional<std::string> UtmContent;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("UtmSource", &UtmParameters::UtmSource),
            Field("UtmMedium", &UtmParameters::UtmMedium),
            Field("UtmCampaign", &UtmParameters::UtmCampaign),
            Field("UtmTerm", &UtmParameters::UtmTerm),
            Field("UtmContent", &UtmParameters::UtmContent),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
