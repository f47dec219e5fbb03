/*
 * Works out the rectangle of a guided control at the moment it is asked for. One provider picks a
 * child of a parent and keeps it; the other wraps any provider and, before returning its
 * rectangle, scrolls the list so that the control can be seen.
 */
#include "Views/Tutorial/Microonboarding/RectProvider.h"

#include "Platform/Engine/GameObject.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

using Platform::Engine::RectTransform;

RectTransform* RectChildProvider::Rect()
{
    RectTransform* parent = rect.Get();
    if (parent == nullptr)
        return nullptr;
    if (useIndex)
    {
        if (index < parent->ChildCount())
            _child = Platform::Engine::Ref<RectTransform>(dynamic_cast<RectTransform*>(&parent->GetChild(index)));
    }
    else if (RectTransform* kept = _child.Get(); kept == nullptr || kept->GetGameObject().Name() != childName)
    {
        // Dropped first, so that a child since renamed is not returned when the search finds
        // nothing.
        _child = nullptr;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            if (auto* child = dynamic_cast<RectTransform*>(&parent->GetChild(i));
                child != nullptr && child->GetGameObject().Name() == childName)
            {
                _child = Platform::Engine::Ref<RectTransform>(child);
                break;
            }
    }
    RectTransform* child = _child.Get();
    return child != nullptr ? child : parent;
}

RectTransform* RectScrolledIntoViewProvider::Rect()
{
    RectProvider* provider = target.Get();
    RectTransform* rect = provider != nullptr ? provider->Rect() : nullptr;
    Platform::Engine::ScrollRect* list = scroll.Get();
    RectTransform* content = list != nullptr ? list->Content() : nullptr;
    // The content itself cannot be scrolled into its own view, so it is returned as it is.
    if (rect == nullptr || content == nullptr || rect == content)
        return rect;
    const auto child = rect->GetWorldCorners();
    const auto view = list->ViewRect().GetWorldCorners();
    const auto whole = content->GetWorldCorners();
    for (int axis = 0; axis < 2; ++axis)
    {
        const auto along = [axis](const Platform::Engine::Vector3& point) { return axis == 0 ? point.x : point.y; };
        if (!(axis == 0 ? list->Horizontal() : list->Vertical()))
            continue;
        const float childMin = along(child[0]), childMax = along(child[2]);
        const float viewMin = along(view[0]), viewMax = along(view[2]);
        // Tolerance against rounding, so a child that just touches the view's edge does not set
        // off a scroll.
        constexpr float Slack = 0.5f;
        if (childMin >= viewMin - Slack && childMax <= viewMax + Slack)
            continue;
        // The position that centres the child in the view; the content's extent is what moves.
        const float hidden = (along(whole[2]) - along(whole[0])) - (viewMax - viewMin);
        // Content no longer than the view has nowhere to scroll, and this also keeps the division
        // below from a zero divisor.
        if (!(hidden > 0.0f))
            continue;
        const float centre = (childMin + childMax) * 0.5f - along(whole[0]);
        // With content from 0 to 1000, a view of 300 and a child from 600 to 700, hidden is 700
        // and the position (650 - 150) / 700, about 0.71. A child from 900 to 1000 gives 1.14,
        // clamped to 1, the end of the list.
        const float position = std::clamp((centre - (viewMax - viewMin) * 0.5f) / hidden, 0.0f, 1.0f);
        if (axis == 0)
            list->SetHorizontalNormalizedPosition(position);
        else
            list->SetVerticalNormalizedPosition(position);
    }
    return rect;
}

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
