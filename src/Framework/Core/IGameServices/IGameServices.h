#pragma once

#include "Platform/Tasks/Task.h"

namespace Framework::Core::IGameServices
{

// Starts the engine vendor's online services during boot.
class IGameServices
{
public:
    virtual ~IGameServices() = default;
    // Completes when the services have started; fails as their start fails.
    virtual Platform::Task<> Initialize() = 0;
};

} // namespace Framework::Core::IGameServices
