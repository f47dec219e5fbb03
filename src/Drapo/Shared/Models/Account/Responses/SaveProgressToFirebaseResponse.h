/*
 * Wraps the outcome of a save in a one-member JSON record.
 */
#pragma once

#include "Drapo/Shared/Models/Account/Responses/SaveProgressToFirebaseResult.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Account::Responses
{

struct SaveProgressToFirebaseResponse final
{
    // The start value is also the good outcome, so a record whose Result was never set reads as a
    // success.
    SaveProgressToFirebaseResult Result = SaveProgressToFirebaseResult::Success;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Result", &SaveProgressToFirebaseResponse::Result),
        };
    }
};

} // namespace Drapo::Shared::Models::Account::Responses
