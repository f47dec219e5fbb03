#pragma once

#include <vector>

#include "Drapo/Shared/Models/Users/Requests/SpecialOfferConfigModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct SaveSpecialOffersRequest final
{
    Platform::Nullable<std::vector<SpecialOfferConfigModel>> SpecialOffersConfig;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("SpecialOffersConfig", &SaveSpecialOffersRequest::SpecialOffersConfig),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
