/*
 * Switches the dress-up content off and on as the voting scene comes and goes. Scene events reach
 * it by name from the engine's scene manager, and names other than the voting scene's are ignored.
 * Both subscriptions last from enable to disable, so the object carrying this view must stay
 * active while the content is hidden, or the unload that brings it back would go unheard.
 */
#include "Views/DressUp/DressUpSceneContentHolderView.h"

#include "Api/Scenes/TypedScene.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Views/ChallengeScreen/Submit/SubmitDialog.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::DressUp
{

namespace
{

bool IsVoting(const std::string& name)
{
    // The name comes from the same typed scene list, so no scene name is spelled out here.
    return name == ApplicationLayer::Scenes::TypedSceneName(ApplicationLayer::Scenes::TypedScene::Voting);
}

} // namespace

void DressUpSceneContentHolderView::Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem)
{
    _dialoguesSystem = std::move(dialoguesSystem);
}

void DressUpSceneContentHolderView::OnEnable()
{
    // Both handles are disposed in OnDisable, which always precedes the destroy: the raw `this`
    // never outlives them.
    auto& scenes = Platform::Engine::Engine::Require().Scenes();
    _loaded = scenes.SceneLoaded().Subscribe([this](const std::string& name) { OnSceneLoaded(name); });
    _unloaded = scenes.SceneUnloaded().Subscribe([this](const std::string& name) { OnSceneUnloaded(name); });
}

void DressUpSceneContentHolderView::OnDisable()
{
    _loaded.Dispose();
    _unloaded.Dispose();
}

void DressUpSceneContentHolderView::OnSceneLoaded(const std::string& name)
{
    if (IsVoting(name))
        SetContentActive(false);
}

void DressUpSceneContentHolderView::OnSceneUnloaded(const std::string& name)
{
    if (!IsVoting(name))
        return;
    // The content returns before the dialog is shown, so the dialog opens over a restored screen.
    SetContentActive(true);
    using ::Drapo::PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialog;
    // Loaded yields a dialog only if one already exists, and a null system counts as none.
    // HasOldModel then rules out a dialog that has no earlier challenge to show.
    if (auto* dialog = _dialoguesSystem ? _dialoguesSystem->Loaded<SubmitDialog>() : nullptr)
        if (dialog->HasOldModel())
            dialog->ShowWithOldModel().Forget();
}

void DressUpSceneContentHolderView::SetContentActive(bool active)
{
    // Each part is switched on its own, so a missing canvas does not keep the model from being
    // switched.
    if (auto* object = canvas.Get())
        object->SetActive(active);
    if (auto* object = girl.Get())
        object->SetActive(active);
}

} // namespace Drapo::PresentationLayer::Views::DressUp
