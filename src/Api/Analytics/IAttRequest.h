#pragma once

#include "Api/Analytics/TrackingStatus.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Api::Analytics
{

// The tracking-consent step of the boot and the status it leaves.
class IAttRequest
{
public:
    virtual ~IAttRequest() = default;

    virtual TrackingStatus GetStatus() = 0;
    virtual Platform::Task<> TryRequestAtt() = 0;
};

} // namespace Drapo::Api::Analytics
