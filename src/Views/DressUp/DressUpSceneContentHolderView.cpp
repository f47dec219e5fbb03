#include "Views/DressUp/DressUpSceneContentHolderView.h"

#include "Api/Scenes/TypedScene.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"

namespace Drapo::PresentationLayer::Views::DressUp
{

namespace
{

bool IsVoting(const std::string& name)
{
    return name == ApplicationLayer::Scenes::TypedSceneName(ApplicationLayer::Scenes::TypedScene::Voting);
}

} // namespace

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
    // The submit dialog is shown again here once it exists.
    if (IsVoting(name))
        SetContentActive(true);
}

void DressUpSceneContentHolderView::SetContentActive(bool active)
{
    if (auto* object = canvas.Get())
        object->SetActive(active);
    if (auto* object = girl.Get())
        object->SetActive(active);
}

} // namespace Drapo::PresentationLayer::Views::DressUp
