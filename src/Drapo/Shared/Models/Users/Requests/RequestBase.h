#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Requests
{

// The base of the request records that server operations take as their argument. Every request
// object draws its own random (version 4) identifier when it is built, so two requests never
// share one; the server correlates by it and the client never reads it. Derived records list
// their own members first and this one after them, as the server's serializer writes them.
struct RequestBase
{
    RequestBase();

    Platform::Guid CorrelationId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("CorrelationId", &RequestBase::CorrelationId),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
