#pragma once

#include "Api/Analytics/AnalyticsParameters.h"

namespace Drapo::Api::Analytics
{

// The parameters every tutorial event starts from, read from the player's data at the call.
// Main thread only.
class IEventParametersService
{
public:
    virtual ~IEventParametersService() = default;

    // A new map: "user_level", "profile_id" (null while no profile is loaded), "closet_value",
    // the diamond, key, coin and IronSource balances and "session_number".
    virtual AnalyticsParameters GetBasicParameters() = 0;
};

} // namespace Drapo::Api::Analytics
