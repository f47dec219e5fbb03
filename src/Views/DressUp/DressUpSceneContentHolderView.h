#pragma once

#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Disposable.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Views::DressUp
{

// Hides the dress-up screen while the voting scene is open over it: the voting scene's load
// deactivates the screen's interface (`canvas`) and then the model (`girl`); its unload activates
// them again in the same order and shows the submit dialog again with the challenge it last
// showed, when it was made and showed one (a dialog never made is not made for this). Other
// scenes change nothing. It listens while it is enabled, so it sits on an object above both
// roots, never under them.
class DressUpSceneContentHolderView final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::GameObject> canvas;
    Platform::Engine::Ref<Platform::Engine::GameObject> girl;

    void Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem);
    using InjectMethod = Platform::DI::Method<&DressUpSceneContentHolderView::Construct>;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(const std::string& name);
    void OnSceneUnloaded(const std::string& name);
    void SetContentActive(bool active);

    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    Platform::Disposable _loaded;
    Platform::Disposable _unloaded;
};

} // namespace Drapo::PresentationLayer::Views::DressUp
