/*
 * Wraps a single timestamp as a JSON record; the static member list pairs the field with its name,
 * so a new field needs an entry there too.
 */
#pragma once

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

struct UtcTimeResponse final
{
    // The server's current time.
    Platform::DateTimeOffset UtcTime;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("UtcTime", &UtcTimeResponse::UtcTime),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
