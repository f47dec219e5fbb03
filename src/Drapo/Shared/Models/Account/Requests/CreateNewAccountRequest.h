/*
 * Holds the device details sent when an account is requested and lists them, together with the
 * inherited request members, for JSON mapping.
 */
#pragma once

#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Drapo/Shared/Models/Users/Bidirectional/DeviceType.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Account::Requests
{

struct CreateNewAccountRequest final : Users::Requests::RequestBase
{
    // Both enums have initial values, so a request left unfilled holds Undefined and None, not
    // indeterminate values.
    Users::Bidirectional::DeviceType DeviceType = Users::Bidirectional::DeviceType::Undefined;
    Common::Bidirectional::DeviceTypes DeviceTypes = Common::Bidirectional::DeviceTypes::None;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("DeviceType", &CreateNewAccountRequest::DeviceType),
            Field("DeviceTypes", &CreateNewAccountRequest::DeviceTypes),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Account::Requests
