/*
 * Asks for the challenges, stating whether the tutorial is to be loaded and describing the device
 * in two separate enums, next to the members of the shared request base.
 */
#pragma once

#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Drapo/Shared/Models/Users/Bidirectional/DeviceType.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

struct AllChallengesRequest final : Users::Requests::RequestBase
{
    bool LoadTutorial = false;
    // The types are qualified because each member has the same name as its type. Until set, the
    // two hold `Undefined` and `None`.
    Users::Bidirectional::DeviceType DeviceType = Users::Bidirectional::DeviceType::Undefined;
    Common::Bidirectional::DeviceTypes DeviceTypes = Common::Bidirectional::DeviceTypes::None;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("LoadTutorial", &AllChallengesRequest::LoadTutorial),
            Field("DeviceType", &AllChallengesRequest::DeviceType),
            Field("DeviceTypes", &AllChallengesRequest::DeviceTypes),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
