/*
 * Starts the online services with the server environment's name as an option.
 */
#include "Framework/Core/IGameServices/GameServices.h"

#include "Framework/Core/DeploymentEnvironment.h"
#include "Platform/Engine/OnlineServices.h"

namespace Framework::Core::IGameServices
{

Platform::Task<> GameServices::Initialize()
{
    Platform::Engine::InitializationOptions options;
    options.SetOption(DeploymentEnvironmentOption, ServerEnvironmentName(DeploymentEnvironment::Server));
    // The task is handed back without being awaited here, so a failure in it reaches the caller.
    return Platform::Engine::OnlineServices::InitializeAsync(std::move(options));
}

} // namespace Framework::Core::IGameServices
