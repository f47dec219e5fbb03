/*
 * Names the stored value to remove by `DeviceId` and `Key`, the pair that SaveToStorageRequest
 * stores it under.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Storage
{

struct DeleteFromStorageRequest final : Users::Requests::RequestBase
{
    Platform::Nullable<std::string> DeviceId;
    Platform::Nullable<std::string> Key;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // `Inherit` adds the members of the base request to the two listed here.
        return Members{
            Field("DeviceId", &DeleteFromStorageRequest::DeviceId),
            Field("Key", &DeleteFromStorageRequest::Key),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Storage
