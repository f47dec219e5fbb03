#pragma once

#include "CompositionRoot/LaunchOptions.h"
#include "Platform/DI/Installer.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Input/EventSystem.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Template.h"

#include <memory>

namespace Drapo::CompositionRoot
{

// The root scene's installer: it fills the run's container, once, in a fixed order: the binding
// extensions, the feature-flag service, the feature installers (each made through the container),
// then the direct bindings. The order is part of the contract: a service that takes every binding
// of a contract (the focus, quit, reboot and start-up listeners) receives them in this order.
// A contract whose service is not built yet is bound in its place to a placeholder.
//
// It is a component of the root scene: while it lives the command layer's container is this
// container; destroying it clears that (the root context destroys it before its container).
// The fields are scene data, set before the root context installs it. Main thread only.
class ContextInstaller final : public Platform::Engine::Behaviour, public Platform::DI::Installer
{
public:
    // Bound as the camera "SpriteCamera".
    Platform::Engine::Ref<Platform::Engine::Camera> spriteCamera;
    // Bound as the run's event system.
    Platform::Engine::Ref<Platform::Engine::EventSystem> eventSystem;
    // The support desk's template, for its installer.
    Platform::Engine::Template supportTemplate;
    // What the run was started with: the server address and the build settings.
    std::shared_ptr<const LaunchOptions> launchOptions;

    void InstallBindings() override;

protected:
    void OnDestroy() override;

private:
    void BindRunSettings();
    void BindExtensions();
    void InstallFeatureInstallers();
    void BindDirectBindings();
};

} // namespace Drapo::CompositionRoot
