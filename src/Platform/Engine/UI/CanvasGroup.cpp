/*
 * Holds a group's settings and works out what a chain of groups means for an object. A setter that
 * finds a real change stamps the group, tells the UI behaviours below, or does both. The two
 * static walks climb the transform parents afresh on every call and stop at an enabled group that
 * ignores its parents.
 */
#include "Platform/Engine/UI/CanvasGroup.h"

#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine
{

void CanvasGroup::SetAlpha(float value)
{
    // NaN would pass through the clamp and, never being equal to itself, would count as a change
    // on every call.
    const float alpha = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (_alpha == alpha)
        return;
    _alpha = alpha;
    Detail::ChangeStamps::Mark(*this);
}

void CanvasGroup::SetInteractable(bool value)
{
    if (_interactable == value)
        return;
    _interactable = value;
    NotifyChange();
}

void CanvasGroup::SetBlocksRaycasts(bool value)
{
    if (_blocksRaycasts == value)
        return;
    _blocksRaycasts = value;
    NotifyChange();
}

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    if (_ignoreParentGroups == value)
        return;
    _ignoreParentGroups = value;
    Detail::ChangeStamps::Mark(*this);
    NotifyChange();
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object)
{
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent())
    {
        for (const CanvasGroup* group : at->GetGameObject().GetComponents<CanvasGroup>())
        {
            if (!group->Enabled())
                continue;
            // Tested before the ignore flag, so a group that ignores its parents can still forbid
            // interaction itself.
            if (!group->_interactable)
                return false;
            if (group->_ignoreParentGroups)
                return true;
        }
    }
    return true;
}

float CanvasGroup::GroupsAlpha(const GameObject& object)
{
    float alpha = 1.0f;
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent())
    {
        for (const CanvasGroup* group : at->GetGameObject().GetComponents<CanvasGroup>())
        {
            if (!group->Enabled())
                continue;
            // The group's own alpha counts before the walk stops: 0.5 here below a 0.4 gives 0.5
            // when parents are ignored, otherwise 0.2.
            alpha *= group->_alpha;
            if (group->_ignoreParentGroups)
                return alpha;
        }
    }
    return alpha;
}

void CanvasGroup::NotifyChange()
{
    // A hook may destroy or disable behaviours further on, so the targets are gathered first and
    // each is checked again just before its call.
    std::vector<Ref<UIBehaviour>> below;
    for (UIBehaviour* behaviour : GetGameObject().GetComponentsInChildren<UIBehaviour>())
        below.emplace_back(behaviour);
    Detail::LifeCycle::Scope scope;
    for (auto& entry : below)
    {
        UIBehaviour* behaviour = entry.Get();
        if (behaviour == nullptr || !behaviour->IsActiveAndEnabled())
            continue;
        Detail::LifeCycle::CallHook(*behaviour, [behaviour] { behaviour->OnCanvasGroupChanged(); });
    }
}

} // namespace Platform::Engine
