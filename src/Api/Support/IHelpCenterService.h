#pragma once

#include "Api/Support/ContactPlace.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Api::Support
{

// Customer support: the support desk, or a support mail when the desk is off. Main thread only.
class IHelpCenterService
{
public:
    virtual ~IHelpCenterService() = default;

    // Opens support for the place; callers start it without waiting.
    virtual Platform::Task<> RequestHelp(ContactPlace place) = 0;
};

} // namespace Drapo::Api::Support
