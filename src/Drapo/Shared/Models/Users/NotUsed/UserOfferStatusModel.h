#pragma once

#include <optional>
#include <string>

#include "Drapo/Shared/Models/Users/NotUsed/OfferAction.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::NotUsed
{

// Kept in the shared set; no operation of the client exchanges it.
struct UserOfferStatusModel
{
    Platform::Nullable<std::string> OfferName;
    // Required by the server.
    std::optional<OfferAction> Action;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("OfferName", &UserOfferStatusModel::OfferName),
            Field("Action", &UserOfferStatusModel::Action),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::NotUsed
