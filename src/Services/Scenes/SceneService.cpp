/*
 * Keeps loaded scenes in the order they were recorded, the last one being current, and publishes
 * the current scene whenever a load or unload changes the list.
 */
#include "Services/Scenes/SceneService.h"

#include <algorithm>

namespace Drapo::ApplicationLayer::Scenes
{

TypedScene SceneService::CurrentScene() const
{
    return _typedScenes.empty() ? TypedScene::Root : _typedScenes.back();
}

void SceneService::Load(TypedScene scene)
{
    if (std::find(_typedScenes.begin(), _typedScenes.end(), scene) != _typedScenes.end())
        return;
    _typedScenes.push_back(scene);
    _onSceneFocusChange.OnNext(CurrentScene());
}

void SceneService::Unload(TypedScene scene)
{
    auto found = std::find(_typedScenes.begin(), _typedScenes.end(), scene);
    if (found == _typedScenes.end())
        return;
    _typedScenes.erase(found);
    // Published even when the current scene stays the same: with A then B recorded, unloading A
    // emits B again.
    _onSceneFocusChange.OnNext(CurrentScene());
}

} // namespace Drapo::ApplicationLayer::Scenes
