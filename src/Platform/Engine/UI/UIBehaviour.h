#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Forward.h"

namespace Platform::Engine
{

// The base of the UI's components: a behaviour on an object whose transform is a rect
// transform, told when that rectangle changes and when a canvas group above it changes. Adding
// one to an object made with a plain transform is misuse (asserted when it is used).
class UIBehaviour : public Behaviour
{
public:
    RectTransform& GetRectTransform() const;

protected:
    UIBehaviour() = default;

    // The rectangle of this object changed size or place within its own space (its anchors,
    // pivot or size, or its parent's rectangle). Runs inside the call that changed it.
    virtual void OnRectTransformDimensionsChange() {}
    // A canvas group on this object or above it changed what it allows (interactable, blocks
    // raycasts, ignore parent groups), or was enabled or disabled.
    virtual void OnCanvasGroupChanged() {}

private:
    friend class RectTransform;
    friend class CanvasGroup;
};

} // namespace Platform::Engine
