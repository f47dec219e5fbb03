#pragma once

#include "Api/Scenes/TypedScene.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::ApplicationLayer::Scenes
{

// The record of the additive scenes that are loaded, in the order they were recorded; the last
// one is the current scene (`Root` when none is). Main thread only; its calls never fail.
class ISceneService
{
public:
    virtual ~ISceneService() = default;

    // Raised with the new current scene when a recorded scene is added or removed (not by
    // `ClearAll`, nor by a duplicate or an unknown scene).
    virtual Platform::Rx::Observable<TypedScene> OnSceneFocusChange() = 0;
    virtual TypedScene CurrentScene() const = 0;
    virtual void Load(TypedScene scene) = 0;
    virtual void Unload(TypedScene scene) = 0;
    virtual void ClearAll() = 0;
};

} // namespace Drapo::ApplicationLayer::Scenes
