/*
 * Changing a fit mode, or a change of the rectangle's dimensions, only marks the layout for
 * rebuild; the resizing itself happens in Fit, reached through the two SetLayout overrides.
 */
#include "Platform/Engine/UI/ContentSizeFitter.h"

#include "Platform/Engine/UI/LayoutRebuilder.h"
#include "Platform/Engine/UI/LayoutUtility.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Platform::Engine
{

void ContentSizeFitter::SetHorizontalFit(FitMode value)
{
    if (_horizontalFit == value)
        return;
    _horizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value)
{
    if (_verticalFit == value)
        return;
    _verticalFit = value;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis)
{
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    if (mode == FitMode::Unconstrained)
        return;
    RectTransform& rect = GetRectTransform();
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
    // The cast relies on RectTransform::Axis numbering its axes as Fit does, 0 for horizontal and
    // 1 for vertical.
    rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::SetDirty()
{
    if (!IsActiveAndEnabled())
        return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ContentSizeFitter::OnDisable()
{
    // Marked directly, because SetDirty drops the request when the fitter is not active and
    // enabled.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

} // namespace Platform::Engine
