/*
 * Carries the providers linked to an account as a nullable list in a one-member JSON record. The
 * list has no initializer, so check it for null before walking it.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Account/Responses/SignInProvider.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Account::Responses
{

struct ConnectedSignInProvidersResponse final
{
    Platform::Nullable<std::vector<SignInProvider>> ConnectedSignInProviders;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ConnectedSignInProviders", &ConnectedSignInProvidersResponse::ConnectedSignInProviders),
        };
    }
};

} // namespace Drapo::Shared::Models::Account::Responses
