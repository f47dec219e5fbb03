/*
 * Resizes a rectangle to hold a width to height ratio. The setters, like the layout and change
 * hooks, end in UpdateRect, which works out the size from the current mode and writes it through
 * the RectTransform.
 */
#include "Platform/Engine/UI/AspectRatioFitter.h"

#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine
{

void AspectRatioFitter::SetAspectMode(AspectMode value)
{
    if (_aspectMode == value)
        return;
    _aspectMode = value;
    UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float value)
{
    // Infinity would pass through std::max, so it is caught first; 0 and -2 are raised to 0.001,
    // which keeps the divisions by _aspectRatio away from zero.
    value = std::isfinite(value) ? std::max(0.001f, value) : 0.001f;
    if (_aspectRatio == value)
        return;
    _aspectRatio = value;
    UpdateRect();
}

void AspectRatioFitter::UpdateRect()
{
    // Setting the rectangle reports its own change back here.
    if (_updating || !IsActiveAndEnabled())
        return;
    _updating = true;
    RectTransform& rect = GetRectTransform();
    const Rect parent = rect.ParentRect();
    switch (_aspectMode)
    {
    case AspectMode::None:
        break;
    case AspectMode::WidthControlsHeight:
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.Rect().width / _aspectRatio);
        break;
    case AspectMode::HeightControlsWidth:
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.Rect().height * _aspectRatio);
        break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
    {
        rect.SetAnchorMin(Vector2::Zero());
        rect.SetAnchorMax(Vector2::One());
        rect.SetAnchoredPosition(Vector2::Zero());
        Vector2 sizeDelta;
        // Fitting keeps the whole rectangle inside the parent; enveloping covers all of it.
        const bool parentIsWider = parent.height * _aspectRatio < parent.width;
        // With the anchors on the parent's corners, the size delta is the difference from the
        // parent's size. For a 300 by 100 parent and ratio 2, parentIsWider is true: fitting sets
        // x to -100 (200 by 100), enveloping sets y to 50 (300 by 150).
        if (parentIsWider ^ (_aspectMode == AspectMode::FitInParent))
            sizeDelta.y = parent.width / _aspectRatio - parent.height;
        else
            sizeDelta.x = parent.height * _aspectRatio - parent.width;
        rect.SetSizeDelta(sizeDelta);
        break;
    }
    }
    _updating = false;
}

} // namespace Platform::Engine
