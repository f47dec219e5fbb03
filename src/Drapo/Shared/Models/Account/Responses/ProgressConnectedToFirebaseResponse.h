/*
 * Carries a single yes-or-no answer as a JSON record; it starts as false, so a default-built
 * record says not connected.
 */
#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Account::Responses
{

struct ProgressConnectedToFirebaseResponse final
{
    bool Connected = false;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Connected", &ProgressConnectedToFirebaseResponse::Connected),
        };
    }
};

} // namespace Drapo::Shared::Models::Account::Responses
