#pragma once

#include "Platform/Core/Disposable.h"

#include <functional>
#include <string>

namespace Drapo::Api::Analytics
{

// Hands the player's profile id to the attribution service once the profile is known. Main
// thread only.
class IAppsFlyerAnalyticBridge
{
public:
    using ProfileIdHandler = std::function<void(const std::string& profileId)>;

    virtual ~IAppsFlyerAnalyticBridge() = default;

    // Reads the profile id of the loaded profile and raises `ProfileIdReceived` with it as
    // decimal text.
    virtual void SetAppsFlyerCustomerUserId() = 0;
    // A handler may dispose its own handle inside its call.
    virtual Platform::Disposable ProfileIdReceived(ProfileIdHandler handler) = 0;
};

} // namespace Drapo::Api::Analytics
