#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/UI/UIEvent.h"

namespace Drapo::ApplicationLayer
{

// The life of a game object as the image loader's lifetime bindings hear it: `EnableObject` each
// time the object (with this component) becomes active, `Disable` each time it stops being so,
// and `DestroyObject` once, when it is destroyed, after which the three events drop every
// listener. Added to an object by the first lifetime binding of a loader. Main thread only.
class ImageLoaderCallbacks final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::UIEvent<> Disable;
    Platform::Engine::UIEvent<> EnableObject;
    Platform::Engine::UIEvent<> DestroyObject;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Drapo::ApplicationLayer
