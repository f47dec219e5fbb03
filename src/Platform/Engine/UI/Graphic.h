#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/UI/UIBehaviour.h"
#include "Platform/Engine/Vector2.h"

namespace Platform::Engine
{

// The base of the UI's visible elements (images, raw images, labels): a colour, whether the
// element catches touches (`RaycastTarget`), and the tint that a control's colour transition
// gives it, which the drawing multiplies into the colour. Its rectangle is its rect transform's.
// A change of what sizes the element in a layout marks its layout for rebuild.
class Graphic : public UIBehaviour
{
public:
    ::Platform::Engine::Color Color() const { return _color; }
    void SetColor(const ::Platform::Engine::Color& value);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // White unless a control's colour transition set another.
    ::Platform::Engine::Color TransitionColor() const { return _transitionColor; }
    void SetTransitionColor(const ::Platform::Engine::Color& value);

    // The nearest enabled canvas on this object or above it, or null.
    Canvas* GetCanvas() const;

    // Whether a touch at the screen point, inside this graphic's rectangle, hits it: the graphic
    // is active and enabled, every raycast filter on its object and above agrees (see
    // ICanvasRaycastFilter), and the point lies inside the viewport (when one is set) of every
    // scroll view whose content it is part of. A canvas group that ignores its parents stops the
    // groups above from having a say, and a canvas that sorts on its own ends the walk.
    bool Raycast(Vector2 screenPoint) const;

    void SetLayoutDirty();

protected:
    Graphic() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    ::Platform::Engine::Color _color = ::Platform::Engine::Color::White();
    ::Platform::Engine::Color _transitionColor = ::Platform::Engine::Color::White();
    bool _raycastTarget = true;
};

} // namespace Platform::Engine
