#pragma once

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine
{

// A say in whether a touch at a screen point hits a graphic: asked of the components of the hit
// graphic's object and of every object above it (up to a canvas that sorts on its own). One
// "no" lets the touch through to what lies below. Images answer it (a hook for touch holes), and
// canvas groups, by whether they block raycasts.
class ICanvasRaycastFilter
{
public:
    virtual ~ICanvasRaycastFilter() = default;

    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

} // namespace Platform::Engine
