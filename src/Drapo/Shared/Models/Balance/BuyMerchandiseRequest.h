/*
 * Adds an item number to the common request base and describes both as one JSON record.
 */
#pragma once

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Balance
{

// Buys the shop item `Id` (a `MerchandiseModel.Id`).
struct BuyMerchandiseRequest final : Users::Requests::RequestBase
{
    int Id = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // Inherit brings in the members of RequestBase, which this JsonMembers would otherwise
        // hide.
        return Members{
            Field("Id", &BuyMerchandiseRequest::Id),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Balance
