#pragma once

#include <optional>
#include <string>

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"
#include "Platform/Text/JsonValue.h"

namespace Drapo::Shared::Models::Users::Requests
{

// One analytics event. The server requires a name of at least 3 characters, a time and at least one
// parameter.
struct AnalyticsEventModel final
{
    Platform::Nullable<std::string> Name;
    std::optional<Platform::DateTimeOffset> Time;
    // The parameters, in their order. On the hub their names are camel-cased like member names.
    Platform::Nullable<Platform::Text::JsonObject> Data;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Name", &AnalyticsEventModel::Name),
            Field("Time", &AnalyticsEventModel::Time),
            Field("Data", &AnalyticsEventModel::Data),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
