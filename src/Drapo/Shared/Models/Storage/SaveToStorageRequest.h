#pragma once

#include <string>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Storage
{

// Stores `Value` under `Key` for the device. The server requires a `DeviceId` of 3 to 64
// characters and a `Key` of 1 to 128; the client does not check them before sending.
struct SaveToStorageRequest final : Users::Requests::RequestBase
{
    Platform::Nullable<std::string> DeviceId;
    Platform::Nullable<std::string> Key;
    Platform::Nullable<std::string> Value;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("DeviceId", &SaveToStorageRequest::DeviceId),
            Field("Key", &SaveToStorageRequest::Key),
            Field("Value", &SaveToStorageRequest::Value),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Storage
