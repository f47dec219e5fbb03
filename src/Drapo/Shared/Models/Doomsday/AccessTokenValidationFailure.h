#pragma once

#include <optional>
#include <string>

#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Drapo/Shared/Models/Users/Bidirectional/DeviceType.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Doomsday
{

// The report sent when the server no longer accepts the stored access token. It carries the
// token itself, so it must never reach a log line.
struct AccessTokenValidationFailure : Users::Requests::RequestBase
{
    Platform::Nullable<std::string> AccessToken;
    Platform::Nullable<std::string> DeviceId;
    std::optional<Users::Bidirectional::DeviceType> DeviceType;
    std::optional<Common::Bidirectional::DeviceTypes> DeviceTypes;
    std::optional<int> ProfileId;
    Platform::Nullable<std::string> ApplicationVersion;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("AccessToken", &AccessTokenValidationFailure::AccessToken),
            Field("DeviceId", &AccessTokenValidationFailure::DeviceId),
            Field("DeviceType", &AccessTokenValidationFailure::DeviceType),
            Field("DeviceTypes", &AccessTokenValidationFailure::DeviceTypes),
            Field("ProfileId", &AccessTokenValidationFailure::ProfileId),
            Field("ApplicationVersion", &AccessTokenValidationFailure::ApplicationVersion),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Doomsday
