#pragma once

#include "Platform/Engine/UI/ICanvasRaycastFilter.h"
#include "Platform/Engine/UI/UIBehaviour.h"

namespace Platform::Engine
{

// Cuts what is drawn below it to its rectangle (the screen-aligned bounds of its corners): the
// graphics of its object and of every object below are drawn only inside it, and inside every
// other rect mask above them. Touches outside it miss what lies below it. A scroll view's viewport,
// when one is set (ScrollRect::SetViewport), cuts its content the same way without one.
class RectMask2D final : public UIBehaviour, public ICanvasRaycastFilter
{
public:
    Detail::CanvasRole GetCanvasRole() const override { return Detail::CanvasRole::RectMask; }
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

} // namespace Platform::Engine
