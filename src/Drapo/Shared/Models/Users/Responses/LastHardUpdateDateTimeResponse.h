#pragma once

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

struct LastHardUpdateDateTimeResponse final
{
    // The last hard update of server data; remote configuration fetched before it is expired.
    Platform::DateTimeOffset LastHardUpdateDateTime;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("LastHardUpdateDateTime", &LastHardUpdateDateTimeResponse::LastHardUpdateDateTime),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
