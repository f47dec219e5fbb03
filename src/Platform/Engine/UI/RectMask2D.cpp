/*
 * Answers a touch test by checking the screen point against the object's own rectangle, edges
 * included.
 */
#include "Platform/Engine/UI/RectMask2D.h"

#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"

namespace Platform::Engine
{

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const
{
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint);
}

} // namespace Platform::Engine
