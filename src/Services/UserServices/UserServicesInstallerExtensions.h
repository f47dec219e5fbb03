#pragma once

#include "Platform/DI/Forward.h"

namespace Drapo::ApplicationLayer::UserServices
{

class UserServicesInstallerExtensions
{
public:
    // Binds IAppsFlyerAnalyticBridge to one AppsFlyerAnalyticBridge for the run. Returns the
    // container.
    static Platform::DI::DiContainer& BindAppsFlyerAnalyticBridge(Platform::DI::DiContainer& container);
};

} // namespace Drapo::ApplicationLayer::UserServices
