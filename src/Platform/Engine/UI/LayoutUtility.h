#pragma once

#include "Platform/Engine/Forward.h"

#include <functional>

namespace Platform::Engine
{

// The sizes the layout elements of one object ask for, combined: for each value the enabled
// elements with an opinion (a value of 0 or more) are read, the highest priority wins and equal
// priorities give the largest value. Without any opinion the minimum and preferred sizes are 0
// and the flexible size is 0; the preferred size is never below the minimum. Axis 0 is
// horizontal, 1 vertical.
class LayoutUtility
{
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    static float GetLayoutProperty(const RectTransform& rect,
                                   const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
};

} // namespace Platform::Engine
