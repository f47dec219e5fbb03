/*
 * Decides whether a touch lands on the image by testing its own rectangle first and then the
 * cutouts, where the first match lets the touch through.
 */
#include "Views/Common/RaycastFilters/RectCutoutImage.h"

#include "Platform/Engine/UI/RectTransformUtility.h"

namespace Sources::Drapo::PresentationLayer::Views::Common::RaycastFilters
{

using Platform::Engine::RectTransformUtility;

bool RectCutoutImage::IsRaycastLocationValid(Platform::Engine::Vector2 screenPoint) const
{
    if (!RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint))
        return false;
    for (const auto& cutout : cutoutRaycastRects)
        if (const auto* hole = cutout.Get())
            if (RectTransformUtility::RectangleContainsScreenPoint(*hole, screenPoint))
                return false;
    return true;
}

} // namespace Sources::Drapo::PresentationLayer::Views::Common::RaycastFilters
