#pragma once

#include "Api/Analytics/IUserAgentProvider.h"
#include "Platform/DI/Injection.h"

namespace Drapo::ApplicationLayer::API
{

// No user-agent text is known on this platform: analytics events go without one.
class NullUserAgentProvider final : public Api::Analytics::IUserAgentProvider
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Analytics::IUserAgentProvider>;

    bool TryGet(std::string& userAgent) override
    {
        userAgent.clear();
        return false;
    }
};

} // namespace Drapo::ApplicationLayer::API
