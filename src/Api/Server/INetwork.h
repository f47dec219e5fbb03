#pragma once

#include "Drapo/Shared/Models/Users/Responses/NetworkInformationModel.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Shared
{

// The client's address as the server sees it.
class INetwork
{
public:
    virtual ~INetwork() = default;

    // GET "/api/Network/ip"
    virtual Platform::Task<Models::Users::Responses::NetworkInformationModel> GetNetworkInformation() = 0;
};

} // namespace Drapo::Shared
