#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine
{

// One graphic that a screen point hits (EventSystem::RaycastAll gives them front to back).
struct RaycastResult
{
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    // Where the point meets the graphic's plane.
    Vector3 worldPosition;

    bool IsValid() const { return gameObject.IsAlive(); }
};

} // namespace Platform::Engine
