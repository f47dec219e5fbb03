#pragma once

#include <optional>
#include <string>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::NotUsed
{

// Kept in the shared set; no operation of the client exchanges it.
struct AppsFlyerAttributionParameters final
{
    std::optional<std::string> FingerprintId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("sid", &AppsFlyerAttributionParameters::FingerprintId),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::NotUsed
