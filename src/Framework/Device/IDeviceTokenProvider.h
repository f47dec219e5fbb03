#pragma once

#include "Platform/Tasks/Task.h"

#include <string>

namespace Framework::Device
{

// A source of a device token that the boot initialises ("Initializing device token").
class IDeviceTokenProvider
{
public:
    virtual ~IDeviceTokenProvider() = default;

    virtual std::string Token() const = 0;
    virtual Platform::Task<> InitializeAsync() = 0;
};

} // namespace Framework::Device
