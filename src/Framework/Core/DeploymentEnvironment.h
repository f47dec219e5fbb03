#pragma once

#include "Framework/Core/ServerEnvironment.h"
#include "Platform/Engine/Application.h"

namespace Framework::Core
{

// The build's fixed settings: the platform it was compiled for, whether it is a development or
// testing build, and the server environment it belongs to.
class DeploymentEnvironment
{
public:
    static constexpr bool IsAppTestingEnvironment = false;
    static constexpr bool IsAppDevelopmentEnvironment = false;
    static constexpr bool IsDevelopmentBuild = false;
    static constexpr bool IsInsideLudorEditor = false;
    static constexpr Platform::Engine::RuntimePlatform CompilePlatform =
        Platform::Engine::RuntimePlatform::Android;
    static constexpr ServerEnvironment Server = ServerEnvironment::Localhost;
    static constexpr bool IsTaskCancellationEnabledOnFocusForEditor = false;
};

} // namespace Framework::Core
