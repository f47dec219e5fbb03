/*
 * Combines a Firebase token with the device details in one request and maps them, with the
 * inherited members, to JSON.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Drapo/Shared/Models/Users/Bidirectional/DeviceType.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Account::Requests
{

struct FirebaseTokenWithDeviceTypeRequest final : Users::Requests::RequestBase
{
    // Can be null, which is distinct from an empty string.
    Platform::Nullable<std::string> FirebaseToken;
    Users::Bidirectional::DeviceType DeviceType = Users::Bidirectional::DeviceType::Undefined;
    Common::Bidirectional::DeviceTypes DeviceTypes = Common::Bidirectional::DeviceTypes::None;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The quoted names are separate from the C++ ones: renaming a member must leave its string
        // alone to keep the JSON unchanged.
        return Members{
            Field("FirebaseToken", &FirebaseTokenWithDeviceTypeRequest::FirebaseToken),
            Field("DeviceType", &FirebaseTokenWithDeviceTypeRequest::DeviceType),
            Field("DeviceTypes", &FirebaseTokenWithDeviceTypeRequest::DeviceTypes),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Account::Requests
