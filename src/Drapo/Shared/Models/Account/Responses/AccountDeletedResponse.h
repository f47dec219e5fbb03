/*
 * Carries a single yes-or-no answer about account deletion and its JSON mapping.
 */
#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Account::Responses
{

struct AccountDeletedResponse final
{
    // Stays false unless set, so a default response means not deleted.
    bool AccountDeleted = false;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("AccountDeleted", &AccountDeletedResponse::AccountDeleted),
        };
    }
};

} // namespace Drapo::Shared::Models::Account::Responses
