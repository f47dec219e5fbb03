#pragma once

#include "Platform/Tasks/Task.h"

#include <optional>
#include <string>

namespace Drapo::Api::ExternalIP
{

// The device's external network address as the game server sees it. Main thread only.
class IExternalIPService
{
public:
    virtual ~IExternalIPService() = default;

    // The cached address at once (possibly none or stale); starts a background fetch when it is
    // missing or too old.
    virtual std::optional<std::string> GetExternalIPAddress() = 0;
    // The boot step: fetches and caches the address; fails without an open server connection.
    virtual Platform::Task<> Fetch() = 0;
};

} // namespace Drapo::Api::ExternalIP
