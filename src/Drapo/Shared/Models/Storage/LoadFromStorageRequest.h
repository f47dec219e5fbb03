/*
 * Asks for the text saved under `Key` for the device; LoadFromStorageResponse carries the answer,
 * with a null `Value` when nothing is stored there.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Storage
{

struct LoadFromStorageRequest final : Users::Requests::RequestBase
{
    Platform::Nullable<std::string> DeviceId;
    Platform::Nullable<std::string> Key;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The base request's members join these two through `Inherit`.
        return Members{
            Field("DeviceId", &LoadFromStorageRequest::DeviceId),
            Field("Key", &LoadFromStorageRequest::Key),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Storage
