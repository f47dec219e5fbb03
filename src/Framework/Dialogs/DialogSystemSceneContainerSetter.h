#pragma once

#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"

#include <memory>

namespace Framework::Dialogs
{

// Placed in an additive scene: while the scene is set up, dialogs are made through its
// container. The scene's objects wake right after its container has started, which sets the
// registry's scene container; when they are destroyed, just before the container is disposed,
// the registry goes back to the application's container (unless another scene took over).
class DialogSystemSceneContainerSetter : public Platform::Engine::Behaviour
{
public:
    void Construct(Platform::DI::DiContainer& container, std::shared_ptr<DialoguesSystem> dialoguesSystem);
    using InjectMethod = Platform::DI::Method<&DialogSystemSceneContainerSetter::Construct>;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::DI::DiContainer* _container = nullptr;
    std::shared_ptr<DialoguesSystem> _dialoguesSystem;
};

} // namespace Framework::Dialogs
