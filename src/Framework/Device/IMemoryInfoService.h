#pragma once

#include "Platform/Tasks/Task.h"

#include <string>

namespace Framework::Device
{

// Short texts about free disk space and the engine's reserved memory, for error lines and support
// data ("{0} Mb", whole MiB). Main thread only.
class IMemoryInfoService
{
public:
    virtual ~IMemoryInfoService() = default;

    virtual Platform::Task<> InitializeAsync() = 0;
    virtual std::string GetAvailableSpace() = 0;
    virtual std::string GetUnusedRam() = 0;
    virtual std::string GetTotalReservedRam() = 0;
};

} // namespace Framework::Device
