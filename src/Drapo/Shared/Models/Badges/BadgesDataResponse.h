/*
 * Carries the badge records as one nullable list in a JSON record.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Badges/BadgesCollectionModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Badges
{

struct BadgesDataResponse final
{
    // Starts from Platform::EmptyValue, but the type still allows null, so readers have to handle
    // both.
    Platform::Nullable<std::vector<BadgesCollectionModel>> Badges = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Badges", &BadgesDataResponse::Badges),
        };
    }
};

} // namespace Drapo::Shared::Models::Badges
