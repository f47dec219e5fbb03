/*
 * Puts a list of exchanges into a single request on top of the common request base.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Balance/ExchangeModel.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Balance
{

struct ExchangeRequest final : Users::Requests::RequestBase
{
    // Each element names its own rate, so one request can mix currency pairs.
    Platform::Nullable<std::vector<ExchangeModel>> ExchangeModels;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ExchangeModels", &ExchangeRequest::ExchangeModels),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Balance
