#pragma once

#include <string>

namespace Drapo::ApplicationLayer::Boot
{

// Whether the connection in use was opened at a given server route: the address it keeps for
// reopening, compared by scheme, host, port and path. Main thread only.
class IServerConnectionRoute
{
public:
    virtual ~IServerConnectionRoute() = default;

    virtual bool IsOpenedAt(const std::string& route) const = 0;
};

} // namespace Drapo::ApplicationLayer::Boot
