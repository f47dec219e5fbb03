/*
 * Climbs the transform parents to find an element's canvas and to decide whether a touch reaches
 * it, and records changes to the element. Colour changes only stamp it as changed, while enabling,
 * disabling and reparenting mark its layout for rebuild. The walks keep no result, so each call
 * sees the hierarchy as it stands.
 */
#include "Platform/Engine/UI/Graphic.h"

#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/ICanvasRaycastFilter.h"
#include "Platform/Engine/UI/LayoutRebuilder.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"
#include "Platform/Engine/UI/ScrollRect.h"

namespace Platform::Engine
{

Canvas* Graphic::GetCanvas() const
{
    for (const Transform* at = &GetTransform(); at != nullptr; at = at->Parent())
    {
        for (Canvas* canvas : at->GetGameObject().GetComponents<Canvas>())
        {
            if (canvas->IsActiveAndEnabled())
                return canvas;
        }
    }
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const
{
    if (!IsActiveAndEnabled())
        return false;
    // Once set, groups met later are skipped, while other filters and scroll views still count.
    bool ignoreParentGroups = false;
    for (const Transform* at = &GetTransform(); at != nullptr;)
    {
        // A canvas that sorts on its own clears this but does not leave the loop, so the other
        // components on its object are still asked.
        bool continueUp = true;
        const GameObject& object = at->GetGameObject();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        {
            const Component& component = object.GetComponentAt(i);
            if (component.IsDestroyed())
                continue;
            if (const auto* canvas = dynamic_cast<const Canvas*>(&component);
                canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->OverrideSorting())
                continueUp = false;
            // A scroll view's viewport cuts its content for touches as it does for drawing.
            if (const auto* scroll = dynamic_cast<const ScrollRect*>(&component);
                scroll != nullptr && scroll->IsActiveAndEnabled() && scroll->Viewport() != nullptr)
            {
                const RectTransform& view = *scroll->Viewport();
                // Only graphics in the viewport's subtree are cut; a scrollbar placed beside the
                // viewport stays touchable.
                if (GetTransform().IsChildOf(view) &&
                    !RectTransformUtility::RectangleContainsScreenPoint(view, screenPoint))
                    return false;
            }
            // Components that are not filters leave here, so the canvas and scroll view checks
            // have to come first.
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(&component);
            if (filter == nullptr)
                continue;
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
                behaviour != nullptr && !behaviour->IsActiveAndEnabled())
                continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(&component))
            {
                if (ignoreParentGroups)
                    continue;
                // The group's own check below still runs, so a group that ignores its parents can
                // itself refuse the touch.
                if (group->IgnoreParentGroups())
                    ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint))
                return false;
        }
        at = continueUp ? at->Parent() : nullptr;
    }
    return true;
}

void Graphic::SetColor(const ::Platform::Engine::Color& value)
{
    if (_color == value)
        return;
    _color = value;
    Detail::ChangeStamps::Mark(*this);
}

void Graphic::SetTransitionColor(const ::Platform::Engine::Color& value)
{
    if (_transitionColor == value)
        return;
    _transitionColor = value;
    Detail::ChangeStamps::Mark(*this);
}

void Graphic::SetLayoutDirty()
{
    if (!IsActiveAndEnabled())
        return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::OnEnable()
{
    SetLayoutDirty();
}

void Graphic::OnDisable()
{
    // Goes past SetLayoutDirty, which does nothing for a graphic that is not active and enabled.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::OnTransformParentChanged()
{
    SetLayoutDirty();
}

} // namespace Platform::Engine
