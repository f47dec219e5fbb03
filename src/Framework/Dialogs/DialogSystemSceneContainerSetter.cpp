/*
 * Points the dialog registry at a scene's container while that scene lives. Injection must come
 * before `Awake`, which hands over the container that `Construct` stored; `OnDestroy` takes it
 * back.
 */
#include "Framework/Dialogs/DialogSystemSceneContainerSetter.h"

namespace Framework::Dialogs
{

void DialogSystemSceneContainerSetter::Construct(Platform::DI::DiContainer& container,
                                                 std::shared_ptr<DialoguesSystem> dialoguesSystem)
{
    _container = &container;
    _dialoguesSystem = std::move(dialoguesSystem);
}

void DialogSystemSceneContainerSetter::Awake()
{
    if (_dialoguesSystem)
        _dialoguesSystem->SetSceneContainer(_container);
}

void DialogSystemSceneContainerSetter::OnDestroy()
{
    // If a second scene has set its own container meanwhile, the addresses differ and its setting
    // must stay; clearing it regardless would cut that scene off.
    if (_dialoguesSystem && _dialoguesSystem->SceneContainer() == _container)
        _dialoguesSystem->SetSceneContainer(nullptr);
}

} // namespace Framework::Dialogs
