#pragma once

#include "Framework/Core/IGameServices/IGameServices.h"

namespace Framework::Core::IGameServices
{

// Starts the online services with one option, "DeploymentEnvironment", naming the build's server
// environment ("Localhost" in this build). Keeps no state.
class GameServices final : public IGameServices
{
public:
    static constexpr const char* DeploymentEnvironmentOption = "DeploymentEnvironment";

    Platform::Task<> Initialize() override;
};

} // namespace Framework::Core::IGameServices
