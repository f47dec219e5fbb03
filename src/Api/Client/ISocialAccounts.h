#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Client::Dependencies
{

// The social sign-ins of the device.
class ISocialAccounts
{
public:
    virtual ~ISocialAccounts() = default;

    // Signs out of every provider and of the sign-in service itself.
    virtual Platform::Task<> SignOutFromAll() = 0;
};

} // namespace Drapo::Client::Dependencies
