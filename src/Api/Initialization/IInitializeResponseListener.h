#pragma once

#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"

namespace Drapo::ApplicationLayer::API
{

// A service that takes the start-up reply. The initialization service calls every service bound
// for this contract, in binding order, once per boot (twice in a tutorial run, the second time
// with the full reply); a listener that throws ends the fan-out with its failure. Main thread
// only.
class IInitializeResponseListener
{
public:
    virtual ~IInitializeResponseListener() = default;

    virtual void Initialize(const Shared::Models::Users::Responses::InitializationResponse& response) = 0;
};

} // namespace Drapo::ApplicationLayer::API
