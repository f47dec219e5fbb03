/*
 * Carries the shop offers as one nullable list in a JSON record.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Balance/MerchandiseModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Balance
{

struct MerchandisesResponse final
{
    // Starts from Platform::EmptyValue, but null is still possible, so test for it before walking
    // the offers.
    Platform::Nullable<std::vector<MerchandiseModel>> Merchandises = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Merchandises", &MerchandisesResponse::Merchandises),
        };
    }
};

} // namespace Drapo::Shared::Models::Balance
