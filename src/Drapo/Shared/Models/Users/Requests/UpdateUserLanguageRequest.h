/*
 * Carries the language chosen for a user on top of the base request, with its JSON mapping.
 */
#pragma once

#include "Drapo/Shared/Models/Common/Bidirectional/Language.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct UpdateUserLanguageRequest final : Users::Requests::RequestBase
{
    // Value-initialised, so it is never indeterminate, but a caller still has to set the language
    // it means.
    Common::Bidirectional::Language Language = {};

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Language", &UpdateUserLanguageRequest::Language),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
