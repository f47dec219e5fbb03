/*
 * Reduces the layout elements on one object to a single minimum, preferred or flexible size per
 * axis. Each query passes a small getter to `GetLayoutProperty`, which does the choosing, so all
 * three sizes follow the same rules of priority.
 */
#include "Platform/Engine/UI/LayoutUtility.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/ILayoutElement.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>

namespace Platform::Engine
{

namespace
{

bool IsEnabled(const ILayoutElement& element)
{
    const auto* behaviour = dynamic_cast<const Behaviour*>(&element);
    return behaviour == nullptr || behaviour->IsActiveAndEnabled();
}

} // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue)
{
    float value = defaultValue;
    // The lowest int, written as a difference because 2147483648 is not an int literal. Starting
    // there lets elements with negative priorities take part too.
    int priority = -2147483647 - 1;
    for (const ILayoutElement* element : rect.GetGameObject().GetComponents<ILayoutElement>())
    {
        if (!IsEnabled(*element))
            continue;
        const float candidate = property(*element);
        // Skipped before its priority is looked at, so an element that leaves a value at -1 does
        // not hide a lower-priority one that sets it.
        if (candidate < 0.0f)
            continue;
        const int candidatePriority = element->LayoutPriority();
        // A higher priority replaces the value even when it is smaller: 80 and 120 at priority 0
        // give 120, but adding 50 at priority 1 gives 50.
        if (candidatePriority > priority)
        {
            value = candidate;
            priority = candidatePriority;
        }
        else if (candidatePriority == priority && candidate > value)
        {
            value = candidate;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

// The minimum and preferred sizes may come from different elements, so they are combined only
// here: a minimum of 100 with a preferred size of 60 gives 100.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    if (axis == 0)
        return std::max(GetMinSize(rect, 0),
                        GetLayoutProperty(
                            rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f));
    return std::max(GetMinSize(rect, 1),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

} // namespace Platform::Engine
