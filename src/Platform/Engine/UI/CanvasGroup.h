#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/UI/ICanvasRaycastFilter.h"
#include "Platform/Engine/UI/UIBehaviour.h"

namespace Platform::Engine
{

// Settings for a whole subtree of the UI: an alpha that the drawing multiplies into every element
// below (with the alphas of the groups above), whether the controls below may be operated, and
// whether the elements below catch touches at all. A group that ignores its parent groups starts
// the chain afresh. A disabled group counts for nothing. A change is told to the UI behaviours
// below (controls turn Disabled or back).
class CanvasGroup final : public UIBehaviour, public ICanvasRaycastFilter
{
public:
    Detail::CanvasRole GetCanvasRole() const override { return Detail::CanvasRole::CanvasGroup; }
    float Alpha() const { return _alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float value);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(Vector2 screenPoint) const override { return _blocksRaycasts; }

    // Whether the enabled groups on `object` and above allow its controls to be operated.
    static bool GroupsAllowInteraction(const GameObject& object);
    // The product of the enabled groups' alphas on `object` and above.
    static float GroupsAlpha(const GameObject& object);

protected:
    void OnEnable() override { NotifyChange(); }
    void OnDisable() override { NotifyChange(); }
    void OnTransformParentChanged() override { NotifyChange(); }

private:
    void NotifyChange();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Platform::Engine
